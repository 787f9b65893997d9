// The sounds of one picture book: its page's stash and play list, its background music, and the switch for all sound.
#pragma once

#include "tolvankBase/services/shared_context.h"

namespace tolvank {

/// The files of a book's sounds, in the resource folder.
struct SoundDescription {
    std::string thisBook;        ///< In the names "effect/b" + `thisBook` + "_w1.mp3" and "_e1.mp3".
    int howManyWords = 0;        ///< Streamed, all on channel 2.
    int howManyCommonEffect = 0; ///< Loaded whole, on channels 2, 3, ...
    /// Loaded whole, each "effect/" + `bookGap` + name + ".mp3", on the channels after the effects.
    std::vector<std::string> etcSound;
    std::string bookGap;
};

/// One entry of the page's play list.
struct PlayListEntry {
    int stashPosition = 1; ///< From 1.
    Ref<> owner;           ///< The object that the sound belongs to, if any.
};

/// Put on an object that a play-list entry names: the page finds the object's sound by it.
struct SoundNumbers {
    int soundNum = 0;              ///< The first entry that names it.
    std::optional<int> soundNum_2; ///< The last later one.
};

enum class MusicKind { main };

/// Made once for the book and kept while it shows, since the background music runs on from page to page. The stash
/// and the play list are the page's: the page frame empties them when the page hides. Background music plays on
/// channel 1; a book without word recordings plays stash sound p on channel p + 1.
class Sounds {
public:
    static constexpr int musicChannel = 1;

    explicit Sounds(SharedContext& context) : context_(context) {}

    /// Expects the empty stash that a page hide leaves. Loads every sound, then starts the music on pages 1 to 3 and
    /// stops it on any other; it runs on unbroken while pages keep to the same kind.
    void prepareSounds(const SoundDescription& description, int page);
    /// Fills the play list from entry 1, and numbers the objects that it names.
    void fillSound(const std::vector<PlayListEntry>& entries);
    /// Plays that entry of the play list after the delay, from its `seek` and for its `duration` when set. True when
    /// it refuses, with a log line: before `fillSound`, for an entry beyond the list or one without a sound.
    bool makeSound(int n, Milliseconds delay = 0ms);
    /// Pauses every channel, or resumes them all.
    void contAllSound();

    std::optional<MusicKind> backgroundColor() const { return backgroundColor_; }

private:
    void play(int n);
    void setMusic(std::optional<MusicKind> kind);

    SharedContext& context_;
    std::optional<MusicKind> backgroundColor_;
};

} // namespace tolvank
