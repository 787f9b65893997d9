// What a benchmark's process holds in memory.
#pragma once

#include <fstream>
#include <string>

namespace bench {

/// The most that was resident since the last `resetPeak`, in MiB.
inline double peakMiB() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with("VmHWM:"))
            return std::stod(line.substr(6)) / 1024;
    return 0;
}

inline void resetPeak() {
    std::ofstream("/proc/self/clear_refs") << "5";
}

} // namespace bench
