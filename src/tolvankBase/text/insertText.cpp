/*
 * Places lines of text on a page, ties them together by paragraph and turns touches on them into
 * narration. `insertTexts_drive` places each line through `insertText` and enters a paragraph's
 * first line in `named_`, its further lines in that line's `with`. `markTexts` then builds
 * `all_texts_` from `named_` and lays the covers, whose touches arrive in `pick_text`. Paragraph n
 * is looked up at `all_texts_[n - 1]`, so the numbers have to run from 1 without gaps. Colours
 * show what is being heard: `paint` sets them and `hold_texts` takes them back.
 */
#include "tolvankBase/text/insertText.h"

#include "engine/display/image.h"
#include "tolvankBase/text/book_language.h"

#include <algorithm>

namespace tolvank {

namespace {

constexpr float lineSpacing = 1.3f;

Font fontOf(FontKey key) {
    return key == FontKey::title ? font_family.title : font_family.normal;
}

// Takes a paragraph's first line and colours its further lines through `with`; lines that are gone
// are passed over.
void paint(const Ref<Text>& line, Color color) {
    if (!line)
        return;
    line->color = color;
    if (auto* placed = line->attached<PlacedLine>())
        for (const auto& further : placed->with)
            if (further)
                further->color = color;
}

} // namespace

InsertText::InsertText(SharedContext& context, std::vector<Ref<Group>> groups)
    : context_(context), groups_(std::move(groups)), text_(bookLanguage(context.settings.read().text)) {}

// Callbacks hold a weak pointer to `self_` and test both the lock and the pointer inside: the null
// reaches a callback that has already locked it, the expired lock reaches later ones.
InsertText::~InsertText() {
    *self_ = nullptr;
    // The callback set in `pageCont` captures a plain `this` and has no such test, so it must not
    // outlive the object.
    context_.timerStash.cancel("pageContDelayID");
}

Ref<Group> InsertText::groupNamed(const std::string& name) const {
    const auto found =
        std::ranges::find_if(groups_, [&](const Ref<Group>& group) { return group && group->name == name; });
    return found != groups_.end() ? *found : Ref<Group>{};
}

Ref<Text> InsertText::insertText(DisplayObject& holder, const std::string& line, const LineStyle& style) {
    auto* frame = holder.attached<FrameHolder>();
    if (!frame) {
        holder.isVisible = false;
        holder.alpha = 0.5f;
        frame = &holder.attach<FrameHolder>();
    }
    const auto& drive = style.drive;
    // Lines that are gone are dropped first, because the next line hangs from `back()`; a frame
    // that has lost all its lines starts from the top again.
    std::erase_if(frame->textIns, [](const Ref<Text>& each) { return !each; });
    // The first line is placed from the row, later ones from the line above. If the common size
    // were 20, a row with gap_top 10, y 100, gapY 0 and font size 20 would give 10 + 100 + 0 + (20
    // - 26) = 104, and a second line with gapY 26 would stand at 130.
    const float y = frame->textIns.empty() ? drive.gap_top + drive.y + drive.gapY +
                                                 (drive.fontSize - lineSpacing * PictureBook::commonFontSize)
                                           : frame->textIns.back()->y + drive.gapY;
    auto group = style.group.empty() ? Ref<Group>{} : groupNamed(style.group);
    if (!style.group.empty() && !group)
        context_.log("insertText : there is no group {}", style.group);
    // A group that was named but not found ends here too, so the line is still shown, beside its
    // holder.
    if (!group)
        group = holder.parent();
    auto text = group->add<Text>(line, Point{drive.gap_left + drive.x, y},
                                 TextStyle{.font = fontOf(style.thisFont),
                                           .size = drive.fontSize,
                                           .align = drive.align,
                                           .width = drive.width,
                                           .height = 2 * drive.fontSize},
                                 drive.color.color());
    // Later steps read `PlacedLine` without testing for it, so a line must have it before it
    // enters `textIns` or `named_`.
    text->attach<PlacedLine>() = {
        .own = drive.color.color(), .haveGroup = group, .haveHeight = drive.fontSize, .style = style};
    if (text->lineCount() > 1)
        context_.log("insertText : \"{}\" is wider than its frame", line);
    frame->textIns.push_back(text);
    return text;
}

void InsertText::insertTexts(DisplayObject& holder, const std::vector<std::string>& lines, const LineStyle& style) {
    for (const auto& line : lines)
        insertText(holder, line, style);
}

void InsertText::removeTexts(DisplayObject& holder) {
    auto* frame = holder.attached<FrameHolder>();
    context_.log("removeTexts : {}", frame ? frame->textIns.size() : 0);
    if (!frame)
        return;
    // The list is emptied before the lines go, so the next line placed for this holder counts as
    // its first.
    for (const auto& line : std::exchange(frame->textIns, {})) {
        if (!line)
            continue;
        // This refers to data kept on the line itself, so cover and bullet are removed before the
        // line is.
        const auto& placed = *line->attached<PlacedLine>();
        for (const Ref<>& part : {Ref<>(placed.haveCover), Ref<>(placed.haveDot)})
            if (part)
                part->removeSelf();
        std::erase(all_texts_, line);
        line->removeSelf();
    }
}

void InsertText::insertTexts_drive(DisplayObject& holder, const TextFrameSpec& frame) {
    for (const auto& line : frame.lines) {
        const auto text = insertText(holder, line.text,
                                     {.drive = line.drive,
                                      .group = line.withG,
                                      .start_end = line.start_end,
                                      .dot = line.dot,
                                      .thisFont = line.thisFont,
                                      .comeAlong = line.comeAlong,
                                      .num = line.paragraph});
        // The first line with a name stands for the paragraph. Three lines named "text_1_en" make
        // one entry in `named_`, with two lines in its `with`.
        const auto named = std::ranges::find_if(named_, [&](const auto& each) { return each.first == line.with; });
        if (named == named_.end() || !named->second) {
            named_.emplace_back(line.with, text);
            continue;
        }
        auto& with = named->second->attached<PlacedLine>()->with;
        with.push_back(text);
        context_.log("nowWith : {}", with.size());
    }
}

void InsertText::prepare_pack(const std::vector<Ref<>>& holders, const TextPack& pack) {
    for (std::size_t i = 0; i < pack.frames.size(); ++i) {
        if (i < holders.size() && holders[i])
            insertTexts_drive(*holders[i], pack.frames[i]);
        else
            context_.log("insertText : there is no frame_{}", i + 1);
    }
    // Assigned even when the pack brings no clips, so those of an earlier pack do not stay.
    context_.SB.commonSounds = pack.commonSounds;
}

Ref<Text> InsertText::paragraph(std::string_view name) const {
    const auto named = std::ranges::find_if(named_, [&](const auto& each) { return each.first == name; });
    return named != named_.end() ? named->second : Ref<Text>{};
}

void InsertText::markTexts() {
    all_texts_.clear();
    for (const auto& [name, first] : named_)
        if (first && first->attached<PlacedLine>()->style.num > 0)
            all_texts_.push_back(first);
    // `named_` is in order of placement, while `pick_text` and `comeAlong` look paragraphs up by
    // number.
    std::ranges::stable_sort(all_texts_, {},
                             [](const Ref<Text>& line) { return line->attached<PlacedLine>()->style.num; });
    if (all_texts_.empty())
        return context_.log("insertText : there is no found all_");
    for (const auto& first : all_texts_) {
        make_cover(first);
        for (const auto& further : first->attached<PlacedLine>()->with)
            make_cover(further);
    }
}

// The words stand in the upper half of the line's box, twice the font size high: the cover lies over them, a little
// taller, so that a finger near them counts. It stands on the frame's centre line, the line's left gap taken off.
void InsertText::make_cover(const Ref<Text>& line) {
    auto& placed = *line->attached<PlacedLine>();
    const auto size = line->size();
    // With font size 20 and the line at y 100, the box reaches from 80 to 120 and the words fill
    // 80 to 100. The cover, 28 high around 90, reaches from 76 to 104.
    placed.haveCover =
        placed.haveGroup->add<Rect>(Frame{line->x - placed.style.drive.gap_left, line->y - placed.haveHeight / 2,
                                          size.width, 1.4f * placed.haveHeight},
                                    Color{1, 0, 0});
    placed.haveCover->alpha = context_.engine.device.isSimulator() ? 0.1f : 0.01f;
    placed.haveCover->onTouch([self = std::weak_ptr(self_), line](const TouchEvent& event) {
        const auto alive = self.lock();
        return alive && *alive ? (*alive)->pick_text(event, line) : false;
    });
    const auto dot = placed.style.dot;
    if (dot == Dot::dot_2 || (dot == Dot::dot && !placed.with.empty())) {
        const float left = line->x - size.width / 2 - (dot == Dot::dot ? 7.f : 12.f);
        const float height = 2 * placed.haveHeight;
        placed.haveDot = placed.haveGroup->add<Image>(File{dot == Dot::dot ? "imgAdd/dot.png" : "imgAdd/dot_2.png"},
                                                      Frame{left, line->y - height / 4 + 3, 5, 5});
    }
}

// Acts on release, and only if the touch began on this cover, which the focus records. All paths
// return true, so the touch counts as handled even when nothing is played.
bool InsertText::pick_text(const TouchEvent& event, const Ref<Text>& line) {
    auto& book = context_.book;
    auto& touches = event.target->display().touches();
    const bool focused = touches.focus() == event.target;
    if (!book.touchAvail || book.autoRead_rock) {
        context_.log("pick_text is not avail now");
        // A touch may have begun before the page was locked; its release must still give the focus
        // back, or the cover would keep it.
        if (event.isRelease() && focused)
            touches.clearFocus();
        return true;
    }
    auto& SB = context_.SB;
    if (SB.callAnotherSound())
        SB.autoPlay_part_anotherSound_stop();
    if (book.comeAlongAct)
        book.comeAlongAct();
    const auto& placed = *line->attached<PlacedLine>();
    if (event.phase == TouchPhase::began) {
        touches.setFocus(event.target);
        context_.log("pick_text : {}", placed.style.num);
        return true;
    }
    if (!event.isRelease() || !focused)
        return true;
    touches.clearFocus();
    // The focus is already free here, so a release that comes too soon changes neither colours nor
    // sound.
    if (SB.basket_pastTime() <= SoundBasket::basket_pastTimeLimit)
        return true;
    hold_texts();
    const int num = placed.style.num;
    // The number leads to the paragraph's first line, so touching a further line lights the whole
    // paragraph. Number 0 lights nothing.
    if (num >= 1 && num <= std::ssize(all_texts_))
        paint(all_texts_[num - 1], magenta);
    const auto travel = event.travel();
    // Down is tested before sideways, so a slanting drag counts as a swipe. Were both limits 50, a
    // travel of (80, 60) would play the part, (80, 20) would stop the narration, and (10, -90)
    // would still be a tap.
    if (travel.y > PictureBook::autoPlay_part_gapY) {
        // `data_sourceIn_move` gives a range only to frames with two or more paragraphs; elsewhere
        // a swipe takes the colour back and stops.
        if (!placed.style.start_end) {
            hold_texts();
            SB.autoPlay_reset_timer();
            return context_.log("autoPlay_part : no part map"), true;
        }
        SB.autoPlay_part(*placed.style.start_end);
        for (const int along : placed.style.comeAlong)
            if (along >= 1 && along <= std::ssize(all_texts_))
                all_texts_[along - 1]->color = magenta;
    } else if (std::abs(travel.x) < PictureBook::autoPlay_part_gapX) {
        SB.autoPlay_reset_timer();
        SB.autoPlayBox_reset();
        // The sound basket may call back after the page has gone, hence the weak pointer;
        // otherwise the callback restores the colours.
        SB.sound_basket_use(num, [self = std::weak_ptr(self_)] {
            if (const auto alive = self.lock(); alive && *alive)
                (*alive)->hold_texts();
        });
    } else {
        hold_texts();
        SB.autoPlay_reset_timer();
    }
    return true;
}

void InsertText::hold_texts() {
    for (const auto& first : all_texts_)
        if (first)
            paint(first, first->attached<PlacedLine>()->own);
}

void InsertText::pageCont() {
    const auto style = context_.book.readStyle;
    if (style != ReadStyle::to && style != ReadStyle::automatic)
        return;
    context_.SB.autoPlayBox_order = 1;
    // The number of paragraphs is read when the timer fires, so `markTexts` has to have run by
    // then.
    context_.timerStash.after("pageContDelayID", PictureBook::pageContDelay_time,
                              [this] { context_.SB.autoPlayBox(static_cast<int>(all_texts_.size())); });
}

} // namespace tolvank
