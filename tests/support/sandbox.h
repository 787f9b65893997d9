// What nearly every test needs: folders of its own and a log that it can read.
#pragma once

#include "engine/base/log.h"
#include "engine/io/files.h"

#include <string>
#include <vector>

namespace tests {

/// A fresh folder, removed with all that is in it when the test ends.
class ScratchFolder {
public:
    ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ~ScratchFolder();

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(const std::filesystem::path& name) const { return path_ / name; }

private:
    std::filesystem::path path_;
};

/// Writes a file, making its folders first.
void writeFile(const std::filesystem::path& path, std::string_view content);

/// The app's three folders, empty, and a log that keeps its lines.
struct Sandbox {
    Sandbox() : Sandbox(engine::Files::Roots{}) {}
    /// A folder that is given is used as it is, and is left behind.
    explicit Sandbox(const engine::Files::Roots& given);

    engine::Files::Roots roots() const;
    void write(const engine::File& file, std::string_view content) const { writeFile(files.path(file), content); }
    /// How many log lines hold the text.
    int logged(std::string_view text) const;

    ScratchFolder folder;
    engine::Files files;
    std::vector<std::string> lines;
    engine::Log log{[this](std::string_view line) { lines.emplace_back(line); }};
};

} // namespace tests
