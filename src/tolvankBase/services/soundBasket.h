// The narration sequencer: plays a book's parts one after another, quiz speech, and the clips of tapped lines.
#pragma once

#include "engine/audio/mixer.h"
#include "engine/time/scheduler.h"
#include "tolvankBase/services/design.h"

namespace engine {
class Engine;
}

namespace tolvank {

class Settings;
struct Library;
struct PictureBook;

inline constexpr int speak_channel = 15;
inline constexpr int rec_channel = 16;

/// Parts are counted from 1, and both ends are included.
struct PartRange {
    int startPoint;
    int endPoint;
};

/// Each clip is timed by its length; one that cannot be read is logged and counts as 2 s of silence. Nothing here
/// belongs to a page, so every screen stops the narration itself before it leaves.
class SoundBasket {
public:
    static constexpr auto autoPlay_gap = 1000ms;
    static constexpr int basket_pastTimeLimit = 50;

    SoundBasket(Engine& engine, Settings& settings, const Library& library, PictureBook& book);

    int autoPlayBox_order = 1;       ///< The part that the next step plays.
    int autoPlayBox_now = 1;         ///< The part being played.
    bool autoPlayBox_repeat = false; ///< Holds the order where it is.
    /// A picture-book page's clips, by part or line from the first. They take the place of the story's.
    std::optional<std::vector<std::string>> commonSounds;

    /// Starts a run in place of any other. An empty range only sets the order.
    void autoPlay_part(PartRange range);
    /// One step of a run through a picture-book page's lines, from the order on. In automatic reading its end turns the
    /// page.
    void autoPlayBox(int all_texts);
    /// Tells the book's host that a run has ended.
    void autoPlayBox_reset() const;
    /// Stops the clip and what was to follow it, but leaves the order and the part as they are.
    void autoPlay_reset_timer();
    /// Stops, and makes part 1 the next.
    void rewind();

    /// The length of the clip that was loaded last.
    Milliseconds sound_basket_length() const { return length_; }

    // Each speaks one clip of the current book's quiz. Questions and choices are counted from 1.
    void quizTitleSay();
    void quizQuestionSay(int quizNow) { quizChooseSay(quizNow, 0); }
    void quizChooseSay(int quizNow, int quizChooseNum);

    /// Until it is stopped, every part plays its clip of that extra set; in `voice`, if no language is given.
    void autoPlay_part_anotherSound_play(PartRange range, int anotherSound, std::optional<Language> lanPoint = {});
    void autoPlay_part_anotherSound_stop();
    bool callAnotherSound() const { return extraClips_.has_value(); }

    /// Says a tapped line, unless the last was too recent. `hold_texts` runs when the clip is over, even if the page
    /// has gone by then.
    void sound_basket_use(int num, std::function<void()> hold_texts);
    /// Ticks of 10 ms since a tapped line was last said.
    long basket_pastTime() const;

private:
    using QuizClip = std::function<std::string(Language voice)>;

    struct Run {
        int lastPart;
        bool readsPage = false;
    };

    struct ExtraClips {
        int set;
        std::optional<Language> language;
    };

    void step(Run run, const QuizClip& quizClip = {});
    void finish(Run run);
    void say(const QuizClip& quizClip);
    Language voice();
    std::optional<File> clipOf(int part, const QuizClip& quizClip);
    std::optional<File> commonSound(int number, Folder folder) const;
    std::string storyClip(Language voice, int part) const;
    void play(const std::optional<File>& clip);

    Engine& engine_;
    Settings& settings_;
    const Library& library_;
    PictureBook& book_;
    Milliseconds length_{};
    Timer pending_; // The next step, or the end of a tapped line.
    std::optional<ExtraClips> extraClips_;
    long lastTapTick_;
};

} // namespace tolvank
