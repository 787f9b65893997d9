/*
 * Makes the folders a test works in and searches the log it collects. By default Sandbox places
 * all three roots inside its own ScratchFolder, so removing that one folder also clears what was
 * written under them.
 */
#include "tests/support/sandbox.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>

namespace tests {

namespace fs = std::filesystem;

ScratchFolder::ScratchFolder() {
    // mkdtemp overwrites the six X in place, so the name has to be a writable string that ends in
    // them.
    std::string name = fs::temp_directory_path() / "quillomar-test-XXXXXX";
    if (!::mkdtemp(name.data()))
        throw std::system_error(errno, std::generic_category(), name);
    path_ = name;
}

ScratchFolder::~ScratchFolder() {
    std::error_code ignored;
    fs::remove_all(path_, ignored);
}

void writeFile(const fs::path& path, std::string_view content) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << content;
}

// The default roots are built from folder, so it must stay declared ahead of files.
Sandbox::Sandbox(const engine::Files::Roots& given)
    : files({.resources = given.resources.empty() ? folder / "resources" : given.resources,
             .documents = given.documents.empty() ? folder / "documents" : given.documents,
             .temporary = given.temporary.empty() ? folder / "temporary" : given.temporary}) {
    for (const auto kind : {engine::Folder::resources, engine::Folder::documents, engine::Folder::temporary})
        fs::create_directory(files.root(kind));
}

engine::Files::Roots Sandbox::roots() const {
    using enum engine::Folder;
    return {files.root(resources), files.root(documents), files.root(temporary)};
}

int Sandbox::logged(std::string_view text) const {
    return static_cast<int>(
        std::ranges::count_if(lines, [&](const std::string& line) { return line.find(text) != std::string::npos; }));
}

} // namespace tests
