/*
 * Turns a tale into a list of clips to be spoken, and that list into MP3 files with the times at
 * which their lines begin. Recordings::of looks each clip up in its folder by a hash of its
 * content, has the missing ones spoken in one batch, joins their pieces, and writes an MP3 and a
 * file of line times for each. Line times rest on the exact zeros that the speech code puts around
 * each utterance. The results come back in the order of the clips, whether kept or new.
 */
#include "press/sound/narration.h"

#include "press/base/disk.h"
#include "press/base/parallel.h"
#include "press/sound/tunes.h"
#include "textData/file_names.h"

#include <fmt/format.h>

#include <algorithm>
#include <functional>
#include <numeric>
#include <sstream>

namespace press {

namespace fs = std::filesystem;

namespace {

/// Goes up whenever the voices or what is done to their sound change, so that every clip is made anew.
constexpr int recordingEdition = 2;

// Rounds down, where Clip::length rounds up, so a line's start does not land past the clip's end.
// 22050 samples at 44100 Hz give 500 ms.
Milliseconds timeOf(std::size_t samples, int rate) {
    return Milliseconds{static_cast<long>(samples) * 1000 / rate};
}

// Compares with exact zero, which works because finished() surrounds the speech with zero samples.
// A clip of zeros gives its full size.
std::size_t firstHeard(const Clip& clip) {
    return static_cast<std::size_t>(std::ranges::find_if(clip.samples, [](float sample) { return sample != 0; }) -
                                    clip.samples.begin());
}

// The position just after the last sample that is not zero, or 0 if there is none.
std::size_t lastHeard(const Clip& clip) {
    const auto last =
        std::find_if(clip.samples.rbegin(), clip.samples.rend(), [](float sample) { return sample != 0; });
    return static_cast<std::size_t>(clip.samples.rend() - last);
}

/// Lines that share one stretch of sound have its time by their lengths.
void shareOut(std::vector<Milliseconds>& times, Milliseconds from, Milliseconds to,
              const std::vector<std::size_t>& lengths) {
    // At least 1, so that lengths which are all zero do not divide by zero. Lengths 10 and 30
    // between 80 ms and 880 ms start at 80 and 280.
    const auto whole = std::max<std::size_t>(1, std::accumulate(lengths.begin(), lengths.end(), std::size_t{0}));
    std::size_t before = 0;
    for (const auto length : lengths) {
        times.push_back(from + (to - from) * static_cast<long>(before) / static_cast<long>(whole));
        before += length;
    }
}

/// The pieces said one after another, and where each shown line begins to be heard in them.
std::pair<Clip, std::vector<Milliseconds>> joined(const SpokenClip& clip, const std::vector<const Clip*>& said) {
    Clip sound;
    std::vector<Milliseconds> times;
    // As many pieces as shown lines means one piece per line, so each start can be measured.
    // Otherwise a single spoken form stands for several lines, and their starts are estimated.
    const bool byLine = clip.pieces.size() == clip.lineLengths.size();
    for (const auto* piece : said) {
        if (!piece || piece->samples.empty()) {
            // A line with nothing to say still gets a time, the point reached so far, so that
            // times and lines keep matching.
            if (byLine)
                times.push_back(timeOf(sound.samples.size(), sound.rate));
            continue;
        }
        // Samples are appended without resampling, so all pieces of one clip must share a rate.
        sound.rate = piece->rate;
        if (byLine)
            times.push_back(timeOf(sound.samples.size() + firstHeard(*piece), sound.rate));
        else if (!clip.lineLengths.empty())
            shareOut(times, timeOf(firstHeard(*piece), sound.rate), timeOf(lastHeard(*piece), sound.rate),
                     clip.lineLengths);
        sound.append(*piece);
    }
    // Nothing was said, so the interlude takes the place of speech. Times gathered so far would
    // all be 0; they are dropped and the lines spread over the music.
    if (sound.samples.empty()) {
        sound = play(interlude());
        times.clear();
        if (!clip.lineLengths.empty())
            shareOut(times, 0ms, sound.length(), clip.lineLengths);
    }
    // The end of the clip closes the list: three shown lines give four times.
    if (!clip.lineLengths.empty())
        times.push_back(sound.length());
    return {std::move(sound), std::move(times)};
}

std::string timesText(const std::vector<Milliseconds>& times) {
    std::string text;
    for (const auto time : times)
        text += fmt::format("{} ", time.count());
    return text;
}

// Reads back what timesText wrote; the trailing space does no harm, and an empty text gives no
// times.
std::vector<Milliseconds> timesOf(const std::string& text) {
    std::vector<Milliseconds> times;
    std::istringstream numbers(text);
    for (long time = 0; numbers >> time;)
        times.push_back(Milliseconds{time});
    return times;
}

// The length is taken from the decoded MP3, not from the samples before encoding, so new and kept
// clips are measured alike.
Recording recordingOf(std::string mp3, std::vector<Milliseconds> lineTimes) {
    const auto length = decodeSound(mp3).length();
    return {std::move(mp3), length, std::move(lineTimes)};
}

} // namespace

std::vector<SpokenClip> spokenClipsOf(const Tale& tale) {
    std::vector<SpokenClip> clips;
    for (const auto language : languages) {
        const auto& pronounce = tale.pronounce[language];
        for (int part = Tale::titlePart; part <= tale.partCount(); ++part) {
            const auto& words = tale.part(part).text[language];
            SpokenClip clip{textData::narrationFile(tale.book, language, part - 1), part, language,
                            spokenLines(words, language, pronounce)};
            // Skips empty lines just as spokenLines does. The two counts must agree, or joined()
            // falls back to estimating the starts.
            for (const auto& line : words.lines)
                if (!line.empty())
                    clip.lineLengths.push_back(line.size());
            clips.push_back(std::move(clip));
        }
        // Questions count from 1. Choice 0 in a file name is the question itself, and its choices
        // follow from 1.
        for (int question = 1; const auto& asked : tale.quiz.questions) {
            clips.push_back({textData::quizClipFile(tale.quiz.audio, language, question, 0),
                             0,
                             language,
                             {spokenForm(asked.text[language], language, pronounce)}});
            for (int choice = 1; const auto& offered : asked.choices)
                clips.push_back({textData::quizClipFile(tale.quiz.audio, language, question, choice++),
                                 0,
                                 language,
                                 {spokenForm(offered[language], language, pronounce)}});
            ++question;
        }
    }
    return clips;
}

// The key holds the edition, the line lengths and each piece's language and words, but not the
// clip's file or part, so equal content shares one recording. Line lengths belong in it because
// the kept times depend on them. The interlude, voice settings and loudness are absent: changing
// those needs a higher edition.
fs::path Recordings::keptFile(const SpokenClip& clip) const {
    auto key = fmt::format("{} {}", recordingEdition, fmt::join(clip.lineLengths, " "));
    for (const auto& piece : clip.pieces)
        key += fmt::format("\n{} {}", code(piece.language), piece.text);
    return folder_ / fmt::format("{:016x}.mp3", std::hash<std::string>{}(key));
}

std::vector<Recording> Recordings::of(const std::vector<SpokenClip>& clips) const {
    const auto timesFile = [this](const SpokenClip& clip) {
        return fs::path(keptFile(clip)).replace_extension(".lines");
    };
    std::vector<Recording> recordings(clips.size());
    std::vector<std::size_t> unsaid;
    // Both files must exist; an MP3 without its times is made again.
    for (std::size_t index = 0; index < clips.size(); ++index)
        if (!fs::exists(keptFile(clips[index])) || !fs::exists(timesFile(clips[index])))
            unsaid.push_back(index);
    // unsaid was filled in ascending order, which the binary search relies on. Each job writes
    // just its own slot of recordings, so no lock is needed.
    inParallel(clips.size(), [&](std::size_t index) {
        if (!std::ranges::binary_search(unsaid, index))
            recordings[index] =
                recordingOf(readWhole(keptFile(clips[index])), timesOf(readWhole(timesFile(clips[index]))));
    });

    // The same words may stand in several places, the choices of a quiz above all.
    std::vector<Speech> speeches;
    for (const auto index : unsaid)
        for (const auto& piece : clips[index].pieces)
            if (!piece.text.empty() && std::ranges::find(speeches, piece) == speeches.end())
                speeches.push_back(piece);
    // One batch for all missing clips lets speak() divide the sentences among its processes. Its
    // results stand in the order of speeches, which the lookup below uses.
    const auto said = speak(speeches);

    inParallel(unsaid.size(), [&](std::size_t at) {
        const auto& clip = clips[unsaid[at]];
        std::vector<const Clip*> pieces;
        for (const auto& piece : clip.pieces)
            pieces.push_back(
                piece.text.empty()
                    ? nullptr
                    : &said[static_cast<std::size_t>(std::ranges::find(speeches, piece) - speeches.begin())]);
        auto [sound, times] = joined(clip, pieces);
        const auto mp3 = encodeMp3(sound);
        writeWhole(keptFile(clip), mp3);
        writeWhole(timesFile(clip), timesText(times));
        recordings[unsaid[at]] = recordingOf(mp3, std::move(times));
    });
    return recordings;
}

} // namespace press
