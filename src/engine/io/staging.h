// Where the extractor gathers files until all of them may move into their target.
#pragma once

#include "engine/io/descriptor.h"

#include <functional>
#include <set>
#include <stop_token>
#include <string>
#include <vector>

namespace engine {

/// A hidden folder at the top of the target, the one place that is sure to be ours and on the same file system. Paths
/// are normalised and relative to the target. Every operation throws a `std::runtime_error` when it fails or is
/// stopped.
class Staging {
public:
    /// Gives a file's bytes piece by piece, and then an empty piece.
    using Source = std::function<std::string_view()>;

    /// Waits until no other Staging, in any process, has the target; then clears what a killed one left behind.
    Staging(std::filesystem::path target, std::stop_token stop);
    ~Staging();

    /// Its parent must have been added before, as must a file's.
    void addFolder(const std::string& path);
    void addFile(const std::string& path, const Source& source);

    const std::set<std::string>& folders() const { return folders_; }

    /// Moves everything into the target and lists the files. Once the first has moved, it no longer stops.
    std::vector<std::string> moveIn(const std::string& last);

private:
    void waitForTarget() const;
    void checkPlace(const std::string& path, std::filesystem::file_type type) const;
    void checkStop() const;
    void syncFolders() const;

    std::filesystem::path target_;
    std::filesystem::path stage_;
    std::stop_token stop_;
    Descriptor lock_;
    std::set<std::string> folders_; // Sorted, so parents come first.
    std::vector<std::string> files_;
};

} // namespace engine
