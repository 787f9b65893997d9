// Zip archives written byte by byte, so that they can be as odd or as hostile as a test needs.
#pragma once

#include <sys/stat.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tests {

struct ZipEntry {
    std::string name;    ///< Written as it is. A folder's ends in a slash.
    std::string content; ///< A link's is where it leads.
    bool deflated = false;
    mode_t type = S_IFREG;
    bool wrongChecksum = false;
    std::optional<std::uint32_t> claimedSize;
};

std::string zipOf(const std::vector<ZipEntry>& entries);

} // namespace tests
