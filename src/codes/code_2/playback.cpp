/*
 * Decides which part is narrated and which picture goes with it. The sequencer's current part is
 * the reference: a 10 ms poll sets the picture number to the part's starting second whenever that
 * second changes, and a 1000 ms clock counts on from there, one picture a second. Holding, pausing
 * and repeating work by resetting the sequencer and stopping or resuming the clock, while the poll
 * keeps running. To start from a given part, set `autoPlayBox_order` before calling
 * `naration_play`.
 */
#include "codes/code_2/playback.h"

#include "engine/display/image.h"
#include "textData/file_names.h"

#include <cmath>

namespace app {

namespace {

/// A picture removes itself this long after it came, so that a frame holds at most about nine.
constexpr auto pictureLife = 30 * 300ms;
constexpr auto fadeIn = 300ms;

} // namespace

Playback::Playback(SharedContext& context, int book, textData::BookText text)
    : context_(context), book_(book), text_(std::move(text)) {}

void Playback::startPictures(const Ref<Group>& study, const Ref<Group>& full) {
    images_G = choose_images_G = study;
    images_2_G = full;
    // Added directly and not through `showPicture`, so it has no removal timer and `coverOlder`
    // doesn't take it away.
    images_G->add<Image>(textData::introPictureFile, small);
    images_num = 1;
    context_.timerStash.every("images_runID", 1000ms, [this] { images_run(); });
    context_.timerStash.every("images_sincID", 10ms, [this] { images_sinc(); });
}

// Starts at `autoPlayBox_order` and runs to the last part. It does nothing once the page is being
// left, when the order is outside 1 to `partCount()`, or while `say` is false; `pause` then keeps
// its value.
void Playback::naration_play() {
    if (left_)
        return;
    const int order = SB.autoPlayBox_order;
    if (order < 1 || order > partCount()) {
        context_.log("no narations founded");
        if (order > partCount())
            context_.textBox_main = "ready to restart";
        return;
    }
    if (!say)
        return context_.log("say is hold");
    SB.autoPlay_part({order, partCount()});
    pause = PlayState::play;
}

void Playback::leave() {
    left_ = true;
    // Its period timer would start the part again too.
    repeat_cancel();
    naration_reset();
}

void Playback::study_resume() {
    // Must come before `naration_play`, which refuses while `say` is false. Taking the order from
    // the current part makes that part start again from its beginning.
    say = true;
    SB.autoPlayBox_order = SB.autoPlayBox_now;
    naration_play();
    runPictureClock();
}

void Playback::study_pause() {
    naration_reset();
    pausePictureClock();
    pause = PlayState::pause;
    if (repeat)
        play_repeat_off();
}

// Unlike `study_pause` it leaves `pause` alone, so the play buttons don't change while a finger is
// down.
void Playback::video_hold() {
    naration_reset();
    pausePictureClock();
}

void Playback::playTurn_navi(Way way) {
    repeat_cancel();
    // From part 5, left gives 4 and right gives 6. A result outside the book is turned down by
    // `naration_play`.
    SB.autoPlayBox_order = SB.autoPlayBox_now + (way == Way::left ? -1 : 1);
    naration_play();
    runPictureClock();
}

void Playback::contBox_began() {
    repeat_cancel();
    video_hold();
    say = false;
}

void Playback::contBox_move(float fraction) {
    const int parts = partCount();
    // With 12 parts, 0.25 gives part 3 and 1.0 gives part 12, while 0.05 gives 0 and is raised to
    // 1. `std::clamp` needs at least one part.
    const int segment = static_cast<int>(std::floor(fraction * static_cast<float>(parts)));
    SB.autoPlayBox_now = std::clamp(segment, 1, parts);
}

void Playback::contBox_act() {
    study_resume();
}

// The touch that led here has already stopped narration and the clock through `play_repeat_began`,
// so both branches have to start them again.
void Playback::play_repeat_cont() {
    if (!repeat) {
        play_repeat_on();
        if (pause == PlayState::pause)
            study_resume();
    } else {
        play_repeat_off();
        naration_play();
    }
    runPictureClock();
}

void Playback::play_repeat_on() {
    repeat = true;
    SB.autoPlayBox_repeat = true;
    if (repeatChanged)
        repeatChanged(true);
    const int part = SB.autoPlayBox_now;
    // The period is the distance to the next cue: starts at 12000 and 17500 ms give 5500. The last
    // part has no next cue, so the length of the sound is used. The lower limit of 1 ms below
    // keeps the timer from getting a zero or negative period.
    const Milliseconds period =
        part == partCount() ? SB.sound_basket_length() : text_.cueStartMs(part + 1) - text_.cueStartMs(part);
    if (!hasRepeat)
        hasRepeat = part;
    context_.timerStash.cancel("repeatInID");
    repeatIn();
    context_.timerStash.every("repeatInID", std::max(period, 1ms), [this] { repeatIn(); });
}

void Playback::repeatIn() {
    // Needs `hasRepeat` to be set; `repeat_cancel` therefore ends the timer whenever it clears the
    // value.
    SB.autoPlayBox_order = *hasRepeat;
    context_.textBox_main =
        fmt::format("repeatIn : {} / {} // {}", SB.autoPlayBox_order, SB.autoPlayBox_now, *hasRepeat);
    SB.autoPlay_part({*hasRepeat, *hasRepeat});
}

// Can be called when nothing repeats; `repeatChanged` is told only if repeat mode was really on.
void Playback::repeat_cancel() {
    const bool was = repeat;
    repeat = false;
    SB.autoPlayBox_repeat = false;
    if (was && repeatChanged)
        repeatChanged(false);
    context_.timerStash.cancel("repeatInID");
    hasRepeat.reset();
}

void Playback::play_toStart() {
    if (repeat)
        play_repeat_off();
    pause = PlayState::play;
    // A restart begins at part 2, leaving out the intro.
    SB.autoPlayBox_order = 2;
    naration_play();
    runPictureClock();
}

void Playback::modeSwitchStart() {
    // Keeps the current part as the one `modeSwitched` will start again.
    SB.autoPlayBox_order = SB.autoPlayBox_now;
    repeat_cancel();
    naration_reset();
}

void Playback::modeSwitched(ScreenMode mode) {
    screen_mode = mode;
    choose_images_G = mode == ScreenMode::study ? images_G : images_2_G;
    naration_play();
    runPictureClock();
}

void Playback::endCheck() {
    // Tests the part number, not the end of the sound, so the state changes as soon as the last
    // part becomes current.
    if (SB.autoPlayBox_now == partCount())
        pause = PlayState::toStart;
}

void Playback::images_sinc() {
    const int second = text_.startSecond(std::clamp(SB.autoPlayBox_now, 1, partCount()));
    if (second == lastSincSecond_)
        return;
    lastSincSecond_ = second;
    images_num = second;
    // One further on, because `images_run` increments before it shows.
    readAhead(images_num + 1);
}

void Playback::images_run() {
    const int part = std::clamp(SB.autoPlayBox_now, 1, partCount());
    // Waits at the starting second of the next part: if that is 17, picture 17 still shows, and 18
    // is taken back at each tick until the part changes.
    if (++images_num > text_.startSecond(part + 1)) {
        --images_num;
        return;
    }
    showPicture(images_num);
    readAhead(images_num + 1);
}

// The intro shows its own picture for as long as it lasts: an intro that starts late runs past the second of the
// book's first picture, and the archive has no picture of the book's for it.
File Playback::pictureFile(int picture) const {
    if (picture < textData::firstBookPicture || SB.autoPlayBox_now <= 1)
        return textData::introPictureFile;
    return {textData::pictureFile(book_, picture), Folder::documents};
}

void Playback::showPicture(int picture) {
    const Frame frame = choose_images_G == images_G ? small : big;
    const auto image = choose_images_G->add<Image>(pictureFile(picture), frame);
    if (!image->loaded()) {
        image->removeSelf();
        return context_.log("images is no more");
    }
    image->alpha = 0;
    context_.TBT.move(image, {{.t = fadeIn, .e = Ease::outQuad}});

    std::erase_if(shown_, [](const ShownPicture& shown) { return !shown.image; });
    auto& scheduler = context_.engine.scheduler;
    shown_.push_back({image,
                      scheduler.after(pictureLife,
                                      [image] {
                                          if (image)
                                              image->removeSelf();
                                      }),
                      scheduler.after(fadeIn, [this, image] { coverOlder(image); })});
}

/// An opaque picture that has come up hides those before it in its frame, which would go before it anyway; they are
/// let go at once, so that a frame holds two pictures and not nine.
void Playback::coverOlder(const Ref<Image>& image) {
    if (!image)
        return;
    auto& display = context_.engine.display;
    const auto bitmap = display.pictures.get(image->file(), display.pixelsFor(image->size()));
    if (!bitmap || !bitmap->opaque)
        return;
    for (ShownPicture& older : shown_) {
        // Entries are in order of arrival, so everything from this picture on is newer and stays.
        // The parent test below spares pictures in the other mode's frame.
        if (older.image == image)
            break;
        if (older.image && older.image->parent() == image->parent())
            older.image->removeSelf();
    }
}

/// Decoded and scaled on another thread, a second before it shows.
void Playback::readAhead(int picture) const {
    // The same limit as in `images_run`, so no picture is decoded that the clock wouldn't reach in
    // this part.
    if (picture > text_.startSecond(std::clamp(SB.autoPlayBox_now, 1, partCount()) + 1))
        return;
    const Frame frame = choose_images_G == images_G ? small : big;
    auto& display = context_.engine.display;
    const File file = pictureFile(picture);
    if (context_.engine.files.exists(file))
        display.pictures.readAhead(file, display.pixelsFor({frame.width, frame.height}));
}

} // namespace app
