#include "press/commands/commands.h"
#include "press/picture/illustrator.h"
#include "press/tale/cue_fitting.h"
#include "press/tale/tale_file.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

namespace press {

namespace {

double seconds(engine::Milliseconds time) {
    return static_cast<double>(time.count()) / 1000;
}

/// Tells each part that its narration outlasts, and how many are not pinned flashes.
int toldOverruns(const Tale& tale, const std::filesystem::path& cache) {
    std::vector<Cue> cues;
    for (const auto& part : tale.parts)
        cues.push_back(*part.cue);
    int faults = 0;
    for (const auto& overrun : overrunsOf(tale, cues, longestClipOfEachPart(tale, cache))) {
        const auto& part = tale.part(overrun.part);
        const auto place = part.node ? part.node.place() : Place{tale.file};
        fmt::print(overrun.pinned ? stdout : stderr, "{}part {} is spoken for {:.2f} s and lasts {:.2f} s{}\n",
                   Fault(place, "").what(), overrun.part, seconds(overrun.clip), seconds(overrun.span),
                   overrun.pinned ? ", as its fixed cues say" : "");
        faults += overrun.pinned ? 0 : 1;
    }
    return faults;
}

} // namespace

void addCheck(CLI::App& app, const Sources& sources, const std::filesystem::path& cache) {
    const auto books = std::make_shared<std::vector<int>>();
    auto* command = app.add_subcommand("check", "Check tales, and that each part lasts as long as its narration");
    command->add_option("BOOK", *books, "Book numbers; all by default")->check(CLI::Range(1, textData::bookCount));
    command->callback([books, &sources, &cache] {
        int faults = 0;
        for (const int book : books->empty() ? booksIn(sources.tales) : *books) {
            const auto tale = readTale(sources.tales, book);
            Illustrator(tale, sources.art); // Unknown figures, poses and anchors.
            if (tale.isCued())
                faults += toldOverruns(tale, cache);
        }
        if (faults > 0)
            throw Fault(fmt::format("{} parts are shorter than their narration", faults));
    });
}

} // namespace press
