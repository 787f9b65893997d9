/*
 * Gives the fuzzers an engine whose files lie in a fresh folder for each process and whose log
 * lines are gathered in memory. The folders are made before the engine that is pointed at them.
 * Writing a resource clears the lines, so those found after a reading belong to that reading. A
 * failed requirement aborts, which skips the destructor and leaves the folder behind.
 */
#include "fuzz/stage.h"

#include "engine/io/files.h"

#include <fmt/core.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>

namespace fuzz {

namespace {

namespace fs = std::filesystem;

fs::path freshFolder() {
    auto folder = fs::temp_directory_path() / fmt::format("quillomar-stage-fuzz-{}", ::getpid());
    // An aborted process with the same id may have left its folder here.
    fs::remove_all(folder);
    for (const auto* name : {"resources", "documents", "temporary"})
        fs::create_directories(folder / name);
    return folder;
}

} // namespace

// Half the content's size, so that painting costs little and scaling is exercised.
Stage::Stage()
    : root_(freshFolder()), engine({.folders = {.resources = root_ / "resources",
                                                .documents = root_ / "documents",
                                                .temporary = root_ / "temporary"},
                                    .window = {640, 400},
                                    .log = engine::Log([this](std::string_view line) { lines.emplace_back(line); })}) {}

Stage::~Stage() {
    // With an error code the removal does not throw on a file system error, which in a destructor
    // would end the process.
    std::error_code ignored;
    fs::remove_all(root_, ignored);
}

void Stage::write(const std::string& name, std::string_view bytes) {
    const auto path = engine.files.path(name);
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    lines.clear();
}

void Stage::paint() {
    engine.display.paint(screen_.surface());
    engine.graveyard.clear();
}

void Stage::require(bool condition, std::string_view what) {
    if (condition)
        return;
    std::fprintf(stderr, "%.*s\n", static_cast<int>(what.size()), what.data());
    std::abort();
}

} // namespace fuzz
