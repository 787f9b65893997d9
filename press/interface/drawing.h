// A drawing of the interface, with its variants and shared parts worked out; art/README.md tells how they are written.
#pragma once

#include "press/base/fault.h"
#include "press/interface/values.h"

#include <string>
#include <vector>

namespace press {

/// One image that a drawing gives.
struct Variant {
    std::filesystem::path name; ///< Below the resource folder, without an extension.
    std::string svg;            ///< Plain SVG that needs no other file.
    Place place;
};

/// `tree` is the folder of `art` that mirrors the resource folder, and holds the file.
std::vector<Variant> variantsOf(const std::filesystem::path& file, const std::filesystem::path& tree);

/// A drawing of any other kind worked out with the given values, its parts found under `art`.
std::string expandedDrawing(const std::filesystem::path& file, const std::filesystem::path& art, const Values& values);

} // namespace press
