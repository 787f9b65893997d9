// The measures and fonts in which every screen is designed.
#pragma once

#include "engine/base/geometry.h"
#include "engine/paint/text_layout.h"
#include "textData/language.h"

namespace tolvank {

// The library is written in the engine's words.
using namespace engine;
using textData::Language;

/// Every screen is laid out in these units.
inline constexpr float W = 1280;
inline constexpr float H = 800;
inline constexpr Point screenCentre{W / 2, H / 2};
inline constexpr Frame wholeScreen{W / 2, H / 2, W, H};

/// The same two fonts serve all four languages.
inline constexpr struct {
    Font normal = Font::arial;
    Font title = Font::systemBold;
} font_family;
inline constexpr Font fontChoose = Font::arial;

/// For text on paper, where the design leaves the colour open.
inline constexpr Color inkColor = Color::hex(0x4a3028);

} // namespace tolvank
