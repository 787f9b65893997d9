/*
 * Lays the frame that a sampler page builds on: wood at the back, the paper sheet in g_items, and
 * the title bar, hint and Back button in g_ui. A derived constructor's body runs after this one,
 * so what it adds to g_items comes after the sheet. The button() and label() helpers add to the
 * group they are given, in that group's own coordinates.
 */
#include "sampler/frame/sampler_screen.h"

#include "engine/display/rect.h"
#include "engine/display/text.h"

namespace sampler {

namespace {

constexpr Color paper = Color::hex(0xf6ecd6);
constexpr Color wood = Color::hex(0x8a5a3b);
constexpr Color curtainRed = Color::hex(0xb8322c);

} // namespace

SamplerScreen::SamplerScreen(Page& shown, std::string_view title, std::string_view hint) : Screen(shown) {
    const auto& backdrop = page.view->add<Rect>(wholeScreen, wood);
    backdrop->toBack();
    // Frames are given by their centre: the sheet runs from y = 90, ten below the title bar, to H
    // - 30, which leaves the hint its strip of wood.
    g_items->add<Rect>(Frame{W / 2, H / 2 + 30, W - 60, H - 120}, paper, 24);
    g_ui->add<Rect>(Frame{W / 2, 40, W, 80}, curtainRed);
    label(*g_ui, {W / 2, 40}, title, 34)->color = Color::hex(0xfff4dc);
    label(*g_ui, {W / 2, H - 14}, hint, 16)->color = Color::hex(0xfff4dc);

    // IndexScreen finds the button by this name to hide it.
    auto back = named("btn_back", g_ui->add<Image>(File("imgAdd/main/back.png"), Frame{60, 40, 74, 72}));
    SharedContext& shared = context;
    context.buttons.make(
        back, {.touch_act = [&shared] { shared.navigation.cleanGo(indexPage); }, .soundClickName = ReleaseSound::back});
    context.back.onKeyEvent_act = [&shared] { shared.navigation.cleanGo(indexPage); };
}

Ref<Group> SamplerScreen::button(Group& into, Point at, std::string_view words, std::function<void()> act,
                                 float width) const {
    auto group = named(std::string(words), into.add<Group>());
    // Drawn around the group's origin, so that moveTo() puts the button's centre at `at`.
    group->add<Rect>(Frame{0, 0, width, 56}, Color::hex(0xe8a13a), 28);
    label(*group, {0, 0}, words, 22)->color = Color::hex(0x4a3028);
    group->moveTo(at);
    context.buttons.make(group, {.touch_act = std::move(act)});
    return group;
}

Ref<Text> SamplerScreen::label(Group& into, Point at, std::string_view words, float size, Align align) const {
    return into.add<Text>(std::string(words), at, TextStyle{.font = fontChoose, .size = size, .align = align},
                          inkColor);
}

} // namespace sampler
