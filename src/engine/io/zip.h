// Unpacks a zip archive that nobody vouches for: all of it, or nothing.
#pragma once

#include "engine/io/files.h"
#include "engine/io/task.h"

#include <cstdint>

namespace engine {

/// Paths are relative to the target and normalised: "a/b.png", never "./a//c/../b.png".
struct UnzipOptions {
    /// The file, if the archive has it, that appears only when all the others are in place and on disk.
    std::string last;
    /// Asked about every file and every folder on the way to one; true refuses the archive. Runs on the work's thread.
    std::function<bool(std::string_view path)> refuses;
    std::uint64_t mostBytes = std::uint64_t{2} << 30;
    std::size_t mostEntries = 20'000;
};

struct Unzipped {
    std::vector<std::string> files; ///< In the order in which they were moved in: the archive's, but for `last`.
    std::optional<std::string> error;
};

/// Refuses an archive that is damaged, cut short or too large, or has an entry that is a link or a device, is there
/// twice, lies outside the target or would put a file for a folder or a folder for a file. A refusal or a stop leaves
/// the target as it was. Should the disk fail or the program die while files move in, `last` is not among them.
Unzipped extractZip(const std::filesystem::path& archive, const std::filesystem::path& target,
                    const UnzipOptions& options = {}, std::stop_token stop = {});

/// `extractZip` into the documents folder, off the app's thread.
Task unzip(const Files& files, Inbox& inbox, const File& archive, UnzipOptions options,
           TaskListener<Unzipped> listener);

} // namespace engine
