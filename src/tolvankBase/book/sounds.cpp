/*
 * Loads a page's sounds into the shared stash, lines them up in a numbered play list and plays
 * them by number. `prepareSounds` has to run before `fillSound`, because each play-list entry
 * copies its stashed sound, loaded or not. `makeSound` checks the number and starts a timer, and
 * `play` does the rest when the timer fires. Stash, play list and mute switches live in the shared
 * context; only the current music kind is kept here.
 */
#include "tolvankBase/book/sounds.h"

namespace tolvank {

void Sounds::prepareSounds(const SoundDescription& description, int page) {
    auto& stash = context_.audioStash.audioStashIn;
    // Words do not advance the channel, so the first effect shares channel 2 with them. Two words
    // and three effects give stash positions 1 to 5 the channels 2, 2, 2, 3, 4, and the `etcSound`
    // files go on from 5.
    int nextChannel = 2;
    for (int word = 1; word <= description.howManyWords; ++word)
        stash.push_back(
            {.path = fmt::format("effect/b{}_w{}.mp3", description.thisBook, word), .streamed = true, .channel = 2});
    for (int effect = 1; effect <= description.howManyCommonEffect; ++effect)
        stash.push_back(
            {.path = fmt::format("effect/b{}_e{}.mp3", description.thisBook, effect), .channel = nextChannel++});
    for (const auto& name : description.etcSound)
        stash.push_back({.path = fmt::format("effect/{}{}.mp3", description.bookGap, name), .channel = nextChannel++});
    const auto& mixer = context_.engine.mixer;
    for (auto& stashed : stash)
        stashed.sound = stashed.streamed ? mixer.loadStream(stashed.path) : mixer.loadSound(stashed.path);
    setMusic(page >= 1 && page <= 3 ? std::optional{MusicKind::main} : std::nullopt);
}

void Sounds::setMusic(std::optional<MusicKind> kind) {
    // An equal kind returns before the stop, which is what lets the music run on from page to
    // page.
    if (kind == backgroundColor_)
        return;
    auto& mixer = context_.engine.mixer;
    const auto& stash = context_.audioStash;
    context_.log("backgroundColor : {}", kind ? "main" : "none");
    mixer.stop(musicChannel);
    backgroundColor_ = kind;
    if (!kind)
        return;
    const auto music = mixer.loadStream(File{"effect/backgroundMusic_main.mp3"});
    // Background music has a switch of its own, apart from `allSound`. When it is off the music
    // still starts, at volume 0.
    mixer.setVolume(musicChannel, stash.allSound_background == SoundSwitch::play ? stash.backgroundVolume : 0.f);
    if (music)
        mixer.play(*music, {.channel = musicChannel, .loops = PlayOptions::forever, .fadeIn = 500ms});
}

void Sounds::fillSound(const std::vector<PlayListEntry>& entries) {
    const auto& stash = context_.audioStash.audioStashIn;
    auto& list = context_.audioStash.soundAll.entries;
    for (const auto& entry : entries) {
        const int number = static_cast<int>(list.size()) + 1;
        const bool known = entry.stashPosition >= 1 && entry.stashPosition <= std::ssize(stash);
        if (!known)
            context_.log("fillSound : entry {} names stash position {}, which is not there", number,
                         entry.stashPosition);
        // An unknown position still takes a place, with an empty stashed sound, so the entries
        // after it keep their numbers.
        list.push_back({known ? stash[entry.stashPosition - 1] : StashedSound{}, entry.owner});
        if (!entry.owner)
            continue;
        // An owner named by entries 2, 5 and 7 gets `soundNum` 2, then `soundNum_2` 5, which 7
        // overwrites.
        if (auto* numbers = entry.owner->attached<SoundNumbers>()) {
            numbers->soundNum_2 = number;
            context_.log("make second soundNum_{}", number);
        } else {
            entry.owner->attach<SoundNumbers>().soundNum = number;
        }
    }
}

bool Sounds::makeSound(int n, Milliseconds delay) {
    const auto& list = context_.audioStash.soundAll.entries;
    if (list.empty()) {
        context_.log("sound is not ready yet");
        return true;
    }
    if (n < 1 || n > std::ssize(list)) {
        context_.log("makeSound : there is no sound {}", n);
        return true;
    }
    if (!list[n - 1].stashed.sound) {
        context_.log("this item has no sound");
        return true;
    }
    // The callback holds `this`, so this object must outlive the timer. It carries the number
    // rather than the entry, and `play` looks the entry up again when the delay is over.
    context_.timerStash.after(fmt::format("callSound_{}ID", n), delay, [this, n] { play(n); });
    return false;
}

void Sounds::play(int n) {
    auto& soundAll = context_.audioStash.soundAll;
    // The list may have been emptied during the delay. The lower bound was checked in `makeSound`.
    if (n > std::ssize(soundAll.entries))
        return;
    const auto& stashed = soundAll.entries[n - 1].stashed;
    auto& mixer = context_.engine.mixer;
    // Sounds that share a channel cut each other off: effect 1 ends a word that is still playing.
    mixer.stop(stashed.channel);
    mixer.setVolume(stashed.channel, context_.audioStash.allSound == SoundSwitch::mute ? 0.f : stashed.volume);
    const auto duration = soundAll.duration.find(n);
    mixer.play(*stashed.sound,
               {.channel = stashed.channel,
                .duration = duration != soundAll.duration.end() ? std::optional{duration->second} : std::nullopt});
    // The seek addresses the channel, not the sound, so it comes after `play` has put the sound
    // there.
    if (const auto seek = soundAll.seek.find(n); seek != soundAll.seek.end()) {
        context_.log("sounds : {}", seek->second.count());
        mixer.seek(stashed.channel, seek->second);
    }
}

void Sounds::contAllSound() {
    auto& allSound = context_.audioStash.allSound;
    auto& mixer = context_.engine.mixer;
    if (allSound == SoundSwitch::play) {
        mixer.pauseAll();
        allSound = SoundSwitch::mute;
    } else {
        mixer.resumeAll();
        allSound = SoundSwitch::play;
    }
}

} // namespace tolvank
