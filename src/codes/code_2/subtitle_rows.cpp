/*
 * Shows the current part's text in two rows, each in a language of its own, and lets the child
 * change either language in a box that slides in from the left. `naration_check` fills the rows
 * from the book text in the languages held in `narationLan_lan`. A tap on the arrow strip opens or
 * closes a box, and a tap on a flag changes that row's language and closes it. Row 0 is the upper
 * one and row 1 the lower one in every array here.
 */
#include "codes/code_2/subtitle_rows.h"

#include "engine/display/image.h"
#include "engine/display/rect.h"

namespace app {

namespace {

constexpr std::array<float, 2> rowY{642, 750};
constexpr std::array<Point, 2> boxOffset{{{-4, 3}, {-4, 7}}};
constexpr std::array<float, 2> boxBaseY{642, 742};
constexpr std::array<const char*, 2> rowName{"up", "down"};
/// How far a closed box stands to the left of its open place.
constexpr float closedShift = 438;

// The names have to stand in the order of `PerLanguage`: Korean, English, Vietnamese, Chinese.
constexpr std::string_view lan_name(Language language) {
    return textData::PerLanguage<std::string_view>{{"Korean", "English", "Vietnam", "Chinese"}}[language];
}

struct Flag {
    Language language;
    const char* file;
    Frame place; // y from the base
};

constexpr std::array flags{Flag{Language::ch, "imgAdd/main/na_ch.png", {401, 1, 52, 54}},
                           Flag{Language::vi, "imgAdd/main/na_vi.png", {323, 1, 54, 54}},
                           Flag{Language::ko, "imgAdd/main/na_ko.png", {246, 1, 54, 54}},
                           Flag{Language::en, "imgAdd/main/na_en.png", {170, -1, 46, 54}}};

} // namespace

SubtitleRows::SubtitleRows(SharedContext& context, const Ref<Group>& naration_g, std::array<Language, 2> languages)
    : context_(context), narationLan_lan(languages) {
    for (std::size_t row = 0; row < 2; ++row)
        makeRow(row, naration_g, rowY[row]);
    for (std::size_t row = 0; row < 2; ++row)
        makeBox(row, naration_g);
}

void SubtitleRows::makeRow(std::size_t row, const Ref<Group>& naration_g, float y) {
    LineRow& made = rows_[row];
    made.group = named(fmt::format("naration_text_{}_g", rowName[row]), naration_g->add<Group>());
    made.group->moveTo({W / 2, y});
    // Kept because `naration_check` shifts the group; each shift is worked out from this height
    // and not from the last one.
    made.firstY = y;
    const TextStyle style{.font = font_family.normal, .size = 30, .align = Align::center, .width = W * 0.9f};
    // The three lines stand at -36, 0 and 36 around the group's own height.
    for (std::size_t line = 0; line < 3; ++line)
        made.lines[line] =
            named(fmt::format("naration_text_{}_{}", rowName[row], line + 1),
                  made.group->add<Text>("", Point{0, (static_cast<float>(line) - 1) * lineGap}, style, black));
}

void SubtitleRows::makeBox(std::size_t row, const Ref<Group>& naration_g) {
    LanguageBox& box = boxes_[row];
    box.group = named(fmt::format("naration_lan_choose_{}", rowName[row]), naration_g->add<Group>());
    box.group->moveTo(boxOffset[row]);
    const float base = boxBaseY[row];
    box.group->add<Image>("imgAdd/main/na_cover.png", Frame{239, base, 470, 88});
    box.na_arrow = named("na_arrow", box.group->add<Image>("imgAdd/main/na_arrow.png", Frame{458, base, 12, 20}));
    // The invisible touch strip starts at 444, right of the flags, and runs far to the right. With
    // the box closed its left edge is at 444 - 4 - 438 = 2, so nearly the whole row opens the box.
    const auto btn_arrow = named("btn_arrow", box.group->add<Rect>(Frame{444 + 1550 / 2.f, base, 1550, 84}));
    btn_arrow->alpha = 0;
    // Needed because the strip is fully transparent and still has to take touches.
    btn_arrow->isHitTestable = true;
    context_.buttons.make(
        btn_arrow,
        {.touch_act = [this, row] { naration_lan_box_cont(row); }, .uiTouchAway = true, .touchGapAway = true});
    for (const Flag& flag : flags) {
        const auto image = named(fmt::format("na_{}", code(flag.language)),
                                 box.group->add<Image>(flag.file, Frame{flag.place.x, base + flag.place.y,
                                                                        flag.place.width, flag.place.height}));
        context_.TBT.ready(image);
        context_.buttons.make(image,
                              {.touch_act = [this, row, language = flag.language] { naration_change(row, language); }});
    }
    box.label =
        named(fmt::format("naration_choosed_lan_{}", rowName[row]),
              box.group->add<Text>(std::string(lan_name(narationLan_lan[row])), Point{61, base},
                                   TextStyle{.font = font_family.normal, .size = 23, .align = Align::center}, black));
    // The rest state is taken at the open place, before the shift, and `naration_lan_box_cont`
    // works out both ends of the slide from it.
    context_.TBT.ready(box.group);
    box.group->x -= closedShift;
}

// `part` counts from 1. Each row is looked up by itself, so one can change while the other has no
// such part.
void SubtitleRows::naration_check(const textData::BookText& text, int part) {
    for (std::size_t row = 0; row < 2; ++row) {
        const auto& entries = text.subtitles[narationLan_lan[row]];
        if (part < 1 || part > std::ssize(entries))
            continue;
        const auto& entry = entries[static_cast<std::size_t>(part - 1)];
        // Lines that the entry lacks are emptied, or the last part's text would stay; lines past
        // the third are dropped.
        for (std::size_t line = 0; line < 3; ++line)
            rows_[row].lines[line]->text = line < entry.size() ? entry[line] : "";
        const auto count = static_cast<float>(std::min<std::size_t>(entry.size(), 3));
        // Centres the text on `firstY`, as lines are filled from the top. One line moves the group
        // down by 36, which puts the line at -36 + 36 = 0; two lines move it by 18 and stand at
        // -18 and 18.
        rows_[row].group->y = rows_[row].firstY + lineGap * 0.5f * (3 - count);
    }
}

void SubtitleRows::naration_lan_box_cont(std::size_t row) {
    LanguageBox& box = boxes_[row];
    const Point rest = context_.TBT.first(box.group);
    box.shows = !box.shows;
    // The target comes from the rest place and not from where the box is now, so a tap in
    // mid-slide still ends at the right spot.
    context_.TBT.move(box.group, {{.x = box.shows ? rest.x : rest.x - closedShift, .e = Ease::outQuad}});
    context_.TBT.move(box.na_arrow, {{.r = box.shows ? 180.f : 0.f, .d = 300ms}});
}

// Changes the label and the stored language only; the row's text follows at the next
// `naration_check`.
void SubtitleRows::naration_change(std::size_t row, Language language) {
    narationLan_lan[row] = language;
    boxes_[row].label->text = lan_name(language);
    // A flag still within reach while the box slides shut leaves it shut.
    if (boxes_[row].shows)
        naration_lan_box_cont(row);
}

} // namespace app
