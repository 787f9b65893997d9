/*
 * Builds an archive as two strings that grow side by side, the entries with their content and the
 * directory that lists them, and closes with the end record. Both describe an entry with the same
 * bytes from `describe`, so a false size or checksum appears in both places.
 */
#include "tests/support/net/zip_builder.h"

#define ZLIB_CONST
#include <zlib.h>

namespace tests {

namespace {

constexpr int version = 20;
// The upper byte names the system, which tells readers to look for a Unix mode in the entry's
// attributes.
constexpr int madeOnUnix = 3 << 8;
constexpr int utf8Names = 1 << 11;
// The day is in the lowest five bits, the month above it, then the years since 1980, which are 0
// here.
constexpr int firstOfJanuary1980 = 1 << 5 | 1;

std::string u16(std::size_t value) {
    return {static_cast<char>(value), static_cast<char>(value >> 8)};
}

std::string u32(std::size_t value) {
    return u16(value) + u16(value >> 16);
}

const Bytef* bytesOf(const std::string& text) {
    return reinterpret_cast<const Bytef*>(text.data());
}

std::string deflated(const std::string& content) {
    z_stream stream{.next_in = bytesOf(content), .avail_in = static_cast<uInt>(content.size())};
    // Negative window bits give a raw deflate stream without zlib's header and trailer, as zip
    // requires.
    deflateInit2(&stream, Z_BEST_SPEED, Z_DEFLATED, -MAX_WBITS, MAX_MEM_LEVEL, Z_DEFAULT_STRATEGY);
    // Room for the worst case lets a single call with Z_FINISH complete the stream. The string is
    // then cut to what was written.
    std::string packed(deflateBound(&stream, content.size()), '\0');
    stream.next_out = reinterpret_cast<Bytef*>(packed.data());
    stream.avail_out = static_cast<uInt>(packed.size());
    deflate(&stream, Z_FINISH);
    packed.resize(stream.total_out);
    deflateEnd(&stream);
    return packed;
}

// The fields that an entry's own header and its line in the directory share.
std::string describe(const ZipEntry& entry, std::size_t packedSize) {
    // One more than the true checksum is enough to make it wrong.
    const auto checksum = crc32_z(0, bytesOf(entry.content), entry.content.size()) + (entry.wrongChecksum ? 1 : 0);
    return u16(version) + u16(utf8Names) + u16(entry.deflated ? Z_DEFLATED : 0) + u16(0) + u16(firstOfJanuary1980) +
           u32(checksum) + u32(packedSize) + u32(entry.claimedSize.value_or(entry.content.size())) +
           u16(entry.name.size()) + u16(0);
}

} // namespace

std::string zipOf(const std::vector<ZipEntry>& entries) {
    std::string files;
    std::string directory;
    for (const auto& entry : entries) {
        const auto packed = entry.deflated ? deflated(entry.content) : entry.content;
        const auto description = describe(entry, packed.size());
        // The type is kept beside the permissions, which is what marks a link as one. A name that
        // ends in a slash makes a folder, whatever `type` says.
        const mode_t mode = entry.name.ends_with('/') ? S_IFDIR | 0755 : entry.type | 0644;
        // `files.size()` is where this entry is about to start, so this must come before the entry
        // is appended. After a stored entry `a` with the content `hi`, the next starts at 30 + 1 +
        // 2 = 33.
        directory += "PK\1\2" + u16(madeOnUnix | version) + description + u16(0) + u16(0) + u16(0) + u32(mode << 16) +
                     u32(files.size()) + entry.name;
        files += "PK\3\4" + description + entry.name + packed;
    }
    // The directory follows the entries directly, so its offset is the size of `files`. The zeros
    // are the disk numbers and the length of the comment.
    return files + directory + "PK\5\6" + u16(0) + u16(0) + u16(entries.size()) + u16(entries.size()) +
           u32(directory.size()) + u32(files.size()) + u16(0);
}

} // namespace tests
