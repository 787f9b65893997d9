// The two subtitle rows under the picture, each in its own language, and the boxes in which the child picks them.
#pragma once

#include "engine/display/text.h"
#include "textData/book_text.h"
#include "tolvankBase/services/shared_context.h"

namespace app {

using namespace tolvank;

/// The row languages chosen here are the reader's to save; nothing here writes the settings.
class SubtitleRows {
public:
    static constexpr float lineGap = 36;

    /// Builds both rows, and then both language boxes, closed, on top of `naration_g`.
    SubtitleRows(SharedContext& context, const Ref<Group>& naration_g, std::array<Language, 2> languages);
    SubtitleRows(const SubtitleRows&) = delete;

    /// `narationLan_lan`: the languages of the upper and the lower row.
    const std::array<Language, 2>& languages() const { return narationLan_lan; }

    /// The lines of that part; a row whose language has no entry for it keeps what it shows.
    void naration_check(const textData::BookText& text, int part);

private:
    struct LineRow {
        Ref<Group> group;
        std::array<Ref<Text>, 3> lines;
        float firstY;
    };

    struct LanguageBox {
        Ref<Group> group;
        Ref<> na_arrow;
        Ref<Text> label;
        bool shows = false;
    };

    void makeRow(std::size_t row, const Ref<Group>& naration_g, float y);
    void makeBox(std::size_t row, const Ref<Group>& naration_g);
    void naration_lan_box_cont(std::size_t row);
    void naration_change(std::size_t row, Language language);

    SharedContext& context_;
    std::array<Language, 2> narationLan_lan;
    std::array<LineRow, 2> rows_;
    std::array<LanguageBox, 2> boxes_;
};

} // namespace app
