/*
 * Checks how the scenes of a tale's parts are read, where each scene starts from the one before
 * and changes only what it names. `scenesOf` turns a YAML list into one optional scene per part,
 * and `figure` picks a figure out of a scene by name. The later tests take the title's scene on to
 * the cover, and read the cast from a map of its own.
 */
#include "press/tale/scene.h"
#include "tests/press/support/workshop.h"

namespace press {
namespace {

using namespace tests;

// Gives one entry per list item, in order, so an index in the result is the item's place in the
// text. Items without a `scene` are passed on too, since `readScenes` has to carry the scene
// before over them.
std::vector<std::optional<Scene>> scenesOf(const std::string& text) {
    const auto document = Yaml::parse(text, "007.yaml");
    std::vector<Yaml> nodes;
    for (const auto& part : document.items())
        nodes.push_back(part["scene"]);
    return readScenes(nodes);
}

// The name must be in the scene, as the search result is used without a check. The reference
// points into the scene, which must outlive it.
const FigureState& figure(const Scene& scene, std::string_view name) {
    return *std::ranges::find(scene.figures, name, &FigureState::name);
}

TEST(Scene, KeepsWhatALaterPartLeavesUnsaid) {
    const auto scenes = scenesOf(R"(
- {}
- scene:
    backdrop: village
    light: night
    figures:
      tiger: {at: [0.2, 0.9], pose: walk, face: proud, move: walk, to: [0.6, 0.9]}
      mother: {at: [0.7, 0.9], pose: stand, then: carry}
- scene:
    view: near
    figures:
      tiger: {face: scared}
      mother: off
      baby: {on: tiger.back}
- {}
)");
    ASSERT_EQ(scenes.size(), 4u);
    // Nothing comes before the first part that could be kept, so it has no scene at all.
    EXPECT_FALSE(scenes[0]);
    const auto& first = figure(*scenes[1], "tiger");
    EXPECT_EQ(first.move, Movement::walk);
    EXPECT_EQ(first.place.line, 7);

    const auto& second = *scenes[2];
    EXPECT_EQ(second.backdrop, "village");
    EXPECT_EQ(second.light, Light::night);
    EXPECT_EQ(second.view, View::near);
    // The tiger is kept, the mother is taken out by `off` and the baby is added: two figures
    // again.
    ASSERT_EQ(second.figures.size(), 2u);
    const auto& tiger = figure(second, "tiger");
    // The end point `to` of the part before has become the starting place, and `to` itself is
    // cleared below.
    EXPECT_EQ(tiger.at.x, 0.6) << "it stands where it went";
    EXPECT_EQ(tiger.move, Movement::breathe) << "a movement lasts one part";
    EXPECT_FALSE(tiger.to);
    EXPECT_EQ(tiger.pose, "walk");
    EXPECT_EQ(tiger.face, "scared");
    EXPECT_EQ(figure(second, "baby").on->figure, "tiger");
    EXPECT_EQ(figure(second, "baby").on->anchor, "back");

    ASSERT_TRUE(scenes[3]);
    EXPECT_EQ(scenes[3]->figures.size(), 2u) << "a part without a scene keeps the one before";
}

TEST(Scene, TakesThePoseThatAPartEndedIn) {
    const auto scenes = scenesOf(R"(
- scene: {backdrop: room, figures: {mother: {pose: stand, then: carry}}}
- scene: {view: close}
)");
    EXPECT_EQ(figure(*scenes[1], "mother").pose, "carry");
    // `then` is used up once it has become the pose, or the change would be repeated in the next
    // part.
    EXPECT_FALSE(figure(*scenes[1], "mother").then);
}

TEST(Scene, FaultsNameTheLineAndTheReason) {
    const struct {
        const char *text, *fault;
    } cases[] = {
        {"- scene: {light: day}", "007.yaml:1: the first scene names its `backdrop`"},
        {"- scene: {backdrop: room, light: noon}", "007.yaml:1: `noon` is no light; it may be `day`, `dusk`"},
        {"- scene: {backdrop: room, figures: {cat: off}}", "007.yaml:1: `cat` is not in the picture"},
        {"- scene: {backdrop: room, figures: {cat: {at: [2, 3]}}}", "007.yaml:1: `at` lies far outside the picture"},
        {"- scene: {backdrop: room, figures: {cat: {at: [0.5]}}}", "007.yaml:1: `at` is a point [across, down]"},
        {"- scene: {backdrop: room, figures: {cat: {on: lap}}}", "007.yaml:1: `on` names a figure and its anchor"},
        {"- scene: {backdrop: room, figures: {cat: {move: fly}}}", "007.yaml:1: `fly` is no move"},
        {"- scene: {backdrop: room, figures: {cat: {size: 0}}}", "007.yaml:1: `size` is more than 0"},
        {"- scene: {backdrop: room, figures: {cat: {hat: red}}}", "007.yaml:1: unknown key `hat`"},
        {"- scene: {backdrop: room, figures: {cat: here}}", "007.yaml:1: `cat` takes a map of what changes, or `off`"},
    };
    for (const auto& each : cases)
        EXPECT_THAT([&] { scenesOf(each.text); }, FailsWith(each.fault)) << each.text;
}

TEST(Scene, TheCoverFramesTheTitleAnew) {
    // `value()` refers into a list that is gone after this line, so `title` has to be a copy.
    const auto title = scenesOf("- scene: {backdrop: room, figures: {cat: {at: [0.2, 0.9]}}}").front().value();
    const auto cover = coverOf(title, Yaml::parse("{view: near, look: [0.3, 0.7]}", "007.yaml"));
    EXPECT_EQ(cover.view, View::near);
    EXPECT_EQ(cover.look.y, 0.7);
    EXPECT_EQ(cover.figures.size(), 1u);
    // An empty node changes nothing: the title names no view, so this is the default one. Light is
    // refused below because a cover may change the framing but not the picture.
    EXPECT_EQ(coverOf(title, Yaml()).view, View::wide);
    EXPECT_THAT([&] { coverOf(title, Yaml::parse("{light: dusk}", "007.yaml")); },
                FailsWith("007.yaml:1: unknown key `light`"));
}

TEST(Scene, ReadsTheCast) {
    const auto cast = readCast(Yaml::parse("mother: {drawing: person, look: [bun, hanbok-woman], colour: red}\n"
                                           "cat: {drawing: cat}\n",
                                           "007.yaml"));
    ASSERT_EQ(cast.size(), 2u);
    EXPECT_EQ(cast[0].name, "mother");
    EXPECT_EQ(cast[0].look, (std::vector<std::string>{"bun", "hanbok-woman"}));
    EXPECT_EQ(cast[0].colour, "red");
    EXPECT_EQ(cast[1].place.line, 2);
    // The dot parts figure from anchor in `on: tiger.back`, so a name that held one could not be
    // told from such a pair.
    EXPECT_THAT([] { readCast(Yaml::parse("a.b: {drawing: cat}", "007.yaml")); }, FailsWith("007.yaml:1: a name"));
}

} // namespace
} // namespace press
