#include "press/sound/narration.h"

#include "press/base/disk.h"
#include "press/base/parallel.h"
#include "press/sound/tunes.h"
#include "textData/file_names.h"

#include <fmt/core.h>

#include <algorithm>
#include <functional>

namespace press {

namespace fs = std::filesystem;

namespace {

/// Goes up whenever the voices or what is done to their sound change, so that every clip is made anew.
constexpr int recordingEdition = 1;

Recording recordingOf(std::string mp3) {
    const auto length = decodeSound(mp3).length();
    return {std::move(mp3), length};
}

} // namespace

std::vector<SpokenClip> spokenClipsOf(const Tale& tale) {
    std::vector<SpokenClip> clips;
    for (const auto language : languages) {
        const auto& pronounce = tale.pronounce[language];
        for (int part = Tale::titlePart; part <= tale.partCount(); ++part)
            clips.push_back({textData::narrationFile(tale.book, language, part - 1), part,
                             spokenForm(tale.part(part).text[language], language, pronounce)});
        for (int question = 1; const auto& asked : tale.quiz.questions) {
            clips.push_back({textData::quizClipFile(tale.quiz.audio, language, question, 0), 0,
                             spokenForm(asked.text[language], language, pronounce)});
            for (int choice = 1; const auto& offered : asked.choices)
                clips.push_back({textData::quizClipFile(tale.quiz.audio, language, question, choice++), 0,
                                 spokenForm(offered[language], language, pronounce)});
            ++question;
        }
    }
    return clips;
}

fs::path Recordings::keptFile(const Speech& speech) const {
    const auto key = fmt::format("{} {} {}", recordingEdition, code(speech.language), speech.text);
    return folder_ / fmt::format("{:016x}.mp3", std::hash<std::string>{}(key));
}

std::vector<Recording> Recordings::of(const std::vector<SpokenClip>& clips) const {
    std::vector<Recording> recordings(clips.size());
    std::vector<std::size_t> unsaid;
    for (std::size_t index = 0; index < clips.size(); ++index)
        if (!fs::exists(keptFile(clips[index].speech)))
            unsaid.push_back(index);
    inParallel(clips.size(), [&](std::size_t index) {
        if (!std::ranges::binary_search(unsaid, index))
            recordings[index] = recordingOf(readWhole(keptFile(clips[index].speech)));
    });

    // The same words may stand in several places, the choices of a quiz above all.
    std::vector<Speech> speeches;
    std::vector<std::size_t> speechOf;
    for (const auto index : unsaid) {
        const auto& speech = clips[index].speech;
        const auto found = std::ranges::find(speeches, speech);
        speechOf.push_back(static_cast<std::size_t>(found - speeches.begin()));
        if (found == speeches.end())
            speeches.push_back(speech);
    }
    const auto said = speak(speeches);

    inParallel(unsaid.size(), [&](std::size_t at) {
        const auto& clip = clips[unsaid[at]];
        const auto mp3 = encodeMp3(clip.speech.text.empty() ? play(interlude()) : said[speechOf[at]]);
        writeWhole(keptFile(clip.speech), mp3);
        recordings[unsaid[at]] = recordingOf(mp3);
    });
    return recordings;
}

} // namespace press
