// Keeps a mix of loud sounds from clipping.
#pragma once

#include <span>

namespace engine {

/// Turns the mix down the moment that it would pass full scale, and slowly up again, so that the waves keep their
/// shape. A mix that fits is left as it is.
class Limiter {
public:
    void apply(std::span<float> stereo);

private:
    float gain_ = 1;
};

} // namespace engine
