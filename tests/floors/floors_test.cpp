// The includes of the sources run downward only: a file includes only files of its own floor and of the floors it
// links, and no file comes back to itself through its includes.
#include "tests/support/sandbox.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>

namespace {

namespace fs = std::filesystem;

struct Floor {
    std::string name;
    std::vector<fs::path> places; ///< Its folder, or its program's files.
    std::vector<std::string> links;
};

// Each line gives a floor's name, its places parted by commas, then the floors it links, parted by
// blanks. A line with fewer than two words, such as an empty one, is passed over.
std::vector<Floor> readFloors(std::istream& in) {
    std::vector<Floor> floors;
    for (std::string line; std::getline(in, line);) {
        std::istringstream words(line);
        Floor floor;
        std::string places;
        if (!(words >> floor.name >> places))
            continue;
        std::istringstream each(places);
        for (std::string place; std::getline(each, place, ',');) {
            // A folder written as "src/low/" has an empty filename, so its parent path "src/low"
            // is kept. With the slash it would not equal the parent_path() that floorOf compares
            // it with.
            auto path = fs::path(place).lexically_normal();
            floor.places.push_back(path.filename().empty() ? path.parent_path() : path);
        }
        for (std::string link; words >> link;)
            floor.links.push_back(link);
        floors.push_back(std::move(floor));
    }
    return floors;
}

// check() records which file includes which, and findCircle() then walks that record. The places
// must be spelled like paths under the root, because floorOf compares spellings and does not ask
// the disk.
class Tree {
public:
    Tree(fs::path root, std::vector<Floor> floors) : root_(std::move(root)) {
        for (auto& floor : floors)
            floors_.emplace(floor.name, std::move(floor));
    }

    /// Each include that goes up or sideways, and each circle, as a sentence.
    std::vector<std::string> faults(const std::vector<std::string>& folders) {
        std::vector<std::string> faults;
        for (const auto& folder : folders)
            for (const auto& entry : fs::recursive_directory_iterator(root_ / folder))
                if (entry.path().extension() == ".h" || entry.path().extension() == ".cpp")
                    check(entry.path().lexically_normal(), faults);
        std::set<fs::path> done;
        // Starts only when every file has been checked, as a circle may run through any of them.
        // The search can add empty entries to includes_; a std::map keeps iterators and references
        // valid through that.
        for (const auto& [file, _] : includes_) {
            std::vector<fs::path> path;
            findCircle(file, path, done, faults);
        }
        return faults;
    }

private:
    // Finds the floor that lists the file or the folder it lies in. A subfolder does not count as
    // part of the folder above it and needs a place of its own.
    const Floor* floorOf(const fs::path& file) const {
        for (const auto& [_, floor] : floors_)
            for (const auto& place : floor.places)
                if (place == file || place == file.parent_path())
                    return &floor;
        // A program's header lies beside its source.
        auto source = file;
        // So tool.h takes the floor of a listed tool.cpp. The second call finds the name unchanged
        // and ends the recursion with nullptr.
        source.replace_extension(".cpp");
        return source == file ? nullptr : floorOf(source);
    }

    std::set<std::string> below(const Floor& floor) const {
        std::set<std::string> below{floor.name};
        std::vector<const Floor*> open{&floor};
        while (!open.empty()) {
            const auto* next = open.back();
            open.pop_back();
            // insert() tells whether the name is new, so a floor is opened only once and links
            // that form a circle still end the loop. A link to an unlisted name is dropped.
            for (const auto& link : next->links)
                if (const auto found = floors_.find(link); found != floors_.end() && below.insert(link).second)
                    open.push_back(&found->second);
        }
        return below;
    }

    // The first of src, the root and the including file's own folder that holds the file wins.
    // check() passes over an include found in none of them.
    std::optional<fs::path> resolve(const fs::path& from, const std::string& include) const {
        for (const auto& base : {root_ / "src", root_, from.parent_path()})
            if (const auto file = (base / include).lexically_normal(); fs::is_regular_file(file))
                return file;
        return std::nullopt;
    }

    void check(const fs::path& file, std::vector<std::string>& faults) {
        const auto* floor = floorOf(file);
        if (!floor) {
            faults.push_back(fs::relative(file, root_).string() + " lies in no floor");
            return;
        }
        const auto allowed = below(*floor);
        std::ifstream in(file);
        // Only includes in quotes are followed, not those in angle brackets. The expression is
        // built once, because compiling a std::regex is slow.
        static const std::regex quoted(R"re(^\s*#\s*include\s*"([^"]+)")re");
        for (std::string line; std::getline(in, line);) {
            std::smatch match;
            if (!std::regex_search(line, match, quoted))
                continue;
            const auto target = resolve(file, match[1]);
            if (!target)
                continue;
            // Recorded before the floors are compared, so that a forbidden include can still be
            // seen to close a circle.
            includes_[file].push_back(*target);
            const auto* theirs = floorOf(*target);
            if (theirs && !allowed.contains(theirs->name))
                faults.push_back(fmt::format("{} ({}) includes {} ({})", fs::relative(file, root_).string(),
                                             floor->name, match[1].str(), theirs->name));
        }
    }

    // Searches depth first. path holds the files that led here, and done those whose includes have
    // been searched to the end; meeting a file that is still on path closes a circle.
    void findCircle(const fs::path& file, std::vector<fs::path>& path, std::set<fs::path>& done,
                    std::vector<std::string>& faults) {
        if (done.contains(file))
            return;
        // With d.h, b.h and a.h on path and b.h met again, the circle reads b.h -> a.h -> b.h.
        // What only led to it, here d.h, is left out.
        if (const auto at = std::ranges::find(path, file); at != path.end()) {
            std::string circle;
            for (auto it = at; it != path.end(); ++it)
                circle += fs::relative(*it, root_).string() + " -> ";
            faults.push_back(circle + fs::relative(file, root_).string());
            return;
        }
        path.push_back(file);
        for (const auto& next : includes_[file])
            findCircle(next, path, done, faults);
        path.pop_back();
        done.insert(file);
    }

    fs::path root_;
    std::map<std::string, Floor> floors_;
    std::map<fs::path, std::vector<fs::path>> includes_;
};

TEST(Floors, TheSourcesIncludeOnlyWhatTheirFloorStandsOn) {
    std::ifstream in(QUILLOMAR_FLOORS);
    ASSERT_TRUE(in) << QUILLOMAR_FLOORS;
    const auto floors = readFloors(in);
    ASSERT_GT(floors.size(), 30u);
    Tree tree(QUILLOMAR_SOURCES, floors);
    EXPECT_THAT(tree.faults({"src", "press", "sampler"}), testing::IsEmpty());
}

// high links low, so d.h may include b.h; low links nothing, so c.cpp may not include d.h. The two
// headers of low include each other, and the pattern accepts either as the start of the circle.
TEST(Floors, AnIncludeUpwardAFileOutsideTheFloorsAndACircleAreFound) {
    const tests::ScratchFolder scratch;
    const auto& root = scratch.path();
    const auto write = [&](const fs::path& file, std::string_view text) { tests::writeFile(root / file, text); };
    write("src/low/a.h", "#include \"low/b.h\"\n#include <vector>\n");
    write("src/low/b.h", "#include \"low/a.h\"\n");
    write("src/low/c.cpp", "#include \"high/d.h\"\n");
    write("src/high/d.h", "#include \"low/b.h\"\n");
    write("src/stray/e.h", "");
    std::istringstream listed(fmt::format("low {0}/src/low\nhigh {0}/src/high low\n", root.string()));
    Tree tree(root, readFloors(listed));
    EXPECT_THAT(tree.faults({"src"}),
                testing::UnorderedElementsAre(
                    "src/low/c.cpp (low) includes high/d.h (high)", "src/stray/e.h lies in no floor",
                    testing::MatchesRegex("src/low/(a|b)\\.h -> src/low/(a|b)\\.h -> src/low/(a|b)\\.h")));
}

} // namespace
