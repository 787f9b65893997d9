// SVG drawn by librsvg.
#pragma once

#include "engine/base/geometry.h"
#include "press/base/surface.h"

#include <filesystem>
#include <string_view>

struct _RsvgHandle;

namespace press {

/// Only one thread at a time may use a drawing.
class Svg {
public:
    /// `file` is named in faults.
    Svg(std::string_view text, std::filesystem::path file);
    static Svg load(const std::filesystem::path& file);

    /// Its own width and height.
    engine::Size size() const;

    /// Fits the drawing into the box, under the pen's transform.
    void draw(cairo_t* pen, const engine::Box& box) const;
    Surface render(double scale = 1) const;

private:
    struct Release {
        void operator()(_RsvgHandle* handle) const;
    };

    std::filesystem::path file_;
    std::unique_ptr<_RsvgHandle, Release> handle_;
};

} // namespace press
