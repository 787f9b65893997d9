/*
 * Adds the `check` command, which reads each chosen tale and gathers its faults without stopping
 * at the first. A tale goes through its text rules, then the making of its pictures, then, unless
 * left out, the comparison of its clips with its cues. A Fault thrown on the way ends the checks
 * of that tale only. Once all tales are done, any fault counted makes the command itself end in a
 * Fault.
 */
#include "press/commands/commands.h"
#include "press/picture/illustrator.h"
#include "press/tale/cue_fitting.h"
#include "press/tale/tale_file.h"
#include "press/tale/text_rules.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

namespace press {

namespace {

double seconds(engine::Milliseconds time) {
    return static_cast<double>(time.count()) / 1000;
}

/// Tells each part that its narration outlasts, and how many are not pinned flashes.
int toldOverruns(const Tale& tale, const std::filesystem::path& cache) {
    // Every part must have a cue here, as each is dereferenced; the caller asks `isCued` first.
    std::vector<Cue> cues;
    for (const auto& part : tale.parts)
        cues.push_back(*part.cue);
    int faults = 0;
    for (const auto& overrun : overrunsOf(tale, cues, longestClipOfEachPart(tale, cache))) {
        const auto& part = tale.part(overrun.part);
        // A part without a node of its own is reported against the tale's file as a whole.
        const auto place = part.node ? part.node.place() : Place{tale.file};
        // The Fault is not thrown, but made for its text, which opens the line with the place.
        // Pinned overruns are wanted, so they go to the standard output and are not counted.
        fmt::print(overrun.pinned ? stdout : stderr, "{}part {} is spoken for {:.2f} s and lasts {:.2f} s{}\n",
                   Fault(place, "").what(), overrun.part, seconds(overrun.clip), seconds(overrun.span),
                   overrun.pinned ? ", as its fixed cues say" : "");
        faults += overrun.pinned ? 0 : 1;
    }
    return faults;
}

} // namespace

void addCheck(CLI::App& app, const Sources& sources, const std::filesystem::path& cache) {
    // The options are shared with the callback because parsing fills them after this function has
    // returned. `sources` and `cache` are held by reference and must outlive the app.
    const auto books = std::make_shared<std::vector<int>>();
    const auto withoutVoices = std::make_shared<bool>(false);
    auto* command = app.add_subcommand(
        "check", "Check tales: their text, cues, figures and poses, that every line fits where the app shows it, and "
                 "that each part lasts as long as its narration");
    command->add_option("BOOK", *books, "Book numbers; all by default")->check(CLI::Range(1, textData::bookCount));
    command->add_flag("--without-voices", *withoutVoices,
                      "Leave out the parts' lengths, which need every clip spoken (slow the first time)");
    command->callback([books, withoutVoices, &sources, &cache] {
        // Every fault is told, so that one run shows all that is to be mended.
        int faults = 0;
        const auto tell = [&](const Fault& fault) {
            fmt::print(stderr, "{}\n", fault.what());
            ++faults;
        };
        const auto chosen = books->empty() ? booksIn(sources.tales) : *books;
        for (const int book : chosen) {
            try {
                const auto tale = readTale(sources.tales, book);
                // These faults come as a list, and are told before the Illustrator is made, since
                // that may throw and end this tale's checks.
                for (const auto& fault : textFaultsOf(tale))
                    tell(fault);
                const Illustrator drawn(tale, sources.art); // Made, it has found unknown figures, poses and anchors.
                if (!*withoutVoices && tale.isCued())
                    faults += toldOverruns(tale, cache);
            } catch (const Fault& fault) {
                tell(fault);
            }
        }
        if (faults > 0)
            throw Fault(fmt::format("{} faults in {} tales", faults, chosen.size()));
    });
}

} // namespace press
