/*
 * Turns the `scene`, `cast` and `cover` nodes of a tale into plain values. A part's node tells
 * only what changes, so `readScenes` carries one running scene through the parts: `settle` ends
 * what the last part did, `change` applies the new node, and a copy is stored for the part. Fixed
 * words are looked up in the tables through `oneOf`, and input that breaks a rule ends in a `fail`
 * on a node near it.
 */
#include "press/tale/scene.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <utility>

namespace press {

namespace {

// `fail` does not come back, so no value is returned after it. Its message lists the table in
// order: `noon` as a `light` may be `day`, `dusk`, `night`, `dawn`, `winter`.
template <typename Value, std::size_t count>
Value oneOf(const Yaml& node, const std::array<std::pair<std::string_view, Value>, count>& names) {
    for (const auto& [name, value] : names)
        if (node.text() == name)
            return value;
    std::string known;
    for (const auto& [name, value] : names)
        known += fmt::format("{}`{}`", known.empty() ? "" : ", ", name);
    node.fail(fmt::format("`{}` is no {}; it may be {}", node.text(), node.key(), known));
}

constexpr std::array<std::pair<std::string_view, Light>, 5> lights{{{"day", Light::day},
                                                                    {"dusk", Light::dusk},
                                                                    {"night", Light::night},
                                                                    {"dawn", Light::dawn},
                                                                    {"winter", Light::winter}}};
constexpr std::array<std::pair<std::string_view, View>, 3> views{
    {{"wide", View::wide}, {"near", View::near}, {"close", View::close}}};
constexpr std::array<std::pair<std::string_view, Movement>, 7> movements{{{"breathe", Movement::breathe},
                                                                          {"still", Movement::still},
                                                                          {"walk", Movement::walk},
                                                                          {"run", Movement::run},
                                                                          {"tremble", Movement::tremble},
                                                                          {"hop", Movement::hop},
                                                                          {"nod", Movement::nod}}};
constexpr std::array<std::pair<std::string_view, bool>, 2> facings{{{"left", true}, {"right", false}}};

Spot readSpot(const Yaml& node) {
    const auto items = node.items();
    if (!node.isList() || items.size() != 2)
        node.fail(fmt::format("`{}` is a point [across, down], each from 0 to 1", node.key()));
    const Spot spot{items[0].number(), items[1].number()};
    // Half a picture beyond each edge is allowed, so a figure can stand or walk out of sight: -0.5
    // passes, -0.6 does not.
    if (spot.x < -0.5 || spot.x > 1.5 || spot.y < -0.5 || spot.y > 1.5)
        node.fail(fmt::format("`{}` lies far outside the picture", node.key()));
    return spot;
}

Holder readHolder(const Yaml& node) {
    const auto& text = node.text();
    // The first dot splits the text and neither half may be empty: `tiger.back` gives figure
    // `tiger` and anchor `back`.
    const auto dot = text.find('.');
    if (dot == std::string::npos || dot == 0 || dot + 1 == text.size())
        node.fail("`on` names a figure and its anchor, such as `tiger.back`");
    return {text.substr(0, dot), text.substr(dot + 1)};
}

// A key that is absent leaves its field as earlier parts set it. For `move`, `to` and `then` that
// means the resting values, since `settle` has run before.
void change(FigureState& figure, const Yaml& node) {
    node.allowOnly({"at", "size", "pose", "face", "facing", "on", "move", "to", "then"});
    figure.place = node.place();
    // A place of its own frees the figure from its holder. `on` is read further down, so an entry
    // with both keys ends up held.
    if (const auto at = node["at"]) {
        figure.at = readSpot(at);
        figure.on.reset();
    }
    if (const auto size = node["size"]) {
        figure.size = size.number();
        if (figure.size <= 0 || figure.size > 4)
            size.fail("`size` is more than 0 and at most 4");
    }
    if (const auto pose = node["pose"])
        figure.pose = pose.text();
    if (const auto face = node["face"])
        figure.face = face.text();
    if (const auto facing = node["facing"])
        figure.facingLeft = oneOf(facing, facings);
    if (const auto on = node["on"])
        figure.on = readHolder(on);
    if (const auto move = node["move"])
        figure.move = oneOf(move, movements);
    if (const auto to = node["to"])
        figure.to = readSpot(to);
    if (const auto then = node["then"])
        figure.then = then.text();
}

// What a part does passes with it: a figure stands where it went, in the pose it ended in.
void settle(Scene& scene) {
    for (auto& figure : scene.figures) {
        // The end point has to be copied before `to` is reset, or the figure would jump back to
        // where it started.
        if (figure.to)
            figure.at = *figure.to;
        if (figure.then)
            figure.pose = *figure.then;
        figure.to.reset();
        figure.then.reset();
        figure.move = Movement::breathe;
    }
}

void change(Scene& scene, const Yaml& node) {
    node.allowOnly({"backdrop", "light", "view", "look", "figures"});
    scene.place = node.place();
    if (const auto backdrop = node["backdrop"])
        scene.backdrop = backdrop.text();
    if (const auto light = node["light"])
        scene.light = oneOf(light, lights);
    if (const auto view = node["view"])
        scene.view = oneOf(view, views);
    if (const auto look = node["look"])
        scene.look = readSpot(look);
    for (const auto& entry : node["figures"].entries()) {
        // Looked up afresh for each entry, since erasing or appending a figure can invalidate
        // earlier iterators.
        const auto known = std::ranges::find(scene.figures, entry.key(), &FigureState::name);
        if (entry.isText() && entry.text() == "off") {
            if (known == scene.figures.end())
                entry.fail(fmt::format("`{}` is not in the picture", entry.key()));
            scene.figures.erase(known);
            continue;
        }
        if (!entry.isMap())
            entry.fail(fmt::format("`{}` takes a map of what changes, or `off`", entry.key()));
        // A new figure joins at the end with the defaults of `FigureState`. So does one that
        // returns after `off`: nothing of its former state is kept.
        auto& figure = known != scene.figures.end() ? *known : scene.figures.emplace_back(FigureState{entry.key()});
        change(figure, entry);
    }
    // The backdrop is carried along, so a later node may leave it out once an earlier scene has
    // named it.
    if (scene.backdrop.empty())
        node.fail("the first scene names its `backdrop`");
}

} // namespace

// The card is a copy, so framing it leaves the title's own scene as it was.
Scene coverOf(const Scene& title, const Yaml& cover) {
    cover.allowOnly({"view", "look"});
    auto card = title;
    if (const auto view = cover["view"])
        card.view = oneOf(view, views);
    if (const auto look = cover["look"])
        card.look = readSpot(look);
    return card;
}

std::vector<Character> readCast(const Yaml& node) {
    std::vector<Character> cast;
    for (const auto& entry : node.entries()) {
        entry.allowOnly({"drawing", "look", "colour", "trim"});
        Character character{.name = entry.key(), .drawing = entry.at("drawing").text(), .place = entry.place()};
        for (const auto& word : entry["look"].items())
            character.look.push_back(word.text());
        if (const auto colour = entry["colour"])
            character.colour = colour.text();
        if (const auto trim = entry["trim"])
            character.trim = trim.text();
        // `readHolder` splits at the first dot, so `mr.fox.back` would be taken for figure `mr`
        // with anchor `fox.back`.
        if (character.name.find('.') != std::string::npos)
            entry.fail("a name in the cast has no `.`");
        cast.push_back(std::move(character));
    }
    return cast;
}

std::vector<std::optional<Scene>> readScenes(const std::vector<Yaml>& sceneNodes) {
    std::vector<std::optional<Scene>> scenes;
    std::optional<Scene> scene;
    for (const auto& node : sceneNodes) {
        // This runs for a part without a node too: a figure that walked from 0.2 to 0.6 in one
        // part stands quietly at 0.6 in the next. After `change` it would wipe out the new part's
        // own movements.
        if (scene)
            settle(*scene);
        if (node) {
            if (!scene)
                scene.emplace();
            change(*scene, node);
        }
        // One entry is stored for each node, even while there is no scene yet, so the result
        // matches the input index by index.
        scenes.push_back(scene);
    }
    return scenes;
}

} // namespace press
