/*
 * Gives a page its invisible pivot and its clean-up entry, and turns each new layer about that
 * pivot.
 */
#include "tolvankBase/services/screen.h"

#include "engine/display/rect.h"
#include "tolvankBase/services/commonFuncs.h"

namespace tolvank {

Screen::Screen(Page& shown)
    : page(shown), groupCenter_(named("groupCenter", page.view->add<Rect>(Frame{W / 2, H / 2, 1, 1}))) {
    groupCenter_->isVisible = false;
    // The entry runs `clean` later, through `this`, so a derived screen's override is the one
    // called.
    page.removeBox.push_back({"clean", [this] {
                                  context.navigation.whereFrom = page.number;
                                  clean();
                              }});
}

Ref<Group> Screen::layer(std::string name) const {
    return groupsMake(page.view, {{.name = std::move(name), .center = groupCenter_}}).front();
}

} // namespace tolvank
