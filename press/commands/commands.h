// The press's commands. Each adds itself to the command line, and runs once that has been parsed.
#pragma once

#include "press/base/disk.h"

#include <vector>

namespace CLI {
class App;
}

namespace press {

void addResources(CLI::App& app, const Sources& sources);
void addCheck(CLI::App& app, const Sources& sources);
void addSheet(CLI::App& app, const Sources& sources);

} // namespace press
