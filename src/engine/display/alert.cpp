/*
 * Builds a modal message out of ordinary display objects on the overlay, and takes it down again.
 * The constructor lays the panel out from the top, with a running `bottom` that each text pushes
 * down by its own height. The button comes next, and the two backgrounds last, because their
 * height is known only then. The button and close() both end the alert by removing the view.
 */
#include "engine/display/alert.h"

#include "engine/display/display.h"
#include "engine/display/rect.h"
#include "engine/display/text.h"

namespace engine {

namespace {

constexpr float panelWidth = 560;
constexpr float margin = 32;
constexpr float gap = 20;
constexpr Size buttonSize{170, 60};
constexpr Color ink = Color::hex(0x4a3028);
constexpr Color paper = Color::hex(0xfff6e2);
constexpr Color wood = Color::hex(0xb57b46);

void addButton(Group& panel, float top, TouchListener listener) {
    const Point centre{0, top + buttonSize.height / 2};
    const auto button = panel.add<Rect>(Frame{centre.x, centre.y, buttonSize.width, buttonSize.height},
                                        Color::hex(0x5f9e58), buttonSize.height / 2);
    button->name = "alert_ok";
    button->onTouch(std::move(listener));
    panel.add<Text>("OK", centre, TextStyle{.font = Font::systemBold, .size = 28});
}

} // namespace

Alert::Alert(Display& display, std::string title, std::string message) : view_(display.overlay()->add<Group>()) {
    const Size screen = display.contentSize();
    view_->name = "alert";
    view_->moveTo({screen.width / 2, screen.height / 2});
    // A group is hit only where one of its members is, so the full-screen shade added next is what
    // lets this listener cover the whole content area.
    view_->onTouch([](const TouchEvent&) { return true; });
    view_->add<Rect>(Frame{0, 0, screen.width, screen.height}, Color{.alpha = 0.5f});

    const auto panel = view_->add<Group>();
    // Centres the joint bounds of the panel on the screen, although its members are laid out
    // downwards from 0.
    panel->anchorChildren = true;
    float bottom = margin;
    const auto addText = [&](std::string words, Font font, float size) {
        const TextStyle style{.font = font, .size = size, .align = Align::center, .width = panelWidth - 2 * margin};
        const auto text = panel->add<Text>(std::move(words), Point{0, bottom}, style, ink);
        // Makes `bottom` the top edge of the text rather than its middle.
        text->anchorY = 0;
        bottom += text->size().height + gap;
    };
    addText(std::move(title), Font::systemBold, 32);
    addText(std::move(message), Font::arial, 28);
    addButton(*panel, bottom, [view = view_](const TouchEvent& event) {
        if (event.phase == TouchPhase::ended)
            view->removeSelf();
        return true;
    });

    // `bottom` already includes the gap after the message: texts 40 and 30 high leave it at 142,
    // and the panel is 142 + 60 + 32 = 234 high.
    const float height = bottom + buttonSize.height + margin;
    panel->add<Rect>(Frame{0, height / 2, panelWidth, height}, paper, 24)->toBack();
    // Sent to the back after the paper, so it lies beneath it and shows as a rim 7 units wide.
    panel->add<Rect>(Frame{0, height / 2, panelWidth + 14, height + 14}, wood, 31)->toBack();
}

void Alert::close() {
    if (view_)
        view_->removeSelf();
}

void Alert::closeTopmost(Display& display) {
    const auto alerts = display.overlay()->members();
    if (!alerts.empty())
        alerts.back()->removeSelf();
}

} // namespace engine
