/*
 * Builds the default sink, which writes by length because a string_view need not end in a null.
 */
#include "engine/base/log.h"

#include <cstdio>

namespace engine {

Log::Log()
    : sink_([](std::string_view line) {
          std::fwrite(line.data(), 1, line.size(), stdout);
          std::fputc('\n', stdout);
          std::fflush(stdout);
      }) {}

} // namespace engine
