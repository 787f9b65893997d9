// A message above everything else, with a button that closes it.
#pragma once

#include "engine/display/group.h"

namespace engine {

/// Takes the touches while it shows, but holds nothing up. It closes when its owner ends, if not before.
class [[nodiscard]] Alert {
public:
    Alert(Display& display, std::string title, std::string message);
    Alert(const Alert&) = delete;
    ~Alert() { close(); }

    bool showing() const { return static_cast<bool>(view_); }
    void close();

    /// What the Back key does while alerts show.
    static void closeTopmost(Display& display);

private:
    Ref<Group> view_;
};

} // namespace engine
