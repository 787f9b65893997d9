// The reader's playback: which part plays, the picture clock, repeat mode, and the choice of a part by finger.
#pragma once

#include "engine/display/image.h"
#include "textData/book_text.h"
#include "tolvankBase/services/shared_context.h"

#include <deque>

namespace app {

using namespace tolvank;

/// Which play button shows.
enum class PlayState { play, pause, toStart };
enum class ScreenMode { study, full };
enum class Way { left, right };

/// Narration goes through the sequencer, which keeps `autoPlayBox_now` and `autoPlayBox_order`; the rest of the play
/// state lives here. Its timers are in `timerStash`, so that none outlives the page.
class Playback {
public:
    static constexpr Frame small{640, 267, 801, 534};
    static constexpr Frame big{640, 371, 1104, 737};

    Playback(SharedContext& context, int book, textData::BookText text);
    Playback(const Playback&) = delete;

    /// Shows the intro picture in the study frame, and starts the picture clock and its part-change poll.
    void startPictures(const Ref<Group>& images_G, const Ref<Group>& images_2_G);

    int partCount() const { return text_.partCount(); }
    int now() const { return SB.autoPlayBox_now; }
    const textData::BookText& text() const { return text_; }

    PlayState pause = PlayState::play;
    /// False while a finger is on the picture box: nothing may start narration then.
    bool say = true;
    bool repeat = false;
    ScreenMode screen_mode = ScreenMode::study;
    int images_num = 1;
    /// The part being repeated.
    std::optional<int> hasRepeat;
    /// Told when repeat mode begins (true) or ends (false).
    std::function<void(bool)> repeatChanged;

    void naration_play();
    void naration_reset() { SB.autoPlay_reset_timer(); }
    /// Stops narration for good: the end of a mode switch or the closing of the language strip may still be due while
    /// the page is being left, and must not start the part again under the closing curtain.
    void leave();
    void study_resume();
    void study_pause();
    void video_hold();
    void playTurn_navi(Way way);

    void contBox_began();
    /// `fraction` is how far across the picture box the finger is, from 0 at its left edge to 1 at its right.
    void contBox_move(float fraction);
    /// As resuming does: the part under the finger starts from its beginning.
    void contBox_act();

    void play_repeat_began() { video_hold(); }
    void play_repeat_cont();
    void play_repeat_on();
    void play_repeat_off() { repeat_cancel(); }
    void repeat_cancel();

    void play_toStart();

    /// The start of a switch of the screen mode; `modeSwitched` is its end.
    void modeSwitchStart();
    void study_start() { modeSwitched(ScreenMode::study); }
    void full_start() { modeSwitched(ScreenMode::full); }

    /// Run by the watcher, after the controls have seen the part.
    void endCheck();

private:
    void runPictureClock() { context_.timerStash.resume("images_runID"); }
    void pausePictureClock() { context_.timerStash.pause("images_runID"); }
    void modeSwitched(ScreenMode mode);
    void repeatIn();

    void images_sinc();
    void images_run();
    File pictureFile(int picture) const;
    void showPicture(int picture);
    void readAhead(int picture) const;

    SharedContext& context_;
    SoundBasket& SB = context_.SB;
    const int book_;
    const textData::BookText text_;
    Ref<Group> images_G;
    Ref<Group> images_2_G;
    Ref<Group> choose_images_G; // Where the next pictures go.
    std::optional<int> lastSincSecond_;
    bool left_ = false;
    struct ShownPicture {
        Ref<Image> image;
        Timer removal;
        Timer covering;
    };

    void coverOlder(const Ref<Image>& image);

    std::deque<ShownPicture> shown_;
};

} // namespace app
