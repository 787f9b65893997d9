/*
 * Plays parts of a page's narration clip and lights the line being heard. A touch passes from
 * say_ready through say and sayLineOf to sayStretch, which sets the clip's start and length and
 * plays it; automatic reading schedules timers that join the same path at sayLineOf.
 * check_autoPlay instead plays the clip whole. Either way playingChannel_ is set and the counters
 * go back to 0, and check_channel, on its own 10 ms timer, turns the mixer's position into the lit
 * line.
 */
#include "tolvankBase/text/textBox_2.h"

#include <algorithm>

namespace tolvank {

namespace {

constexpr Milliseconds pauseOf(Language voice) {
    return voice == Language::ko ? 1000ms : 0ms;
}

// Also the unit of safeWait_, safeTapGap_ and the book's aniTouch_holdTime_limit, so changing it
// changes those waits too.
constexpr Milliseconds tick = 10ms;
constexpr Milliseconds longPress = 500ms;

} // namespace

ReadAlongText::ReadAlongText(SharedContext& context, ReadAlongPage page) : context_(context), page_(std::move(page)) {
    readLanguages();
    context_.book.textBox_use_go[page_.page] = [this] { check_autoPlay(); };
    // Needs text_, which readLanguages has just set, to know which lines to listen on.
    prepare_text();
    auto& book = context_.book;
    const bool readsItself = book.readStyle == ReadStyle::to || book.readStyle == ReadStyle::automatic;
    // In the two styles that read aloud, the page starts itself unless auto_private leaves that to
    // textBox_use_go. In other styles it does so just where curPage is 3 past pageGap, such as
    // curPage 5 with a pageGap of 2.
    if (readsItself ? !page_.auto_private : book.curPage - book.pageGap == 3) {
        keep("say_autoClick_moveID");
        context_.timerStash.after("say_autoClick_moveID", 500ms, [this] { say_autoClick_move(); });
    }
    keep("check_channelID");
    context_.timerStash.every("check_channelID", tick, [this] { check_channel(); });
}

// The timers, the listeners and the textBox_use_go entry all hold this, so each is withdrawn here.
ReadAlongText::~ReadAlongText() {
    for (const auto& name : timers_)
        context_.timerStash.cancel(name);
    for (const auto& [object, id] : listeners_)
        if (object)
            object->removeListener(id);
    if (const auto entry = context_.book.textBox_use_go.find(page_.page); entry != context_.book.textBox_use_go.end())
        context_.book.textBox_use_go.erase(entry);
}

// The lines that show are those of the text language when the page was made; the voice may change at any use.
void ReadAlongText::keep(const std::string& timer) {
    // A name is stored once however often its timer is started again; say_onPressID, for one,
    // comes here on each accepted press.
    if (std::ranges::find(timers_, timer) == timers_.end())
        timers_.push_back(timer);
}

void ReadAlongText::readLanguages() {
    const auto languages = readBookLanguages(context_.settings, page_.ui_info_hide);
    // touches_ and the listeners' numbers are made for the lines of text_. Changing text_ after
    // that could make a number point past the end of another language's lines, so it is fixed once
    // touches_ is filled.
    if (touches_.empty())
        text_ = languages.text;
    voice_ = languages.voice;
}

ReadAlongLanguage& ReadAlongText::of(Language language) {
    return language == Language::ch ? page_.ch : language == Language::ko ? page_.ko : page_.en;
}

void ReadAlongText::prepare_text() {
    const auto& lines = of(text_).lines;
    touches_.assign(lines.size(), {});
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const int num = static_cast<int>(i) + 1;
        touches_[i].num = num;
        listen(lines[i].text, num);
        // A companion gets the line's own number, so it shares that line's press state and its
        // refusal of rapid presses.
        for (const auto& companion : lines[i].with)
            listen(companion, num);
    }
}

void ReadAlongText::listen(const Ref<Text>& text, int num) {
    if (!text)
        return;
    listeners_.emplace_back(text,
                            text->onTouch([this, num](const TouchEvent& event) { return say_ready(event, num); }));
}

void ReadAlongText::textColor(std::optional<int> k) {
    const auto& lines = of(text_).lines;
    const auto paint = [](const ReadAlongLine& line, Color color) {
        if (line.text)
            line.text->color = color;
        for (const auto& companion : line.with)
            if (companion)
                companion->color = color;
    };
    for (const auto& line : lines)
        paint(line, line.haveFillColor);
    // A k outside the lines lights nothing. That covers step 0, before the first line is reached,
    // and the closing time: with 4 lines and 5 times, k is 5 once the last stretch has ended.
    if (k && *k >= 1 && *k <= std::ssize(lines))
        paint(lines[*k - 1], magenta);
}

bool ReadAlongText::say_ready(const TouchEvent& event, int num) {
    auto& book = context_.book;
    auto& touch = touches_[num - 1];
    auto& touches = event.target->display().touches();
    const bool automatic = book.readStyle == ReadStyle::automatic;
    if (book.readStyle == ReadStyle::to && book.ui.control_avail)
        book.ui.control_avail();
    const auto& line = of(text_).lines[num - 1];
    switch (event.phase) {
    case TouchPhase::began: {
        touch.pressStart = event.time;
        // A first press has no predecessor, and the largest gap lets it through. With a rapidDelay
        // of 1000 ms, a press exactly 1000 ms after the last is refused and one at 1001 ms is
        // taken. A refused press leaves lastPress alone, so tapping on does not lengthen the wait.
        const auto gap = touch.lastPress ? event.time - *touch.lastPress : Milliseconds::max();
        if (!line.touchAvail || gap <= line.rapidDelay) {
            context_.log("cannot touch this button now / rapidGap : {}", touch.lastPress ? gap.count() : -1);
            return true;
        }
        touch.lastPress = event.time;
        touch.focus = true;
        touches.setFocus(event.target);
        touch.buttonCheck = 0;
        // The name is shared by all lines, so a press on one line drops the long press still
        // pending from another.
        context_.timerStash.cancel("say_onPressID");
        if (!automatic) {
            keep("say_onPressID");
            context_.timerStash.after("say_onPressID", longPress, [this, num, target = event.target] {
                context_.book.longSay = true;
                say_autoClick_cancel();
                say(num);
                // Without its focus the touch's later release is ignored, so the line is not said
                // a second time.
                touches_[num - 1].focus = false;
                if (target && target->display().touches().focus() == target)
                    target->display().touches().clearFocus();
            });
        }
        return true;
    }
    case TouchPhase::moved:
        // Counts move events, not distance. Once there are more than awayActGap of them the press
        // is given up, and its release says nothing.
        if (touch.focus && ++touch.buttonCheck > PictureBook::awayActGap) {
            touch.focus = false;
            touches.clearFocus();
        }
        return true;
    case TouchPhase::ended:
    case TouchPhase::cancelled:
        if (!touch.focus)
            return true;
        // The limit is in ticks: a limit of 30 would make a hold of more than 300 ms a long one,
        // even if released before the long-press timer fires.
        if (event.time - touch.pressStart > book.aniTouch_holdTime_limit * tick) {
            context_.log("long say is detected");
            book.longSay = true;
        }
        // Cancelled before the line is said, or the timer could say it again.
        context_.timerStash.cancel("say_onPressID");
        if (!automatic) {
            say_autoClick_cancel();
            say(num);
        }
        touch.focus = false;
        touches.clearFocus();
        return true;
    }
    return true;
}

void ReadAlongText::say(int num) {
    const auto& book = context_.book;
    if (book.autoRead_rock || book.menuShow_rock)
        return context_.log("textBox_2 : cannot touch");
    // check_channel counts this up from the last start, so a touch within about 100 ms of it is
    // refused. Automatic reading does not pass through here.
    if (safeTapGap_ < safeTapGapLimit)
        return context_.log("avoid sound error");
    readLanguages();
    sayLineOf(text_, num);
}

void ReadAlongText::say_autoClick(int i) {
    context_.log("autoClick is activated");
    readLanguages();
    // Automatic reading takes the line count and the line's actions from the voice language, where
    // a touch takes them from the text language. The stretch comes from the voice language in both
    // cases.
    sayLineOf(voice_, i);
}

void ReadAlongText::sayLineOf(Language language, int num) {
    const auto& lines = of(language).lines;
    if (num < 1 || num > std::ssize(lines))
        return;
    if (const auto stretch = stretchOf(num, lines[num - 1]))
        sayStretch(*stretch, lines[num - 1], num);
}

// A long stretch, when one was asked for and the voice has them, uses the request up and runs the side action of
// the line being said: the touched one, or the one read automatically.
std::optional<Stretch> ReadAlongText::stretchOf(int num, const ReadAlongLine& line) {
    auto& voice = of(voice_);
    auto& book = context_.book;
    if (book.longSay && voice.long_ && num <= std::ssize(*voice.long_)) {
        book.longSay = false;
        if (line.sideAct)
            line.sideAct();
        return (*voice.long_)[num - 1];
    }
    if (num < 1 || num > std::ssize(voice.map)) {
        context_.log("textBox_2 : line {} has no stretch in {}", num, code(voice_));
        return std::nullopt;
    }
    return voice.map[num - 1];
}

std::optional<Milliseconds> ReadAlongText::timeAt(int k) {
    const auto& times = of(voice_).text_positions;
    if (k < 1 || k > std::ssize(times)) {
        context_.log("textBox_2 : there is no time {} in {}", k, code(voice_));
        return std::nullopt;
    }
    return times[k - 1];
}

// Page 7 with a pageGap of 2 asks for "p5_" followed by the code of the voice language.
std::optional<int> ReadAlongText::clipNumber() {
    const auto name = fmt::format("p{}_{}", page_.page - context_.book.pageGap, code(voice_));
    const auto n = page_.soundTag ? page_.soundTag(name) : std::nullopt;
    if (!n)
        context_.log("textBox_2 : there is no sound {}", name);
    return n;
}

// With times 0, 1200, 2500 and 4000 ms, the stretch {2, 1} seeks to 1200 and lasts 1300 ms, and
// {2, 2} lasts 2800 ms. The clip and both times are found before the mixer is touched, so a
// missing one leaves what is playing undisturbed.
void ReadAlongText::sayStretch(Stretch stretch, const ReadAlongLine& line, int num) {
    const auto n = clipNumber();
    const auto from = timeAt(stretch.first);
    const auto to = timeAt(stretch.first + stretch.count);
    if (!n || !from || !to)
        return;
    context_.engine.mixer.stop(*n + 1);
    textColor();
    auto& soundAll = context_.audioStash.soundAll;
    // Set before makeSound, which reads both when it plays the clip.
    soundAll.seek[*n] = *from;
    soundAll.duration[*n] = *to - *from;
    if (page_.makeSound)
        page_.makeSound(*n, 0ms);
    playingChannel_ = *n + 1;
    step_channel_ = safeWait_ = safeTapGap_ = 0;
    context_.log("textBox_2 : seek {} duration {} line {}", from->count(), (*to - *from).count(), num);
    if (line.addAct)
        line.addAct();
}

// The highlight follows the clip where the mixer has it, so that it keeps to what is heard.
void ReadAlongText::check_channel() {
    // Counts on while nothing plays too, since say needs it to reach its limit.
    ++safeTapGap_;
    const auto playing = playingChannel_ ? context_.engine.mixer.playing(*playingChannel_) : std::nullopt;
    if (!playing) {
        textColor();
        return;
    }
    ++safeWait_;
    const auto& times = of(voice_).text_positions;
    for (std::size_t k = 0; k < times.size(); ++k)
        if (times[k] + safeGap < playing->position)
            step_channel_ = static_cast<int>(k) + 1;
    if (safeWait_ > safeWaitLimit)
        textColor(step_channel_);
    else
        context_.log("safeWait : {}", safeWait_);
}

// Each line starts after the lengths and pauses of those before it. In Korean, with lines of 1200
// and 1300 ms, they start at 500 and 2700 ms, and the reading ends at 4500 ms.
void ReadAlongText::say_autoClick_move() {
    readLanguages();
    const auto& voice = of(voice_);
    const auto gap = page_.readSlowBlock[voice_] ? 0ms : pauseOf(voice_);
    auto t = lead;
    context_.log("autoClick check / howManyText : {}", voice.lines.size());
    for (std::size_t i = 0; i < voice.map.size(); ++i) {
        const int line = static_cast<int>(i) + 1;
        const auto from = timeAt(voice.map[i].first);
        const auto to = timeAt(voice.map[i].first + voice.map[i].count);
        auto name = fmt::format("sayAutoClick_{}ID", line);
        keep(name);
        context_.timerStash.after(std::move(name), t, [this, line] { say_autoClick(line); });
        // A line without its times adds no length but keeps its pause, so the later lines are
        // still scheduled.
        t += (from && to ? *to - *from : 0ms) + gap;
    }
    // The loop adds a pause after the last line as well; it is taken off again here.
    endOfReading(t - gap + tail);
}

void ReadAlongText::endOfReading(Milliseconds after) {
    auto& book = context_.book;
    if (book.readStyle != ReadStyle::automatic)
        return;
    const bool lastPage = page_.page == book.allPage - 1;
    const auto* name = lastPage ? "prepare_privateID" : "autoTurnID";
    keep(name);
    context_.timerStash.after(name, after, [this, lastPage] {
        // Looked up when the timer fires, so an action supplied during the reading is still found.
        const auto& act = lastPage ? context_.book.ui.close_cont : context_.book.autoTurn;
        if (act)
            act();
    });
}

// say_ready calls this before a touched line is said, so that the lines still scheduled do not cut
// in on it. The names must match those made in say_autoClick_move.
void ReadAlongText::say_autoClick_cancel() {
    for (std::size_t i = 1; i <= of(voice_).map.size(); ++i) {
        const auto name = fmt::format("sayAutoClick_{}ID", i);
        if (context_.timerStash.pending(name)) {
            context_.log("say_autoClick_cancel : {}", i);
            context_.timerStash.cancel(name);
        }
    }
}

void ReadAlongText::check_autoPlay() {
    readLanguages();
    step_channel_ = safeWait_ = safeTapGap_ = 0;
    const auto n = clipNumber();
    if (!n)
        return;
    auto& stash = context_.audioStash;
    // A stretch said earlier leaves its start and length behind; without these erasures the clip
    // would play just that part.
    stash.soundAll.seek.erase(*n);
    stash.soundAll.duration.erase(*n);
    // Clip numbers count from 1 and the list from 0. An unknown clip counts as 0 ms long, giving a
    // total of 1000 ms; a clip of 12000 ms gives 13000.
    const bool known = *n >= 1 && *n <= std::ssize(stash.audioStashIn) && stash.audioStashIn[*n - 1].sound;
    const auto total = (known ? stash.audioStashIn[*n - 1].sound->length() : 0ms) + lead + tail;
    context_.log("check_autoPlay : {}", total.count());
    if (page_.makeSound)
        page_.makeSound(*n, lead);
    playingChannel_ = *n + 1;
    endOfReading(total);
}

} // namespace tolvank
