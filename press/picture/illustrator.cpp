#include "press/picture/illustrator.h"

#include "press/base/disk.h"
#include "press/base/png.h"
#include "press/base/svg.h"

#include <cmath>

namespace press {

namespace fs = std::filesystem;

namespace {

constexpr int pictureWidth = 1104;
constexpr int pictureHeight = 737;
constexpr int cardWidth = 264;
constexpr int cardHeight = 228;
constexpr double pushIn = 0.04; // How much nearer a part ends than it starts.

const fs::path plainBackdrop = "backdrops/meadow.svg";

} // namespace

struct Illustrator::Book {
    fs::path art;
    std::string backdrop; // The SVG text, since a drawing may serve one thread at a time.

    Surface backdropLayer(double scale) const {
        return Svg(backdrop, art / plainBackdrop).render(scale * (1 + pushIn));
    }

    // `time` runs from 0 at the start of a part to 1 at its end.
    Surface frame(const Surface& layer, double time, double scale) const {
        auto picture = makeSurface(static_cast<int>(std::lround(pictureWidth * scale)),
                                   static_cast<int>(std::lround(pictureHeight * scale)));
        const auto pen = penOn(picture);
        const double nearness = 1 + pushIn * time;
        const double fit = widthOf(picture) * nearness / widthOf(layer);
        cairo_translate(pen.get(), widthOf(picture) / 2.0, heightOf(picture) / 2.0);
        cairo_scale(pen.get(), fit, fit);
        cairo_translate(pen.get(), -widthOf(layer) / 2.0, -heightOf(layer) / 2.0);
        cairo_set_source_surface(pen.get(), layer.get(), 0, 0);
        cairo_pattern_set_filter(cairo_get_source(pen.get()), CAIRO_FILTER_GOOD);
        cairo_paint(pen.get());
        return picture;
    }
};

Illustrator::Illustrator(const Tale&, const fs::path& art)
    : book_(std::make_unique<const Book>(Book{.art = art, .backdrop = readWhole(art / plainBackdrop)})) {}

Illustrator::~Illustrator() = default;

std::vector<std::string> Illustrator::pictures(int, int seconds) const {
    const auto layer = book_->backdropLayer(1);
    std::vector<Surface> frames;
    for (int second = 0; second < seconds; ++second)
        frames.push_back(book_->frame(layer, (second + 0.5) / seconds, 1));
    return encodePalettePngs(frames);
}

std::string Illustrator::card(double scale) const {
    return encodePalettePng(cardPreview(scale));
}

Surface Illustrator::preview(int, double scale) const {
    return book_->frame(book_->backdropLayer(scale), 0.5, scale);
}

Surface Illustrator::cardPreview(double scale) const {
    const auto scene = book_->frame(book_->backdropLayer(scale), 0, scale);
    auto card = makeSurface(static_cast<int>(std::lround(cardWidth * scale)),
                            static_cast<int>(std::lround(cardHeight * scale)));
    const double width = widthOf(card), height = heightOf(card);
    const auto pen = penOn(card);
    const double fit = height / heightOf(scene);
    cairo_save(pen.get());
    cairo_scale(pen.get(), fit, fit);
    cairo_set_source_surface(pen.get(), scene.get(), -(widthOf(scene) - width / fit) / 2, 0);
    cairo_paint(pen.get());
    cairo_restore(pen.get());

    // The foot darkens so that the white title reads on any picture.
    const engine::CPointer<cairo_pattern_t, cairo_pattern_destroy> foot(
        cairo_pattern_create_linear(0, height * 0.62, 0, height));
    cairo_pattern_add_color_stop_rgba(foot.get(), 0, 0.16, 0.1, 0.08, 0);
    cairo_pattern_add_color_stop_rgba(foot.get(), 0.3, 0.16, 0.1, 0.08, 0.62);
    cairo_pattern_add_color_stop_rgba(foot.get(), 1, 0.16, 0.1, 0.08, 0.8);
    cairo_set_source(pen.get(), foot.get());
    cairo_paint(pen.get());

    const double border = 3 * scale;
    cairo_rectangle(pen.get(), border / 2, border / 2, width - border, height - border);
    cairo_set_source_rgb(pen.get(), 0.36, 0.22, 0.15);
    cairo_set_line_width(pen.get(), border);
    cairo_stroke(pen.get());
    return card;
}

std::vector<fs::path> Illustrator::drawings() const {
    return {book_->art / plainBackdrop};
}

} // namespace press
