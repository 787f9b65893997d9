#include "engine/io/zip_reader.h"

#include "engine/base/c_pointer.h"
#include "engine/io/files.h"

#include <archive.h>
#include <archive_entry.h>
#include <locale.h>

namespace engine {

namespace {

constexpr std::size_t blockSize = 256 << 10;

// libarchive turns names into the thread's character set, and loses those that the set cannot spell.
class Utf8Locale {
public:
    Utf8Locale() = default;
    ~Utf8Locale() { ::uselocale(previous_); }

private:
    CPointer<std::remove_pointer_t<locale_t>, ::freelocale> utf8_{::newlocale(LC_CTYPE_MASK, "C.UTF-8", nullptr)};
    locale_t previous_ = ::uselocale(utf8_.get());
};

// Such an archive is only the record that ends a directory, which libarchive overlooks at the very start of a file.
bool hasNoEntries(const std::filesystem::path& path) {
    const auto endRecord = "PK\5\6" + std::string(18, '\0');
    std::error_code ignored;
    return std::filesystem::file_size(path, ignored) == endRecord.size() && readFile(path) == endRecord;
}

ZipReader::Entry::Kind kindOf(archive_entry* entry) {
    using enum ZipReader::Entry::Kind;
    switch (archive_entry_filetype(entry)) {
    case AE_IFREG: return file;
    case AE_IFDIR: return folder;
    default: return other;
    }
}

} // namespace

struct ZipReader::State {
    /// Whether there is more. A warning, which is all that a wrong checksum earns, counts as damage.
    bool check(int result) const {
        if (result == ARCHIVE_OK || result == ARCHIVE_EOF)
            return result == ARCHIVE_OK;
        const char* reason = archive_error_string(zip.get());
        const std::string_view text = reason ? reason : "The archive is damaged";
        throw std::runtime_error(std::string(text.substr(0, text.find('\n'))));
    }

    Utf8Locale locale;
    CPointer<archive, archive_read_free> zip{archive_read_new()};
};

ZipReader::ZipReader(const std::filesystem::path& path) {
    if (hasNoEntries(path))
        return;
    state_ = std::make_unique<State>();
    // Only the directory at the archive's end tells links from files, and shows that nothing was cut off.
    state_->check(archive_read_support_format_zip_seekable(state_->zip.get()));
    state_->check(archive_read_open_filename(state_->zip.get(), path.c_str(), blockSize));
}

ZipReader::~ZipReader() = default;

std::optional<ZipReader::Entry> ZipReader::next() {
    archive_entry* entry = nullptr;
    if (!state_ || !state_->check(archive_read_next_header(state_->zip.get(), &entry)))
        return std::nullopt;
    const char* name = archive_entry_pathname(entry);
    return Entry{.name = name ? name : "", .kind = kindOf(entry)};
}

std::string_view ZipReader::read() {
    const void* bytes = nullptr;
    std::size_t count = 0;
    la_int64_t offset = 0;
    while (state_->check(archive_read_data_block(state_->zip.get(), &bytes, &count, &offset)))
        if (count > 0)
            return {static_cast<const char*>(bytes), count};
    return {};
}

} // namespace engine
