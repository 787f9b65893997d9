/*
 * Packs a book's clips, line times and pictures into one zip and the app's effects into another,
 * and does so again only when the fingerprint differs from the one in the ledger. Both calls hold
 * their own lock, compare fingerprints through packed, gather the entries, write the archive and
 * then note it. Different books can be packed at once; the ledger that they share is read and
 * rewritten under ledgerLock_. pictureSpansOf settles which seconds belong to which part, and so
 * how many pictures are drawn and how they are named.
 */
#include "press/archive/packer.h"

#include "engine/io/files.h"
#include "press/archive/zip.h"
#include "press/base/fingerprint.h"
#include "press/base/parallel.h"
#include "press/base/text.h"
#include "press/sound/narration.h"
#include "press/sound/tunes.h"
#include "press/tale/tale_file.h"
#include "textData/file_names.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <atomic>
#include <future>
#include <numeric>

namespace press {

namespace fs = std::filesystem;
using engine::Milliseconds;

namespace {

/// The ledger of what is packed lies in the cache, by the served folder, so that the tree holds only what is served.
fs::path ledgerOf(const fs::path& cache, const fs::path& out) {
    // Made absolute and normal first, so that "out" and "./out" lead to the same ledger; weakly,
    // because the folder need not exist yet.
    const auto folder = fs::weakly_canonical(fs::absolute(out)).string();
    return cache / "packed" / fmt::format("{:016x}", std::hash<std::string>{}(folder));
}
/// The reader starts the next part this long after a clip has ended.
constexpr auto gap = 1000ms;

/// Goes up whenever what an archive holds changes, so that every book is packed anew.
constexpr int archiveEdition = 2;

int secondOf(const Cue& cue) {
    return cue.second;
}

} // namespace

// Dereferences the cues, so the parts must have them. The clip's length moves only the end of the
// last span; the others hold whatever it is.
std::vector<PictureSpan> pictureSpansOf(const Tale& tale, Milliseconds longestLastClip) {
    const auto& last = *tale.parts.back().cue;
    // Adding 999 rounds up to a whole second: a start at 61000 ms and a clip of 4200 ms give 67199
    // / 1000 = 67.
    const auto end = static_cast<int>((last.start() + longestLastClip + gap + 999ms).count() / 1000);
    std::vector<PictureSpan> spans;
    for (int part = Tale::titlePart; part <= tale.partCount(); ++part) {
        // A cue at second 10 with the next at 14 gives 11 to 14, if firstBookPicture is no later
        // than 11. With the next at 10 too it gives 11 to 10, which is left out.
        const int first = std::max(secondOf(*tale.part(part).cue), textData::firstBookPicture - 1) + 1;
        const int until = part == tale.partCount() ? end : secondOf(*tale.part(part + 1).cue);
        if (until >= first)
            spans.push_back({part, first, until});
    }
    return spans;
}

// The ledger's path is worked out from the members, since the parameters have been moved from by
// then; ledger_ must stay declared after cache_ and out_.
Packer::Packer(Sources sources, fs::path out, fs::path cache, Illustrate illustrate)
    : sources_(std::move(sources)), out_(std::move(out)), cache_(std::move(cache)), illustrate_(std::move(illustrate)),
      ledger_(ledgerOf(cache_, out_)) {
    // Earlier presses kept their ledger in the served tree, where any web server would give it away.
    std::error_code absent;
    fs::remove(out_ / ".packed", absent);
}

std::string Packer::fingerprintOf(int book, const Tale& tale, const TalePictures& pictures) const {
    Fingerprint fingerprint;
    fingerprint.add(fmt::format("{} {}", archiveEdition, book)).addFile(tale.file);
    // The path counts as well as the content, so a drawing that is renamed also has the book
    // packed again.
    for (const auto& drawing : pictures.drawings)
        fingerprint.add(drawing.string()).addFile(drawing);
    return fingerprint.text();
}

// Returns the fingerprint noted for the name, or an empty string if there is none or the archive
// itself has gone. No real fingerprint is empty, so the caller then packs again.
std::string Packer::packed(const std::string& name) {
    const std::scoped_lock lock(ledgerLock_);
    for (const auto& line : linesOf(engine::readFile(ledger_).value_or("")))
        if (const auto blank = line.find(' '); blank != line.npos && line.substr(blank + 1) == name)
            return fs::exists(out_ / name) ? line.substr(0, blank) : "";
    return "";
}

// Copies the lines of the other names and adds the new one at the end. Reading and writing under
// one lock keeps two books that finish together from losing each other's lines.
void Packer::note(const std::string& name, const std::string& fingerprint) {
    const std::scoped_lock lock(ledgerLock_);
    std::string text;
    for (const auto& line : linesOf(engine::readFile(ledger_).value_or("")))
        if (const auto blank = line.find(' '); blank != line.npos && line.substr(blank + 1) != name)
            text += line + '\n';
    writeWhole(ledger_, text + fmt::format("{} {}\n", fingerprint, name));
}

fs::path Packer::book(int book, const Progress& progress) {
    const std::scoped_lock lock(locks_.at(book));
    const auto report = [&](double done) {
        if (progress)
            progress(done);
    };
    const auto name = textData::bookArchivePath(book);
    const auto tale = readTale(sources_.tales, book);
    if (!tale.isCued())
        throw Fault({tale.file}, "the tale has parts without a cue: `quillomar-press cues` writes them");
    const auto pictures = illustrate_(tale);
    const auto fingerprint = fingerprintOf(book, tale, pictures);
    if (packed(name) == fingerprint) {
        report(1);
        return out_ / name;
    }

    // The voices speak while the pictures are drawn. Only the last part waits for them, since its clips set its end.
    const auto clips = spokenClipsOf(tale);
    // The thread borrows clips. Should the drawing throw, the future's destructor waits for the
    // thread while clips still lives.
    auto speaking = std::async(std::launch::async, [&] { return Recordings(cache_ / "voices").of(clips); });
    auto spans = pictureSpansOf(tale, 0ms);
    std::vector<std::vector<std::string>> drawn(spans.size());
    std::atomic<int> done = 0;
    const auto draw = [&](std::size_t index) {
        const auto& span = spans[index];
        drawn[index] = pictures.ofPart(span.part, span.last - span.first + 1);
        // One share is kept back for the writing: with 9 spans the reports go by tenths up to 0.9.
        // They may come from several threads at once.
        report(++done / static_cast<double>(spans.size() + 1));
    };
    // The longest parts first, so that none of them is left to hold up the end.
    std::vector<std::size_t> order(spans.size() - 1);
    std::iota(order.begin(), order.end(), 0);
    std::ranges::stable_sort(order, std::greater{},
                             [&](std::size_t index) { return spans[index].last - spans[index].first; });
    forEachInParallel(order, draw);

    const auto recordings = speaking.get();
    std::vector<ZipEntry> entries;
    Milliseconds longestLast{};
    nlohmann::ordered_json lineTimes;
    for (const auto language : languages)
        lineTimes[std::string(code(language))] = nlohmann::ordered_json::array();
    for (std::size_t index = 0; index < clips.size(); ++index) {
        const auto& clip = clips[index];
        entries.push_back({clip.file, recordings[index].mp3});
        if (clip.part == tale.partCount())
            longestLast = std::max(longestLast, recordings[index].length);
        if (clip.part == 0)
            continue;
        auto& times = lineTimes[std::string(code(clip.language))];
        // A clip without line times still adds an empty list, so that a list's place in its
        // language's array follows the order of the clips.
        times.push_back(nlohmann::ordered_json::array());
        for (const auto time : recordings[index].lineTimes)
            times.back().push_back(time.count());
    }
    entries.push_back({textData::lineTimesFile(book), lineTimes.dump()});
    spans.back() = pictureSpansOf(tale, longestLast).back();
    draw(spans.size() - 1);

    for (std::size_t index = 0; index < spans.size(); ++index)
        for (int second = spans[index].first; auto& picture : drawn[index])
            entries.push_back({textData::pictureFile(book, second++), std::move(picture)});

    // The archive is written before it is noted. If the press ends in between, the ledger still
    // has the old fingerprint and the book is packed again.
    writeWhole(out_ / name, zipOf(entries));
    note(name, fingerprint);
    report(1);
    return out_ / name;
}

fs::path Packer::effects() {
    const std::scoped_lock lock(locks_.back());
    const std::string name = textData::effectArchivePath;
    const auto fingerprint = Fingerprint().add(name).text();
    if (packed(name) != fingerprint) {
        std::vector<ZipEntry> entries(press::effects().size());
        inParallel(entries.size(), [&](std::size_t index) {
            const auto& effect = press::effects()[index];
            entries[index] = {std::string(effect.file), encodeMp3(play(effect.tune))};
        });
        writeWhole(out_ / name, zipOf(entries));
        note(name, fingerprint);
    }
    return out_ / name;
}

} // namespace press
