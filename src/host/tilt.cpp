#include "host/tilt.h"

namespace host {

Tilt::Tilt() {
    for (int index = 0; index < SDL_NumSensors() && !sensor_; ++index)
        if (SDL_SensorGetDeviceType(index) == SDL_SENSOR_ACCEL)
            sensor_.reset(SDL_SensorOpen(index));
}

engine::Point Tilt::gravity() const {
    std::array<float, 2> push{};
    if (!sensor_ || SDL_SensorGetData(sensor_.get(), push.data(), push.size()) != 0)
        return {};

    // The sensor feels the push that holds the device up, along the axes of the upright device, y to its top.
    const float x = push[0] / SDL_STANDARD_GRAVITY;
    const float y = push[1] / SDL_STANDARD_GRAVITY;
    switch (SDL_GetDisplayOrientation(0)) {
    case SDL_ORIENTATION_LANDSCAPE: return {y, x};
    case SDL_ORIENTATION_LANDSCAPE_FLIPPED: return {-y, -x};
    case SDL_ORIENTATION_PORTRAIT_FLIPPED: return {x, -y};
    default: return {-x, y};
    }
}

} // namespace host
