// The one unit of time.
#pragma once

#include <chrono>

namespace engine {

using Milliseconds = std::chrono::milliseconds;
using namespace std::chrono_literals;

} // namespace engine
