// Text in any of the four scripts, broken into lines, measured and drawn into a bitmap.
#pragma once

#include "engine/paint/bitmap.h"

#include <string_view>
#include <vector>

struct _PangoLayout;

namespace engine {

enum class Font { arial, systemBold };
enum class Align { left, center, right };

struct TextStyle {
    Font font = Font::arial;
    float size = 16;
    Align align = Align::left;
    float width = 0;  ///< Longer lines are wrapped. 0: as wide as the text.
    float height = 0; ///< Lines that do not fit are left out. 0: as high as the text.

    bool operator==(const TextStyle&) const = default;
};

/// Measures are in content units and the same at every scale. Lines are equally high in every script.
/// Stays on the thread that made it.
class TextLayout {
public:
    struct Drawing {
        SharedBitmap bitmap; ///< None when there is no ink.
        Box box;             ///< Measured from the top-left corner of the text's box.
    };

    TextLayout(std::string_view text, const TextStyle& style);

    Size size() const { return size_; }
    int lineCount() const { return static_cast<int>(baselines_.size()); }

    Drawing draw(Color color, float scale) const;

private:
    std::shared_ptr<_PangoLayout> layout_;
    std::vector<Point> baselines_; // Where each line starts.
    Size size_;
    std::optional<Box> ink_;
};

} // namespace engine
