/*
 * Writes and reads zip archives wholly in memory through libarchive. zipOf has the library hand
 * its output to append, which collects it in a string; unzipped walks the headers of such a string
 * and copies out each entry. Both pass the library's results through check, which turns failures
 * into a Fault, while the CPointer aliases free the handles on every way out.
 */
#include "press/archive/zip.h"

#include "engine/base/c_pointer.h"
#include "press/base/fault.h"

#include <archive.h>
#include <archive_entry.h>

namespace press {

namespace {

using Writer = engine::CPointer<archive, archive_write_free>;
using Reader = engine::CPointer<archive, archive_read_free>;
using Entry = engine::CPointer<archive_entry, archive_entry_free>;

// The library's write callback: target is the string given to archive_write_open, and returning
// the full count says that everything was taken.
la_ssize_t append(archive*, void* target, const void* bytes, std::size_t count) {
    static_cast<std::string*>(target)->append(static_cast<const char*>(bytes), count);
    return static_cast<la_ssize_t>(count);
}

// Result codes fall as they get worse, so a warning passes and only what is below it throws.
void check(archive* zip, int result) {
    if (result < ARCHIVE_WARN)
        throw Fault(std::string("zip: ") + archive_error_string(zip));
}

} // namespace

std::string zipOf(const std::vector<ZipEntry>& entries) {
    std::string bytes;
    const Writer zip(archive_write_new());
    check(zip.get(), archive_write_set_format_zip(zip.get()));
    check(zip.get(), archive_write_set_options(zip.get(), "zip:compression=store"));
    // Without this the last block would be padded to full size; a unit of one byte ends the string
    // where the zip ends.
    check(zip.get(), archive_write_set_bytes_in_last_block(zip.get(), 1));
    check(zip.get(), archive_write_open(zip.get(), &bytes, nullptr, append, nullptr));
    for (const auto& [name, content] : entries) {
        const Entry entry(archive_entry_new());
        archive_entry_set_pathname_utf8(entry.get(), name.c_str());
        archive_entry_set_filetype(entry.get(), AE_IFREG);
        archive_entry_set_perm(entry.get(), 0644);
        archive_entry_set_size(entry.get(), static_cast<la_int64_t>(content.size()));
        // A fixed time keeps the moment of packing out of the archive.
        archive_entry_set_mtime(entry.get(), 0, 0);
        check(zip.get(), archive_write_header(zip.get(), entry.get()));
        if (archive_write_data(zip.get(), content.data(), content.size()) != static_cast<la_ssize_t>(content.size()))
            check(zip.get(), ARCHIVE_FATAL);
    }
    // Closing writes the zip's central directory. Left to the destructor, a failure here would go
    // unnoticed.
    check(zip.get(), archive_write_close(zip.get()));
    return bytes;
}

std::vector<ZipEntry> unzipped(const std::string& bytes) {
    const Reader zip(archive_read_new());
    check(zip.get(), archive_read_support_format_zip(zip.get()));
    check(zip.get(), archive_read_open_memory(zip.get(), bytes.data(), bytes.size()));
    std::vector<ZipEntry> entries;
    archive_entry* entry = nullptr;
    // The entry belongs to the reader, which reuses it for the next header, so it is not freed
    // here and its name is copied at once.
    for (int result; (result = archive_read_next_header(zip.get(), &entry)) != ARCHIVE_EOF;) {
        check(zip.get(), result);
        auto& [name, content] = entries.emplace_back(ZipEntry{archive_entry_pathname(entry), {}});
        content.resize(static_cast<std::size_t>(archive_entry_size(entry)));
        if (archive_read_data(zip.get(), content.data(), content.size()) != static_cast<la_ssize_t>(content.size()))
            check(zip.get(), ARCHIVE_FATAL);
    }
    return entries;
}

} // namespace press
