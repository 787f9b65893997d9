/*
 * Measures how long each part of a tale is spoken, and adds the `cues` command that fits the cues
 * to those lengths. For each book the tale is read, its cues are fitted and put into the file's
 * text, and that text is parsed again in memory. Only if every cue comes back equal is the file
 * written.
 */
#include "press/base/disk.h"
#include "press/commands/commands.h"
#include "press/sound/narration.h"
#include "press/sound/tunes.h"
#include "press/tale/cue_fitting.h"
#include "press/tale/tale_file.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include <algorithm>

namespace press {

std::vector<engine::Milliseconds> longestClipOfEachPart(const Tale& tale, const std::filesystem::path& cache) {
    std::vector<engine::Milliseconds> longest(tale.partCount());
    // The intro starts with the length of the first effect's tune; the other parts start at zero,
    // and keep it if no clip belongs to them.
    longest.front() = effects().front().tune.length;
    const auto clips = spokenClipsOf(tale);
    const auto recordings = Recordings(cache / "voices").of(clips);
    // Recordings stand in the order of their clips, so one index serves both. A clip with part 0
    // belongs to no part and is passed over. Clips of 2100 and 2600 ms for part 3 leave 2600 in
    // slot 2.
    for (std::size_t index = 0; index < clips.size(); ++index)
        if (const auto part = clips[index].part)
            longest.at(part - 1) = std::max(longest.at(part - 1), recordings[index].length);
    return longest;
}

void addCues(CLI::App& app, const Sources& sources, const std::filesystem::path& cache) {
    const auto books = std::make_shared<std::vector<int>>();
    auto* command = app.add_subcommand("cues", "Write into tale files the cues that fit their narration");
    command->add_option("BOOK", *books, "Book numbers")->required()->transform(bookNumber());
    command->callback([books, &sources, &cache] {
        // Each tale that can be is cued, and each fault is told.
        int faults = 0;
        for (const int book : *books) {
            try {
                const auto tale = readTale(sources.tales, book);
                const auto cues = fittedCues(tale, longestClipOfEachPart(tale, cache));
                const auto written = withCues(readWhole(tale.file), tale, cues);
                // The file is the editor's: it is only written when it reads back as it should.
                const auto reread = readTale(Yaml::parse(written, tale.file), book);
                // Parts count from 1 and cues from 0. A throw here comes before `writeWhole`, so
                // the file stays untouched and the loop goes on with the next book.
                for (const auto& part : reread.parts)
                    if (part.cue != cues.at(part.number - 1))
                        throw Fault(part.node.place(), "the cue could not be written here");
                writeWhole(tale.file, written);
                fmt::print("{}: {} parts, the last from {}\n", tale.file.string(), cues.size(), cues.back().timecode());
            } catch (const Fault& fault) {
                fmt::print(stderr, "{}\n", fault.what());
                ++faults;
            }
        }
        if (faults > 0)
            throw Fault(fmt::format("{} of {} tales were left as they were", faults, books->size()));
    });
}

} // namespace press
