// Chance, from a seed that is passed in: the same seed gives the same numbers on every machine.
#pragma once

#include <cstdint>

namespace engine {

class Random {
public:
    explicit Random(std::uint64_t seed) : state_(seed) {}

    /// A whole number from `least` to `most`, both included; the two may come in either order.
    int between(int least, int most);

    /// A number from 0 up to, but not including, 1.
    float fraction();

private:
    std::uint64_t next();

    std::uint64_t state_;
};

} // namespace engine
