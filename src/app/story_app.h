// The story app: the shelf, the reader, the quiz and the two download screens.
#pragma once

#include "app/shell.h"

namespace app {

/// Addresses such as "https://books.example", without the fixed paths below them.
struct Servers {
    std::string content;
    std::string effect;
};

/// Defines the app's scenes on the shell and starts it on the first.
void startStoryApp(Shell& shell, const Servers& servers);

} // namespace app
