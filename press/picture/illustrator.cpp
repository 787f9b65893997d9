/*
 * Draws the pictures of a tale: a frame for each second of a part, and the card with its cover.
 * The constructor reads the cast and the scenes into a Book and checks them, which also loads the
 * drawings and fills in poses and faces left unnamed; the later calls only read the Book and rely
 * on those checks. For a part, backdropLayer and castOf render the layers once, and frame then
 * places them anew for each moment. Positions are reckoned in stage units, which Camera turns into
 * pixels.
 */
#include "press/picture/illustrator.h"

#include "press/base/png.h"
#include "press/picture/stock.h"
#include "press/tale/scene.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <deque>
#include <numbers>

namespace press {

namespace fs = std::filesystem;

namespace {

// The stage in its own units; a frame at scale 1 has as many pixels.
constexpr double stageWidth = 1104;
constexpr double stageHeight = 737;
constexpr double cardWidth = 264;
constexpr double cardHeight = 228;
constexpr double pushIn = 0.04; // How much nearer a part ends than it starts.

// A zoom of 1 takes in the whole stage, and 1.7 a stretch of 1104 / 1.7, or about 649 units.
// Camera::at needs it to be at least 1.
double zoomOf(View view) {
    switch (view) {
    case View::wide: return 1;
    case View::near: return 1.3;
    case View::close: return 1.7;
    }
    return 1;
}

Tint tintOf(Light light) {
    switch (light) {
    case Light::day: return {};
    case Light::dusk: return {0.95, 0.5, 0.3, 0.12};
    case Light::night: return {0.12, 0.16, 0.4, 0.16};
    case Light::dawn: return {1, 0.72, 0.55, 0.08};
    case Light::winter: return {0.8, 0.88, 1, 0.06};
    }
    return {};
}

std::string_view nameOf(Light light) {
    // Indexed by the enumerator, so the names must stand in the order of Light, and a new light
    // needs its name here.
    constexpr std::string_view names[] = {"day", "dusk", "night", "dawn", "winter"};
    return names[static_cast<int>(light)];
}

std::string joined(const std::vector<std::string>& words) {
    std::string text;
    for (const auto& word : words)
        text += fmt::format("{}`{}`", text.empty() ? "" : ", ", word);
    return text.empty() ? "none" : text;
}

bool has(const std::vector<std::string>& words, const std::string& word) {
    return std::ranges::find(words, word) != words.end();
}

/// Where the view stands at one moment: stage points to pixels of the frame.
struct Camera {
    double factor = 1; // Pixels per stage unit.
    engine::Point centre;
    // Pixels per stage unit without the zoom, which sets the size of the frame; `factor` is this
    // times the zoom.
    double scale = 1;

    static Camera at(const Scene& scene, double time, double scale) {
        // The view closes in steadily over the part: a near view goes from 1.3 to 1.3 * 1.04 =
        // 1.352.
        const double zoom = zoomOf(scene.view) * (1 + pushIn * time);
        const auto centred = [&](double look, double length) {
            // Half of what the view takes in. Keeping the centre that far from both edges means
            // that nothing beyond the stage comes into sight. At a zoom of 1.7 half the width is
            // about 325, so a look of 0.1, or 110 units, is moved to 325. A zoom below 1 would
            // turn the bounds of the clamp round, which std::clamp does not allow.
            const double half = length / zoom / 2;
            return std::clamp(look * length, half, length - half);
        };
        return {zoom * scale,
                {static_cast<float>(centred(scene.look.x, stageWidth)),
                 static_cast<float>(centred(scene.look.y, stageHeight))},
                scale};
    }

    engine::Point place(engine::Point stage) const {
        // The centre of the view lands in the middle of the frame, and all else at its distance
        // from there times the factor.
        return {static_cast<float>((stage.x - centre.x) * factor + stageWidth * scale / 2),
                static_cast<float>((stage.y - centre.y) * factor + stageHeight * scale / 2)};
    }
};

/// The finest a part's frames need: that of its nearest moment.
double finestFactor(const Scene& scene, double scale) {
    // Layers rendered at this factor are shrunk rather than enlarged by the push: the ratio at
    // which they are drawn goes from 1 / 1.04, about 0.96, at the start of a part to 1 at its end.
    return zoomOf(scene.view) * (1 + pushIn) * scale;
}

// Puts the layer's origin on `where`, and turns and stretches the layer about that point, so a
// figure's feet stay in place. `renderedAt` is the factor the layer was rendered at and `factor`
// the one wanted now. The source is set after the transforms because cairo fixes a source to the
// transform in force at that moment; the filter belongs to the source and so comes after it.
void drawLayer(cairo_t* pen, const Layer& layer, double renderedAt, engine::Point where, double factor,
               double stretchY = 1, double turn = 0) {
    cairo_save(pen);
    cairo_translate(pen, where.x, where.y);
    cairo_rotate(pen, turn);
    cairo_scale(pen, factor / renderedAt, factor / renderedAt * stretchY);
    cairo_set_source_surface(pen, layer.pixels.get(), -layer.origin.x, -layer.origin.y);
    cairo_pattern_set_filter(cairo_get_source(pen), CAIRO_FILTER_GOOD);
    cairo_paint(pen);
    cairo_restore(pen);
}

} // namespace

/// A figure of one part with its layers.
struct Cast {
    // Points into the scene that castOf was given, which must outlive the cast.
    const FigureState* state = nullptr;
    bool aloft = false;
    // Half the width of the shadow, in stage units.
    double footprint = 0;
    double renderedAt = 1;
    Layer first;
    std::optional<Layer> second; // After `then`.
    std::optional<Layer> stride; // The other half of a step, every other second.

    // castOf sets `second` or `stride` but not both. A second pose takes over from the middle of
    // the part on, so the moment 0.5 already shows it.
    const Layer& layerAt(double time, int step = 0) const {
        if (stride && step % 2 == 1)
            return *stride;
        return second && time >= 0.5 ? *second : first;
    }
};

struct Illustrator::Book {
    fs::path art;
    std::vector<Character> cast;
    std::deque<Drawing> drawings; // Stays where it is as it grows.
    std::vector<Scene> scenes;    // By part, from the intro on; the intro's is never drawn.
    Scene cover;                  // The title scene, framed for the card.

    // Loads a drawing the first time it is asked for and finds it by its path from then on.
    // `place` is where a missing file is reported.
    const Drawing& drawing(const fs::path& file, const Place& place) {
        const auto known = std::ranges::find(drawings, file, &Drawing::file);
        if (known != drawings.end())
            return *known;
        if (!fs::is_regular_file(file))
            throw Fault(place, fmt::format("there is no drawing `{}`", file.lexically_relative(art).string()));
        return drawings.emplace_back(Drawing::read(file));
    }

    // Dereferences what it finds without a test, so the file must have been loaded through
    // `drawing` before, as checkCast and check do.
    const Drawing& drawingOf(const fs::path& file) const { return *std::ranges::find(drawings, file, &Drawing::file); }

    fs::path backdropFile(const std::string& name) const { return art / "backdrops" / (name + ".svg"); }
    fs::path figureFile(const std::string& drawing) const { return art / "figures" / (drawing + ".svg"); }

    // A name that is not in the cast stands for the drawing of the same name, with no look of its
    // own.
    Character characterOf(const std::string& name) const {
        const auto known = std::ranges::find(cast, name, &Character::name);
        return known != cast.end() ? *known : Character{.name = name, .drawing = name};
    }

    // Gathers the words in a fixed order: the look from the cast, the pose, the face and the
    // light. Empty ones, as for a drawing that offers no faces, are left out.
    Showing showing(const FigureState& figure, const std::string& pose, Light light) const {
        const auto who = characterOf(figure.name);
        Showing showing{.words = who.look, .colour = who.colour, .trim = who.trim};
        for (const auto& word : {pose, figure.face, std::string(nameOf(light))})
            if (!word.empty())
                showing.words.push_back(word);
        return showing;
    }

    void checkCast() {
        for (const auto& character : cast) {
            // The local name hides the member function, hence `this->`.
            const auto& drawing = this->drawing(figureFile(character.drawing), character.place);
            for (const auto& word : character.look)
                if (!has(drawing.looks, word))
                    throw Fault(character.place, fmt::format("`{}` has no look `{}`; it has {}", character.drawing,
                                                             word, joined(drawing.looks)));
        }
    }

    // Changes the scene itself: an empty word becomes the first one offered, so that rendering
    // later finds a definite pose and face. It stays empty if the drawing offers none, and then
    // any word that was named fails.
    static void checkWord(const FigureState& figure, std::string& word, const std::vector<std::string>& offered,
                          std::string_view kind) {
        if (word.empty() && !offered.empty())
            word = offered.front();
        if (!word.empty() && !has(offered, word))
            throw Fault(figure.place,
                        fmt::format("`{}` has no {} `{}`; it has {}", figure.name, kind, word, joined(offered)));
    }

    void check(Scene& scene) {
        // Called for its loading, since backdropLayer looks the drawing up with drawingOf.
        drawing(backdropFile(scene.backdrop), scene.place);
        // Runs over all the figures before the holders are looked at, because a holder may stand
        // later in the list, and its pose must be filled in and its drawing loaded by then.
        for (auto& figure : scene.figures) {
            const auto who = characterOf(figure.name);
            const auto file = figureFile(who.drawing);
            // Tested before `drawing` would do so, to give a fault that also speaks of the cast.
            if (!fs::is_regular_file(file))
                throw Fault(figure.place, fmt::format("there is no figure `{}`: it is not in the cast, and there "
                                                      "is no drawing of that name",
                                                      figure.name));
            const auto& drawing = this->drawing(file, figure.place);
            checkWord(figure, figure.pose, drawing.poses, "pose");
            checkWord(figure, figure.face, drawing.faces, "face");
            if (figure.then)
                checkWord(figure, *figure.then, drawing.poses, "pose");
        }
        for (const auto& figure : scene.figures) {
            if (!figure.on)
                continue;
            const auto holder = std::ranges::find(scene.figures, figure.on->figure, &FigureState::name);
            if (holder == scene.figures.end())
                throw Fault(figure.place,
                            fmt::format("`{}` is not in the picture to hold `{}`", figure.on->figure, figure.name));
            // A holder may itself be held, as a rider's staff on a horse, but not round in a ring.
            auto above = holder;
            // Climbs from holder to holder. Meeting the figure's own name shows a ring that it is
            // part of. The count of steps catches a ring further up: if A is held by B, while B
            // and C hold each other, the climb from A never meets A again. A holder missing higher
            // up ends the climb and is reported when the figure that names it has its turn.
            for (std::size_t steps = 0; above != scene.figures.end() && above->on; ++steps) {
                if (above->name == figure.name || steps > scene.figures.size())
                    throw Fault(figure.place, fmt::format("`{}` is held round in a ring", figure.name));
                above = std::ranges::find(scene.figures, above->on->figure, &FigureState::name);
            }
            const auto& drawing = drawingOf(figureFile(characterOf(holder->name).drawing));
            // The anchor must be there in both poses, as the holder changes from one to the other
            // while the figure is held.
            for (const auto& pose : {std::optional(holder->pose), holder->then}) {
                if (!pose)
                    continue;
                const auto anchors = anchorsOf(drawing, art, showing(*holder, *pose, scene.light));
                if (std::ranges::find(anchors, figure.on->anchor, &Anchor::name) == anchors.end())
                    throw Fault(figure.place, fmt::format("`{}` has no anchor `{}` in its pose `{}`", holder->name,
                                                          figure.on->anchor, *pose));
            }
        }
    }

    // Parts count from 1, the intro being the first; a number out of range throws.
    const Scene& sceneOf(int part) const { return scenes.at(static_cast<std::size_t>(part - 1)); }

    Layer backdropLayer(const Scene& scene, double scale) const {
        return renderDrawing(drawingOf(backdropFile(scene.backdrop)), art,
                             {.words = {std::string(nameOf(scene.light))}}, finestFactor(scene, scale), false,
                             tintOf(scene.light));
    }

    // Renders each figure for the part as a whole, since frames differ only in where the layers go
    // and which of them is taken. The result points into `scene`.
    std::vector<Cast> castOf(const Scene& scene, double scale) const {
        std::vector<Cast> layers;
        for (const auto& figure : scene.figures) {
            const auto& drawing = drawingOf(figureFile(characterOf(figure.name).drawing));
            // Takes in the figure's size, as the factor that frame passes to drawLayer does, so
            // the size cancels out there and the layer is not scaled by it twice.
            const double factor = finestFactor(scene, scale) * figure.size;
            const auto render = [&](const std::string& pose, bool stride = false) {
                auto shown = showing(figure, pose, scene.light);
                if (stride)
                    shown.words.emplace_back("stride");
                return renderDrawing(drawing, art, shown, factor, figure.facingLeft, tintOf(scene.light));
            };
            Cast cast{.state = &figure,
                      .aloft = has(drawing.aloft, figure.pose),
                      .footprint = drawing.footprint * figure.size,
                      .renderedAt = factor,
                      .first = render(figure.pose)};
            // A pose that stays the same is not rendered again. The stride is only for a figure
            // that walks or runs without changing its pose, and whose drawing offers a stride for
            // it.
            if (figure.then && *figure.then != figure.pose)
                cast.second = render(*figure.then);
            else if ((figure.move == Movement::walk || figure.move == Movement::run) &&
                     has(drawing.strides, figure.pose))
                cast.stride = render(figure.pose, true);
            layers.push_back(std::move(cast));
        }
        return layers;
    }

    /// `time` runs from 0 at the start of a part to 1 at its end; `step` counts its seconds.
    Surface frame(const Scene& scene, const Layer& backdrop, const std::vector<Cast>& cast, double time, int step,
                  double scale) const {
        auto picture = makeSurface(static_cast<int>(std::lround(stageWidth * scale)),
                                   static_cast<int>(std::lround(stageHeight * scale)));
        const auto pen = penOn(picture);
        const auto camera = Camera::at(scene, time, scale);
        // The stage's corner at 0, 0 goes through the camera, so the backdrop moves and grows with
        // the figures.
        drawLayer(pen.get(), backdrop, finestFactor(scene, scale), camera.place({}), camera.factor);

        struct Placed {
            const Cast* cast;
            engine::Point feet; // On the stage, where the shadow falls.
            engine::Point drawn;
            double stretchY = 1, turn = 0;
        };
        std::vector<Placed> placed;
        const bool odd = step % 2 == 1;
        for (const auto& each : cast) {
            const auto& figure = *each.state;
            auto spot = figure.at;
            if (figure.to) {
                // Starts and ends gently: at a quarter of the time the figure has gone about 0.15
                // of the way, at half the time 0.5, and at the end all of it.
                const double eased = (1 - std::cos(std::numbers::pi * time)) / 2;
                spot = {spot.x + (figure.to->x - spot.x) * eased, spot.y + (figure.to->y - spot.y) * eased};
            }
            // `at` and `to` are fractions of the stage; from here on positions are in stage units.
            const engine::Point feet{static_cast<float>(spot.x * stageWidth), static_cast<float>(spot.y * stageHeight)};
            Placed where{&each, feet, feet};
            // Figures move by switching between two states on even and odd seconds. Only `drawn`
            // is shifted, so the shadow stays on the ground at `feet` while a figure hops. y grows
            // downwards, so taking away lifts.
            switch (figure.move) {
            case Movement::breathe: where.stretchY = odd ? 1.012 : 1; break;
            case Movement::still: break;
            case Movement::walk: where.drawn.y -= odd ? 6 : 0; break;
            case Movement::run:
                where.drawn.y -= odd ? 14 : 2;
                where.turn = (figure.facingLeft ? -1 : 1) * 0.03;
                break;
            case Movement::tremble: where.drawn.x += odd ? 4 : -4; break;
            case Movement::hop: where.drawn.y -= odd ? 36 : 0; break;
            case Movement::nod: where.turn = odd ? -0.05 : 0.03; break;
            }
            placed.push_back(where);
        }
        // Held things follow their holders, and are drawn just after them, or just before if held inside.
        const auto holderOf = [&](const Placed& held) {
            // The result is dereferenced at once by its users, which relies on check having found
            // the holder in the scene. If two figures share a name, the first one holds.
            return std::ranges::find_if(
                placed, [&](const Placed& other) { return other.cast->state->name == held.cast->state->on->figure; });
        };
        const auto anchorOf = [&](const Placed& held) {
            return holderOf(held)->cast->layerAt(time, step).anchor(held.cast->state->on->anchor);
        };
        // Holders before what they hold, so that a rider's staff follows the rider on the horse.
        const auto depthOf = [&](const Placed& each) {
            std::size_t depth = 0;
            // With a horse, its rider and the rider's staff the depths are 0, 1 and 2. It comes to
            // an end because check refuses rings.
            for (const auto* at = &each; at->cast->state->on; at = &*holderOf(*at))
                ++depth;
            return depth;
        };
        // Pointers into `placed` are kept from here on, so it must not grow any more.
        std::vector<Placed*> held;
        for (auto& each : placed)
            if (each.cast->state->on)
                held.push_back(&each);
        std::ranges::stable_sort(held, {}, [&](const Placed* each) { return depthOf(*each); });
        for (auto* heldOne : held) {
            auto& each = *heldOne;
            const auto holder = holderOf(each);
            const auto* anchor = anchorOf(each);
            const auto at = anchor ? anchor->at : engine::Point{};
            const auto size = static_cast<float>(holder->cast->state->size);
            // The anchor is measured from the holder's origin in the units of its drawing, and the
            // holder's size turns that into stage units. This overwrites what the held figure's
            // own position and movement gave; only its turn and stretch remain. With no anchor in
            // the layer, it goes where the holder is drawn.
            each.drawn = holder->drawn + engine::Point{at.x * size, at.y * size};
            each.feet = each.drawn;
        }
        std::vector<const Placed*> order;
        for (const auto& each : placed)
            if (!each.cast->state->on)
                order.push_back(&each);
        // Figures lower on the stage count as nearer and are drawn later, over the others. The
        // stable sort leaves those at the same height in the order of the scene.
        std::ranges::stable_sort(order, {}, [](const Placed* each) { return each->feet.y; });
        for (const auto* each : held) {
            // Looked up afresh each time, since inserting makes earlier iterators invalid. It is
            // always found, because `held` has holders before what they hold. Of two things held
            // in front by the same figure, the later one goes directly after the holder and so
            // lies beneath the earlier.
            const auto holder = std::ranges::find(order, &*holderOf(*each));
            const auto* anchor = anchorOf(*each);
            order.insert(anchor && anchor->inside ? holder : holder + 1, each);
        }

        for (const auto* each : order) {
            const auto& layer = each->cast->layerAt(time, step);
            // A drawing with no footprint lies flat and casts no shadow (a zero scale would spoil the pen).
            if (!each->cast->state->on && !each->cast->aloft && each->cast->footprint > 0) {
                const auto feet = camera.place(each->feet);
                // Half the shadow's width in pixels; its height is 0.16 of that, which makes a
                // flat ellipse of the circle below.
                const double half = each->cast->footprint * camera.factor;
                cairo_save(pen.get());
                cairo_translate(pen.get(), feet.x, feet.y);
                cairo_scale(pen.get(), half, half * 0.16);
                cairo_arc(pen.get(), 0, 0, 1, 0, 2 * std::numbers::pi);
                // cairo keeps the path as it was laid down under the scaling, so the fill below
                // still draws the ellipse, and the pen is back to plain pixels for the next layer.
                cairo_restore(pen.get());
                cairo_set_source_rgba(pen.get(), 0.24, 0.16, 0.12, 0.2);
                cairo_fill(pen.get());
            }
            drawLayer(pen.get(), layer, each->cast->renderedAt, camera.place(each->drawn),
                      camera.factor * each->cast->state->size, each->stretchY, each->turn);
        }
        // The backdrop, scaled, may cover the last row or column only in part: the reader can then put the picture on
        // over the one before it without what lies beneath.
        makeOpaque(picture);
        return picture;
    }

    // Step 0 is an even one, so the figures are in the first of their two states.
    Surface still(const Scene& scene, double time, double scale) const {
        return frame(scene, backdropLayer(scene, scale), castOf(scene, scale), time, 0, scale);
    }
};

Illustrator::Illustrator(const Tale& tale, const fs::path& art) {
    auto book = std::make_unique<Book>();
    book->art = art;
    book->cast = readCast(tale.cast);
    // Comes before the scenes are checked, as the cast decides which drawing stands for a figure's
    // name.
    book->checkCast();
    std::vector<Yaml> nodes;
    for (const auto& part : tale.parts)
        nodes.push_back(part.node["scene"]);
    auto scenes = readScenes(nodes);
    for (std::size_t index = Tale::titlePart - 1; index < scenes.size(); ++index)
        if (!scenes[index])
            tale.parts[index].node.fail("the title has no `scene`: every part's picture begins from it");
    // The intro shows no picture of its own; it stands on the title's.
    scenes.front() = scenes.front().value_or(*scenes[Tale::titlePart - 1]);
    for (auto& scene : scenes) {
        // Has to come before the move, since check fills in words in the scene itself; the cover,
        // made from the title's scene below, then has them too.
        book->check(*scene);
        book->scenes.push_back(std::move(*scene));
    }
    book->cover = coverOf(book->sceneOf(Tale::titlePart), tale.cover);
    book_ = std::move(book);
}

// Defined here, where Book is complete, as deleting it requires.
Illustrator::~Illustrator() = default;

std::vector<std::string> Illustrator::pictures(int part, int seconds) const {
    const auto& scene = book_->sceneOf(part);
    const auto backdrop = book_->backdropLayer(scene, 1);
    const auto cast = book_->castOf(scene, 1);
    std::vector<Surface> frames;
    for (int second = 0; second < seconds; ++second)
        frames.push_back(book_->frame(scene, backdrop, cast, seconds == 1 ? 0.5 : second / (seconds - 1.0), second, 1));
    return encodePalettePngs(frames);
}

std::string Illustrator::card(double scale) const {
    return encodePalettePng(cardPreview(scale));
}

Surface Illustrator::preview(int part, double scale) const {
    // The middle of the part, where a second pose is already to be seen.
    return book_->still(book_->sceneOf(part), 0.5, scale);
}

Surface Illustrator::cardPreview(double scale) const {
    const double height = cardHeight * scale, width = cardWidth * scale;
    // A little nearer than the picture itself, with what it looks at above the title and between the buttons.
    constexpr double nearer = 1.25, lookDown = 0.4;
    const auto& cover = book_->cover;
    // At scale 1 this is 228 * 1.25 / 737, or about 0.387, which gives a picture of 427 by 285
    // pixels for a card of 264 by 228.
    const double sceneScale = height * nearer / stageHeight;
    const auto scene = book_->still(cover, 0, sceneScale);
    auto card = makeSurface(static_cast<int>(std::lround(width)), static_cast<int>(std::lround(height)));
    const auto pen = penOn(card);
    // Must use the same time and scale as the still above, or the point would not match the
    // picture.
    const auto look =
        Camera::at(cover, 0, sceneScale)
            .place({static_cast<float>(cover.look.x * stageWidth), static_cast<float>(cover.look.y * stageHeight)});
    // Moves the picture so that the point looked at comes to the middle of the width and 0.4 of
    // the way down. The clamps keep the card covered: at scale 1 the picture can shift by at most
    // 427 - 264 = 163 pixels sideways and 285 - 228 = 57 upwards.
    cairo_set_source_surface(pen.get(), scene.get(), -std::clamp(look.x - width / 2, 0.0, widthOf(scene) - width),
                             -std::clamp(look.y - height * lookDown, 0.0, heightOf(scene) - height));
    cairo_paint(pen.get());

    // The foot darkens so that the white title reads on any picture.
    const engine::CPointer<cairo_pattern_t, cairo_pattern_destroy> foot(
        cairo_pattern_create_linear(0, height * 0.6, 0, height));
    cairo_pattern_add_color_stop_rgba(foot.get(), 0, 0.16, 0.1, 0.08, 0);
    // The stops are measured along the gradient, which begins at 0.6 of the height, so this one
    // lies at 0.6 + 0.35 * 0.4 = 0.74. Above the beginning the first stop goes on, which is fully
    // transparent, so painting the whole card leaves the upper part as it was.
    cairo_pattern_add_color_stop_rgba(foot.get(), 0.35, 0.16, 0.1, 0.08, 0.6);
    cairo_pattern_add_color_stop_rgba(foot.get(), 1, 0.16, 0.1, 0.08, 0.78);
    cairo_set_source(pen.get(), foot.get());
    cairo_paint(pen.get());

    const double border = 3 * scale;
    // A stroke spreads to both sides of its line, so the line runs half a border inside the edge
    // to keep the full width on the card.
    cairo_rectangle(pen.get(), border / 2, border / 2, width - border, height - border);
    cairo_set_source_rgb(pen.get(), 0.36, 0.22, 0.15);
    cairo_set_line_width(pen.get(), border);
    cairo_stroke(pen.get());
    return card;
}

// Gives the files loaded while the constructor checked the book, so the drawings of the cast are
// among them even if no scene shows them. Sorting makes the list independent of the order of
// loading.
std::vector<fs::path> Illustrator::drawings() const {
    std::vector<fs::path> files;
    for (const auto& drawing : book_->drawings)
        files.push_back(drawing.file);
    std::ranges::sort(files);
    return files;
}

} // namespace press
