// Words on the screen.
#pragma once

#include "engine/display/display_object.h"
#include "engine/paint/text_layout.h"

namespace engine {

/// Setting the same text again costs nothing: it is laid out anew only when it, or its style, has changed.
class Text : public DisplayObject {
public:
    Text(Display& display, std::string words, Point place, TextStyle look = {}, Color ink = white);

    std::string text;
    TextStyle style;
    Color color;

    int lineCount() const { return layout().lineCount(); }

private:
    struct Setting {
        std::string text;
        TextStyle style;
        TextLayout layout;
        Color drawnColor;
        float drawnScale = 0;
        TextLayout::Drawing drawing;
    };

    const TextLayout& layout() const;
    std::optional<Box> localBounds() const override;
    void draw(Brush& brush) override;

    mutable std::optional<Setting> setting_;
};

} // namespace engine
