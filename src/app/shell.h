// Start-up as far as every program needs it: the services, the layers around the pages, and the Back key.
#pragma once

#include "tolvankBase/services/shared_context.h"

namespace app {

using namespace tolvank;

/// Its owner defines the pages and then calls `start`.
class Shell {
public:
    Shell(Engine& engine, Library library);
    Shell(const Shell&) = delete;
    /// Hides the page that shows, so that its clean-up runs.
    ~Shell();

    /// The page is shown at the engine's next step.
    void start(int goPage);

    SharedContext context;

private:
    bool onKeyEvent(const KeyEvent& event) const;
};

} // namespace app
