// The press's commands. Each adds itself to the command line, and runs once that has been parsed.
#pragma once

#include "press/archive/packer.h"
#include "press/base/disk.h"

#include <vector>

namespace CLI {
class App;
class Validator;
} // namespace CLI

namespace press {

/// Where the spoken clips are kept between runs.
std::filesystem::path defaultCache();
/// The longest clip of each part, the first being the intro; clips not kept yet are said first.
std::vector<engine::Milliseconds> longestClipOfEachPart(const Tale& tale, const std::filesystem::path& cache);
/// The pictures of the tales, from the drawings of the sources as they are when it is called.
Illustrate illustrateFrom(const Sources& sources);

/// A book's number from 1 to 100, as its files spell it ("064") or plainly ("64"), for `transform` of an option.
CLI::Validator bookNumber();

void addResources(CLI::App& app, const Sources& sources);
void addCheck(CLI::App& app, const Sources& sources, const std::filesystem::path& cache);
void addCues(CLI::App& app, const Sources& sources, const std::filesystem::path& cache);
void addPack(CLI::App& app, const Sources& sources, const std::filesystem::path& cache, const Illustrate& illustrate);
void addServe(CLI::App& app, const Sources& sources, const std::filesystem::path& cache, const Illustrate& illustrate);
void addSheet(CLI::App& app, const Sources& sources);

} // namespace press
