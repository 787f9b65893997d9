/*
 * Turns an SVG drawing, with a choice of words and colours, into a bitmap with named points on it.
 * Drawing::read checks a file and lists the words that it offers. renderDrawing and anchorsOf both
 * go through expand, which fills in the chosen values and takes the viewBox and the anchors from
 * the result; renderDrawing then paints, tints and mirrors. Nothing is kept between calls, so each
 * one expands the drawing anew.
 */
#include "press/picture/stock.h"

#include "press/base/disk.h"
#include "press/base/svg.h"
#include "press/base/text.h"
#include "press/interface/drawing.h"
#include "press/interface/xml.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <sstream>

namespace press {

namespace fs = std::filesystem;

namespace {

struct ViewBox {
    double left = 0, top = 0, width = 0, height = 0;
};

// Expects four numbers parted by blanks. Commas, a missing attribute, or a width or height of zero
// or less end in a Fault.
ViewBox viewBoxOf(const xmlNode* root, const fs::path& file) {
    ViewBox box;
    std::istringstream numbers(xml::get(root, "viewBox").value_or(""));
    if (!(numbers >> box.left >> box.top >> box.width >> box.height) || box.width <= 0 || box.height <= 0)
        throw Fault({file, root->line}, "a figure or backdrop needs a viewBox");
    return box;
}

// The whole text must be a number: "12" gives 12, while "12px" and an empty text give nothing.
// strtod alone would take the 12 out of "12px".
std::optional<double> numberIn(const std::string& text) {
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    if (end == text.c_str() || *end != 0)
        return std::nullopt;
    return value;
}

// Searches at any depth and takes an element before its children, so the anchors come in document
// order. A missing x or y counts as 0.
void collectAnchors(const xmlNode* element, std::vector<Anchor>& anchors, const fs::path& file) {
    for (const auto* child : xml::children(element)) {
        if (child->type != XML_ELEMENT_NODE)
            continue;
        if (xml::is(child, "anchor")) {
            const auto name = xml::get(child, "name");
            if (!name)
                throw Fault({file, child->line}, "an <anchor> needs a `name`");
            const auto number = [&](const char* side) {
                const auto value = numberIn(xml::get(child, side).value_or("0"));
                if (!value)
                    throw Fault({file, child->line}, fmt::format("the anchor's `{}` is no number", side));
                return static_cast<float>(*value);
            };
            anchors.push_back({*name, {number("x"), number("y")}, xml::get(child, "inside") == "true"});
        }
        collectAnchors(child, anchors, file);
    }
}

struct Expanded {
    std::string svg;
    ViewBox box;
    std::vector<Anchor> anchors;
};

// The box and the anchors are read from the expanded text, not from the file, so they match what
// is drawn for this showing. An empty colour or trim is left unset rather than set to an empty
// text.
Expanded expand(const Drawing& drawing, const fs::path& art, const Showing& showing) {
    Values values;
    std::string words;
    for (const auto& word : showing.words)
        words += word + ' ';
    values.set("show", words);
    if (!showing.colour.empty())
        values.set("colour", showing.colour);
    if (!showing.trim.empty())
        values.set("trim", showing.trim);
    Expanded expanded{.svg = expandedDrawing(drawing.file, art, values)};
    const auto document = xml::parse(expanded.svg, drawing.file);
    expanded.box = viewBoxOf(xml::root(document), drawing.file);
    collectAnchors(xml::root(document), expanded.anchors, drawing.file);
    return expanded;
}

Surface mirror(const Surface& pixels) {
    auto mirrored = makeSurface(widthOf(pixels), heightOf(pixels));
    const auto pen = penOn(mirrored);
    // Takes x to width - x: in a surface 100 wide, 30 lands on 70. Without the shift the flipped
    // picture would lie left of the surface.
    cairo_translate(pen.get(), widthOf(pixels), 0);
    cairo_scale(pen.get(), -1, 1);
    cairo_set_source_surface(pen.get(), pixels.get(), 0, 0);
    cairo_paint(pen.get());
    return mirrored;
}

} // namespace

Drawing Drawing::read(const fs::path& file) {
    if (!fs::is_regular_file(file))
        throw Fault({file}, "there is no such drawing");
    const auto document = xml::parse(readWhole(file), file);
    const auto* root = xml::root(document);
    const auto words = [&](const char* name) { return wordsOf(xml::get(root, name).value_or("")); };
    // Checked here too, where the lines are the file's own.
    if (xml::get(root, "viewBox"))
        viewBoxOf(root, file);
    // Collected for the Faults that this may throw; the list itself is dropped.
    std::vector<Anchor> anchors;
    collectAnchors(root, anchors, file);

    const auto half = numberIn(xml::get(root, "footprint").value_or("60"));
    if (!half || *half < 0)
        throw Fault({file, root->line}, "`footprint` is the half width of the shadow, a number");
    return {file, words("poses"), words("faces"), words("looks"), words("aloft"), words("strides"), *half};
}

// Gives the first anchor of that name, or null. The pointer leads into this layer's own list, so
// it must not outlive the layer.
const Anchor* Layer::anchor(std::string_view name) const {
    const auto found = std::ranges::find(anchors, name, &Anchor::name);
    return found == anchors.end() ? nullptr : &*found;
}

std::vector<Anchor> anchorsOf(const Drawing& drawing, const fs::path& art, const Showing& showing) {
    return expand(drawing, art, showing).anchors;
}

Layer renderDrawing(const Drawing& drawing, const fs::path& art, const Showing& showing, double scale, bool mirrored,
                    const Tint& tint) {
    auto expanded = expand(drawing, art, showing);
    const auto& box = expanded.box;
    const Svg svg(expanded.svg, drawing.file);
    // Rounded up so that a broken pixel at the edge is not cut off: 100.5 units at scale 1 get 101
    // pixels, while the drawing still spans 100.5. A tiny drawing keeps at least one pixel.
    auto pixels = makeSurface(std::max(1, static_cast<int>(std::ceil(box.width * scale))),
                              std::max(1, static_cast<int>(std::ceil(box.height * scale))));
    const auto pen = penOn(pixels);
    svg.draw(pen.get(),
             {.right = static_cast<float>(box.width * scale), .bottom = static_cast<float>(box.height * scale)});
    if (tint.strength > 0) {
        // ATOP paints where there are pixels already and keeps their alpha, so the outline stays.
        // A strength of 0.25 mixes a quarter of the tint with three quarters of the drawing.
        cairo_set_operator(pen.get(), CAIRO_OPERATOR_ATOP);
        cairo_set_source_rgba(pen.get(), tint.red, tint.green, tint.blue, tint.strength);
        cairo_paint(pen.get());
    }
    if (mirrored) // librsvg refuses a viewport under a mirroring transform.
        pixels = mirror(pixels);

    const double flip = mirrored ? -1 : 1;
    // Anchors stay in the figure's units, measured from its origin, so mirroring changes just the
    // sign of x.
    for (auto& anchor : expanded.anchors)
        anchor.at.x *= static_cast<float>(flip);
    // With left -40, width 100 and scale 2 the origin lies 80 pixels from the left edge, and after
    // mirroring at (-40 + 100) * 2 = 120.
    const double originX = mirrored ? (box.left + box.width) * scale : -box.left * scale;
    return {std::move(pixels),
            {static_cast<float>(originX), static_cast<float>(-box.top * scale)},
            std::move(expanded.anchors)};
}

} // namespace press
