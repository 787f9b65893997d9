// Zip archives as the app unpacks them.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace press {

struct ZipEntry {
    std::string name; ///< Its path within the archive.
    std::string content;
};

/// The entries are stored as they are, since sound and pictures are compressed already.
std::string zipOf(const std::vector<ZipEntry>& entries);

/// The names and contents of an archive's files, in its order.
std::vector<ZipEntry> unzipped(const std::string& archive);

} // namespace press
