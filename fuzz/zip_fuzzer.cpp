// Unpacks any bytes as an archive, and checks that the target is either as it was or holds exactly what was listed.

#include "engine/io/files.h"
#include "engine/io/zip.h"

#include <fmt/core.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>

namespace {

namespace fs = std::filesystem;

[[noreturn]] void fail(const std::string& what) {
    std::fprintf(stderr, "%s\n", what.c_str());
    std::abort();
}

// Everything under the folder, as relative paths.
std::vector<std::string> treeOf(const fs::path& folder) {
    std::vector<std::string> paths;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        paths.push_back(entry.path().lexically_relative(folder).generic_string());
    // Directories are listed in no particular order, so unsorted lists of the same tree could
    // compare as different.
    std::ranges::sort(paths);
    return paths;
}

// One folder for the whole process, holding the archive and the target side by side, so that a
// file written next to the target can be noticed. The other two paths are built from root, which
// must stay declared first.
struct Place {
    Place() {
        fs::remove_all(root);
        fs::create_directories(root);
    }
    ~Place() { fs::remove_all(root); }

    const fs::path root = fs::temp_directory_path() / fmt::format("quillomar-zip-fuzz-{}", ::getpid());
    const fs::path archive = root / "in.zip";
    const fs::path target = root / "target";
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const Place place;
    // Every input starts from the same target, with one old file in it, whatever the input before
    // unpacked.
    fs::remove_all(place.target);
    fs::create_directories(place.target / "books");
    std::ofstream(place.target / "books/kept.txt") << "old";
    std::ofstream(place.archive, std::ios::binary)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    // Taken once the archive is written, so that in.zip is in both lists.
    const auto before = treeOf(place.root);

    // Small limits, so that a bomb is refused soon and the fuzzer's memory stays low.
    const engine::UnzipOptions options{.last = "done.txt", .mostBytes = 1 << 20, .mostEntries = 200};
    const auto result = engine::extractZip(place.archive, place.target, options);

    const auto after = treeOf(place.root);
    if (result.error) {
        // The lists hold only paths, so an overwritten file shows by its content alone.
        if (after != before || engine::readFile(place.target / "books/kept.txt") != "old")
            fail("A refused archive changed the target: " + *result.error);
        return 0;
    }
    for (const auto& file : result.files) {
        const auto path = place.target / file;
        // symlink_status does not follow links, so a link to a regular file fails here.
        if (!fs::is_regular_file(fs::symlink_status(path)))
            fail("A listed file is not in the target: " + file);
        // Links and dots are resolved first. The slash at the end matters: "target2/a" starts with
        // "target" but not with "target/".
        if (!fs::weakly_canonical(path).string().starts_with(place.target.string() + "/"))
            fail("A listed file lies outside the target: " + file);
    }
    for (const auto& path : after)
        if (path != "in.zip" && path != "target" && !path.starts_with("target/"))
            fail("The extraction wrote beside the target: " + path);
    return 0;
}
