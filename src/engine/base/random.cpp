/*
 * Draws numbers from one 64-bit state that each draw advances, so the order of calls decides the
 * results.
 */
#include "engine/base/random.h"

#include <utility>

namespace engine {

int Random::between(int least, int most) {
    if (least > most)
        std::swap(least, most);
    // Widened before subtracting, since the full int range has 2^32 choices; 3 to 5 gives 3.
    const auto choices = static_cast<std::uint64_t>(std::int64_t{most} - least + 1);
    return static_cast<int>(least + static_cast<std::int64_t>(next() % choices));
}

float Random::fraction() {
    // Keeps 24 bits, which a float holds exactly, so rounding cannot reach 1.
    return static_cast<float>(next() >> 40) * 0x1p-24f;
}

// SplitMix64.
std::uint64_t Random::next() {
    auto bits = state_ += 0x9e3779b97f4a7c15;
    bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
    return bits ^ (bits >> 31);
}

} // namespace engine
