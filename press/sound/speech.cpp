/*
 * Prepares a tale's words for the voices and runs the voices as outside programs. Text is
 * composed, given the tale's pronunciations and stripped of marks; speak() then sends English to
 * festival in batches and the other languages to espeak-ng one sentence at a time. Both write WAV
 * files into a work folder, which are read back and brought to one loudness with fixed silence
 * around them. A program that fails or leaves no file ends in a Fault.
 */
#include "press/sound/speech.h"

#include "press/base/disk.h"
#include "press/base/fault.h"
#include "press/base/parallel.h"
#include "press/base/program.h"
#include "press/base/text.h"

#include <fmt/format.h>

#include <algorithm>

namespace press {

namespace fs = std::filesystem;

namespace {

// A root mean square, as loudnessOf measures it, not a peak.
constexpr float speechLoudness = 0.1f;
constexpr auto lead = 80ms;
constexpr auto tail = 120ms;

const Program festival{"festival", "festival"};
const Program espeak{"espeak-ng", "espeak-ng"};
constexpr auto englishVoice = "cmu_us_slt_arctic_hts";
constexpr auto englishVoicePackage = "festvox-us-slt-hts";
/// A festival process first spends a while on loading its voice.
constexpr std::size_t leastSentencesPerFestival = 6;

struct EspeakVoice {
    std::string_view name;
    int wordsPerMinute;
};

EspeakVoice espeakVoiceOf(Language language) {
    switch (language) {
    case Language::ko: return {"ko", 140};
    case Language::vi: return {"vi", 120};
    case Language::ch: return {"cmn-latn-pinyin", 140}; // The voice "cmn" reads Chinese as English.
    case Language::en: break;
    }
    // English breaks out of the switch to here, since speak() gives it to festival.
    throw Fault("English is not spoken by espeak-ng");
}

// Walks the text once and takes the longest entry that matches at each position. What it puts in
// is not searched again, so one replacement cannot trigger another. Matching is by bytes and
// ignores word boundaries: an entry for "cat" also acts inside "category" unless a longer one fits
// there.
std::string applied(const std::string& text, const std::vector<Pronunciation>& pronounce) {
    std::string result;
    for (std::size_t at = 0; at < text.size();) {
        const Pronunciation* longest = nullptr;
        // An empty written form would match everywhere without moving forward, and the loop would
        // never end.
        for (const auto& word : pronounce)
            if (!word.written.empty() && text.compare(at, word.written.size(), word.written) == 0 &&
                (!longest || word.written.size() > longest->written.size()))
                longest = &word;
        if (longest) {
            result += longest->spoken;
            at += longest->written.size();
        } else {
            // A single byte is copied; the bytes of a longer UTF-8 character follow in later
            // rounds.
            result += text[at++];
        }
    }
    return result;
}

/// The English voice reads Latin-1 at best: typographic marks become plain ones, and double quotes go.
std::string plainForFestival(std::string text) {
    for (const auto& [from, to] : {std::pair{"“", ""},
                                   {"”", ""},
                                   {"\"", ""},
                                   {"‘", "'"},
                                   {"’", "'"},
                                   {"…", "..."},
                                   {"—", ", "},
                                   {"–", ", "},
                                   {"\\", " "}})
        text = replaced(std::move(text), from, to);
    // Comes after the replacements, or a curly apostrophe would vanish instead of turning plain.
    // Whatever is still outside ASCII is dropped: "café" is left as "caf". The cast matters where
    // char is signed, as no byte would then reach 0x80.
    std::erase_if(text, [](char byte) { return static_cast<unsigned char>(byte) >= 0x80; });
    return text;
}

// Text of blanks alone becomes empty, which speak() answers with silence.
std::string trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(" \t");
    return first == text.npos ? "" : text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// The order matters. Trimming first removes the voice's own silence, so that every clip has the
// same pause at each end; fading must precede the tail, or it would act on silence alone. The
// added zeros also let the narration find where speech starts and stops.
Clip finished(Clip clip) {
    trim(clip);
    setLoudness(clip, speechLoudness);
    fadeOut(clip, 20ms);
    Clip ready{.rate = clip.rate};
    ready.appendSilence(lead);
    ready.append(clip);
    ready.appendSilence(tail);
    return ready;
}

Clip heard(const fs::path& file, const std::string& text) {
    // The program may report success and still write nothing, so the file itself is checked.
    if (!fs::exists(file))
        throw Fault(fmt::format("the voice made no sound of \"{}\"", text));
    return finished(decodeSound(readWhole(file)));
}

std::string schemeString(const std::string& text) {
    // Backslashes are doubled first; the other way round, those added before the quotes would be
    // doubled too.
    return '"' + replaced(replaced(text, "\\", "\\\\"), "\"", "\\\"") + '"';
}

/// One festival process says these sentences.
std::vector<Clip> festivalSays(const std::vector<std::string>& sentences) {
    const WorkFolder folder;
    std::string script = fmt::format("(voice_{})\n", englishVoice);
    // Each sentence is saved under its index, which is how the clips are matched to the sentences
    // afterwards.
    for (std::size_t index = 0; index < sentences.size(); ++index)
        script +=
            fmt::format("(utt.save.wave (utt.synth (Utterance Text {})) {} 'riff)\n", schemeString(sentences[index]),
                        schemeString((folder / fmt::format("{}.wav", index)).string()));
    writeWhole(folder / "say.scm", script);
    const auto done = run(festival, {"--batch", (folder / "say.scm").string()});
    // Looked for ahead of the exit status, so that a missing voice is reported with the package
    // that brings it.
    if (done.output.find("unbound variable") != std::string::npos &&
        done.output.find(fmt::format("voice_{}", englishVoice)) != std::string::npos)
        throw Fault(fmt::format("festival's voice {} is missing: it comes with the Debian package {}", englishVoice,
                                englishVoicePackage));
    if (done.status != 0)
        throw Fault("festival failed: " + done.output);
    std::vector<Clip> clips;
    for (std::size_t index = 0; index < sentences.size(); ++index)
        clips.push_back(heard(folder / fmt::format("{}.wav", index), sentences[index]));
    return clips;
}

Clip espeakSays(const Speech& speech) {
    const WorkFolder folder;
    const auto voice = espeakVoiceOf(speech.language);
    // The words go in through a file, so a sentence that starts with a dash is not taken for an
    // option.
    writeWhole(folder / "say.txt", speech.text);
    const auto done = run(espeak, {"-v", std::string(voice.name), "-s", std::to_string(voice.wordsPerMinute), "-f",
                                   (folder / "say.txt").string(), "-w", (folder / "say.wav").string()});
    if (done.status != 0)
        throw Fault(fmt::format("espeak-ng failed for the voice {}: {}", voice.name, done.output));
    return heard(folder / "say.wav", speech.text);
}

} // namespace

Speech spokenForm(const Wording& words, Language language, const std::vector<Pronunciation>& pronounce) {
    // Chinese is written without spaces between words, so its lines are joined directly.
    auto text = words.say.value_or(fmt::to_string(fmt::join(words.lines, language == Language::ch ? "" : " ")));
    // Pronunciations are applied to composed text and before any marks go, so their written forms
    // may contain a tilde or typographic quotes.
    text = replaced(applied(composed(text), pronounce), "~", "");
    if (language == Language::en)
        text = plainForFestival(std::move(text));
    return {language, trimmed(text)};
}

std::vector<Speech> spokenLines(const Wording& words, Language language, const std::vector<Pronunciation>& pronounce) {
    if (words.say)
        return {spokenForm(words, language, pronounce)};
    std::vector<Speech> spoken;
    // A line that loses all its text on the way still yields a speech, an empty one, so the
    // speeches stay in step with the lines that are not empty.
    for (const auto& line : words.lines)
        if (!line.empty())
            spoken.push_back(spokenForm({.lines = {line}}, language, pronounce));
    return spoken;
}

std::vector<Clip> speak(const std::vector<Speech>& speeches) {
    std::vector<Clip> clips(speeches.size());
    std::vector<std::size_t> english;
    std::vector<std::size_t> others;
    for (std::size_t index = 0; index < speeches.size(); ++index) {
        // 200 ms of silence, at a clip's default rate.
        if (speeches[index].text.empty())
            clips[index].appendSilence(lead + tail);
        else
            (speeches[index].language == Language::en ? english : others).push_back(index);
    }

    // Each job is one process: a share of the English sentences, or one sentence in another voice.
    const auto festivals =
        std::clamp(english.size() / leastSentencesPerFestival, english.empty() ? 0 : std::size_t{1}, coreCount());
    // Twenty English sentences on eight cores make three festival processes, 20 / 6 rounded down;
    // three sentences still get one, and none get none. Jobs numbered from festivals upwards are
    // the other languages. Each index belongs to one job, so the jobs fill clips without a lock.
    inParallel(festivals + others.size(), [&](std::size_t job) {
        if (job >= festivals) {
            const auto index = others[job - festivals];
            clips[index] = espeakSays(speeches[index]);
            return;
        }
        std::vector<std::size_t> share;
        // Deals the sentences out in turn: with three processes, job 1 takes 1, 4, 7 and so on,
        // which keeps the shares within one sentence of each other.
        for (auto at = job; at < english.size(); at += festivals)
            share.push_back(english[at]);
        std::vector<std::string> sentences;
        for (const auto index : share)
            sentences.push_back(speeches[index].text);
        auto said = festivalSays(sentences);
        for (std::size_t at = 0; at < share.size(); ++at)
            clips[share[at]] = std::move(said[at]);
    });
    return clips;
}

} // namespace press
