// Tappable text lines: places a page's frames of text, and makes every line answer the finger. A tap says the line's
// paragraph, a swipe down plays its frame's paragraphs one after another, a sideways drag stops the narration.
#pragma once

#include "engine/display/group.h"
#include "engine/display/image.h"
#include "engine/display/rect.h"
#include "engine/display/text.h"
#include "tolvankBase/services/shared_context.h"
#include "tolvankBase/text/insertTextIn.h"

namespace tolvank {

/// Where one line goes and how it looks: a placement row and what the frame's style adds to it.
struct LineStyle {
    DriveRow drive;
    std::string group; ///< The name of the display group to hold the line; without one it goes beside the holder.
    std::optional<PartRange> start_end;
    std::optional<Dot> dot;
    FontKey thisFont = FontKey::normal;
    std::vector<int> comeAlong;
    int num = 0; ///< The paragraph, from 1; 0 for a line that is not part of the page's narration.
};

/// What is kept on each placed line.
struct PlacedLine {
    Color own; ///< Its colour when it is not being heard.
    Ref<Group> haveGroup;
    float haveHeight = 0; ///< Its font size.
    LineStyle style;
    std::vector<Ref<Text>> with; ///< On a paragraph's first line: its further lines.
    Ref<Rect> haveCover;
    Ref<Image> haveDot;
};

/// Kept on a frame holder: the lines placed for it, in order. The first placement hides the holder.
struct FrameHolder {
    std::vector<Ref<Text>> textIns;
};

/// The page gives the display groups by name ("ani_1G", ...) and the frame holders by number, and sets `touchAvail`
/// once the lines may be touched. Call in this order: `prepare_pack`, `markTexts`, `pageCont`. The text language is
/// read from the settings once, when this is made.
class InsertText {
public:
    static constexpr Color magenta{1, 0, 1};

    InsertText(SharedContext& context, std::vector<Ref<Group>> groups);
    InsertText(const InsertText&) = delete;
    ~InsertText();

    Ref<Text> insertText(DisplayObject& holder, const std::string& line, const LineStyle& style);
    void insertTexts(DisplayObject& holder, const std::vector<std::string>& lines, const LineStyle& style);
    /// Removes the holder's lines with their covers and bullets.
    void removeTexts(DisplayObject& holder);
    void insertTexts_drive(DisplayObject& holder, const TextFrameSpec& frame);
    /// Places frame i of the pack into holder i, and hands the pack's clips to the narration.
    void prepare_pack(const std::vector<Ref<>>& holders, const TextPack& pack);
    /// Lays a cover over every line of the page's paragraphs, which then answer touches.
    void markTexts();
    /// Every paragraph takes its own colour again.
    void hold_texts();
    /// In "Read to me" and "Auto play", starts the page's narration shortly after it opens.
    void pageCont();

    /// The first line of a paragraph by its name, as "text_3_en".
    Ref<Text> paragraph(std::string_view name) const;
    /// The paragraphs by number, from the first.
    const std::vector<Ref<Text>>& all_texts() const { return all_texts_; }

private:
    Ref<Group> groupNamed(const std::string& name) const;
    void make_cover(const Ref<Text>& line);
    bool pick_text(const TouchEvent& event, const Ref<Text>& line);
    void light(const Ref<Text>& line);

    SharedContext& context_;
    std::vector<Ref<Group>> groups_;
    Language text_;
    std::vector<std::pair<std::string, Ref<Text>>> named_;
    std::vector<Ref<Text>> all_texts_;
    std::shared_ptr<InsertText*> self_ = std::make_shared<InsertText*>(this); // Lets a late callback know we are gone.
};

} // namespace tolvank
