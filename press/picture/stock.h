// The drawings of art/: backdrops and figures, each rendered once for a part and then laid into its frames.
#pragma once

#include "engine/base/geometry.h"
#include "press/base/fault.h"
#include "press/base/surface.h"

#include <optional>
#include <string>
#include <vector>

namespace press {

/// A place on a figure where another can be held, worn or ridden, in the figure's own units.
struct Anchor {
    std::string name;
    engine::Point at;
    bool inside = false; ///< What it holds is drawn behind it, as a load in a boat.
};

/// A drawing with the words that it offers. A figure's origin is where its feet stand; a unit is a pixel of the
/// picture at size 1.
struct Drawing {
    std::filesystem::path file;
    std::vector<std::string> poses; ///< The first is the usual one.
    std::vector<std::string> faces;
    std::vector<std::string> looks;
    std::vector<std::string> aloft;   ///< Poses off the ground, which cast no shadow.
    std::vector<std::string> strides; ///< Poses with a second half of a step, shown with `stride`.
    double footprint = 60;            ///< Half the width of its shadow.

    static Drawing read(const std::filesystem::path& file);
};

/// What a drawing is asked to show.
struct Showing {
    std::vector<std::string> words;
    std::string colour;
    std::string trim;
};

/// A drawing rendered at one scale: its pixels, where its origin lies in them, and its anchors.
struct Layer {
    Surface pixels;
    engine::Point origin;
    std::vector<Anchor> anchors;

    const Anchor* anchor(std::string_view name) const;
};

/// Tints a layer towards a colour, keeping its shape: the light of a scene.
struct Tint {
    double red = 0, green = 0, blue = 0, strength = 0;
};

Layer renderDrawing(const Drawing& drawing, const std::filesystem::path& art, const Showing& showing, double scale,
                    bool mirrored, const Tint& tint);

/// Only the anchors, for checks.
std::vector<Anchor> anchorsOf(const Drawing& drawing, const std::filesystem::path& art, const Showing& showing);

} // namespace press
