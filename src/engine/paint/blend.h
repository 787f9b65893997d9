// A row of pixels over another with one alpha for the whole row, which is most of what a fading picture costs.
// Private to this folder.
#pragma once

#include "engine/paint/color.h"

#include <span>

namespace engine {

/// How many pixels the processor takes at once.
enum class Lanes : std::uint8_t { one, four, eight };

/// The widest that this processor has.
Lanes widestLanes();

/// Premultiplied pixels, to the bit what pixman's "over" makes of them with a solid mask of that alpha. `to` is at
/// least as long as `from`.
void overRow(std::span<const Pixel> from, std::span<Pixel> to, std::uint8_t alpha, Lanes lanes = widestLanes());
/// The same over a copy of `under`, in one pass: `to` is what `under` copied there and then `overRow` would make.
/// `under` and `to` are as long as `from`, and are one row or two that do not overlap.
void overRowOnto(std::span<const Pixel> from, std::span<const Pixel> under, std::span<Pixel> to, std::uint8_t alpha,
                 Lanes lanes = widestLanes());

} // namespace engine
