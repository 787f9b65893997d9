/*
 * Plays numbered clips on one channel and times what follows by their length. A run goes round in
 * `step`, which plays the part at the order, moves the order on and schedules itself, until the
 * order passes the last part and `finish` tells the host. Quiz speech is a run of one part. Tapped
 * lines bypass `step` but share `play` and the single timer `pending_`, so a new clip of either
 * kind displaces whatever was waiting.
 */
#include "tolvankBase/services/soundBasket.h"

#include "engine/engine.h"
#include "textData/file_names.h"
#include "tolvankBase/services/library.h"
#include "tolvankBase/services/picture_book.h"
#include "tolvankBase/services/settings.h"

namespace tolvank {

namespace {

constexpr auto missingClipLength = 2000ms;
constexpr int titlePart = 2;

long tickOf(const Scheduler& scheduler) {
    return scheduler.now() / 10ms;
}

/// On a copy, since the action may replace itself.
void runIfSet(std::function<void()> action) { // NOLINT(performance-unnecessary-value-param)
    if (action)
        action();
}

} // namespace

SoundBasket::SoundBasket(Engine& engine, Settings& settings, const Library& library, PictureBook& book)
    : engine_(engine), settings_(settings), library_(library), book_(book),
      lastTapTick_(tickOf(engine.scheduler) - basket_pastTimeLimit - 1) {}

void SoundBasket::autoPlay_part(PartRange range) {
    autoPlayBox_order = range.startPoint;
    step({range.endPoint});
}

void SoundBasket::autoPlayBox(int all_texts) {
    step({.lastPart = all_texts, .readsPage = true});
}

void SoundBasket::autoPlayBox_reset() const {
    runIfSet(book_.comeAlongAct);
}

void SoundBasket::autoPlay_reset_timer() {
    pending_.cancel();
    engine_.mixer.stop(speak_channel);
}

void SoundBasket::rewind() {
    autoPlay_reset_timer();
    autoPlayBox_order = 1;
}

void SoundBasket::step(Run run, const QuizClip& quizClip) {
    if (autoPlayBox_order > run.lastPart)
        return finish(run);
    autoPlayBox_now = autoPlayBox_order;
    // Has to come before the timer is set: `play` cancels `pending_` and sets the `length_` used
    // in the delay. A clip of 3500 ms brings the next step after 4500 ms.
    play(clipOf(autoPlayBox_now, quizClip));
    pending_ = engine_.scheduler.after(length_ + autoPlay_gap, [this, run] { step(run); });
    // Parts 1 to 2 take three steps, the third finding 3 beyond 2. While the order is held, the
    // run does not end by itself.
    if (!autoPlayBox_repeat)
        ++autoPlayBox_order;
}

void SoundBasket::finish(Run run) {
    if (run.readsPage)
        engine_.log("autoPlayBox is finished");
    else
        engine_.log("autoPlayBox is finished.........\t{}\t{}", autoPlayBox_order, run.lastPart);
    // The host hears of the end before the page turns, and the reading style is looked up only
    // afterwards, so a change made by the host's action counts.
    autoPlayBox_reset();
    if (run.readsPage && book_.readStyle == ReadStyle::automatic)
        runIfSet(book_.curPage == book_.allPage - 1 ? book_.ui.close_cont : book_.autoTurn);
}

void SoundBasket::quizTitleSay() {
    say([this](Language voice) { return storyClip(voice, titlePart); });
}

void SoundBasket::quizChooseSay(int quizNow, int quizChooseNum) {
    const auto& audioCode = library_.quiz.audioCode(library_.current.book_check());
    // Capturing by reference is enough, as `step` calls this before it returns and does not pass
    // it on to the timer.
    say([&](Language voice) { return textData::quizClipFile(audioCode, voice, quizNow, quizChooseNum); });
}

void SoundBasket::say(const QuizClip& quizClip) {
    autoPlayBox_order = titlePart;
    step({titlePart}, quizClip);
}

void SoundBasket::autoPlay_part_anotherSound_play(PartRange range, int anotherSound, std::optional<Language> lanPoint) {
    extraClips_ = {anotherSound, lanPoint};
    autoPlay_part(range);
}

void SoundBasket::autoPlay_part_anotherSound_stop() {
    extraClips_.reset();
    autoPlay_reset_timer();
}

void SoundBasket::sound_basket_use(int num, std::function<void()> hold_texts) {
    const File ownClip = fmt::format("effect/{}/p{}_{}_{}.mp3", book_.getNowPath, book_.getNowPage, code(voice()), num);
    const auto clip = commonSounds ? commonSound(num, Folder::resources) : ownClip;
    // A tap without a clip leaves before anything changes: it stops no sound and does not count as
    // the last tap.
    if (!clip)
        return engine_.log("sound_basket_use : it has no sound.");
    // Refused taps do not move `lastTapTick_`, so they do not lengthen the wait. After a line at 0
    // ms, a tap at 300 ms is refused and one at 500 ms is accepted.
    if (basket_pastTime() < basket_pastTimeLimit)
        return engine_.log("basket_pastTime is not enough");
    lastTapTick_ = tickOf(engine_.scheduler);
    play(clip);
    // Any clip or stop that comes first cancels this timer, and `hold_texts` is then not run.
    pending_ = engine_.scheduler.after(length_, [hold = std::move(hold_texts)] { runIfSet(hold); });
}

long SoundBasket::basket_pastTime() const {
    return tickOf(engine_.scheduler) - lastTapTick_;
}

/// Read afresh every time, so that a new language is heard from the next clip on.
Language SoundBasket::voice() {
    return settings_.read(serviceIdentity).voice;
}

// The first source that applies wins: the extra set, the page's own clips, the quiz, then the
// story. A gap in the page's clips gives none and does not fall through to the story.
std::optional<File> SoundBasket::clipOf(int part, const QuizClip& quizClip) {
    const auto spoken = voice();
    if (extraClips_)
        return File{fmt::format("effect/{}/p{}_{}_{}.mp3", book_.getNowPath, extraClips_->set,
                                code(extraClips_->language.value_or(spoken)), part),
                    Folder::documents};
    if (commonSounds)
        return commonSound(part, Folder::documents);
    if (quizClip)
        return File{quizClip(spoken), Folder::documents};
    if (part == 1)
        return File{textData::introClipFile};
    return File{storyClip(spoken, part), Folder::documents};
}

std::optional<File> SoundBasket::commonSound(int number, Folder folder) const {
    if (number < 1 || number > std::ssize(*commonSounds) || (*commonSounds)[number - 1].empty())
        return std::nullopt;
    return File{(*commonSounds)[number - 1], folder};
}

std::string SoundBasket::storyClip(Language voice, int part) const {
    // Part 1 is the common introduction, so the book's own narration is numbered from part 2: part
    // 2 asks for number 1.
    return textData::narrationFile(library_.current.book_check(), voice, part - 1);
}

void SoundBasket::play(const std::optional<File>& clip) {
    if (!clip)
        engine_.log("commonSounds has no clip for part {}", autoPlayBox_now);
    const auto sound = clip ? engine_.mixer.loadStream(*clip) : std::nullopt;
    length_ = sound ? sound->length() : missingClipLength;
    // Runs even when nothing could be loaded, so the earlier clip falls silent and its follow-up
    // is dropped.
    autoPlay_reset_timer();
    if (sound)
        engine_.mixer.play(*sound, {.channel = speak_channel});
}

} // namespace tolvank
