// How the device is held. Private to this folder.
#pragma once

#include "engine/base/c_pointer.h"
#include "engine/base/geometry.h"

#include <SDL.h>

namespace host {

class Tilt {
public:
    /// Opens the accelerometer, if there is one.
    Tilt();

    /// The pull along the screen's x and y, in g; none without a sensor.
    engine::Point gravity() const;

private:
    engine::CPointer<SDL_Sensor, SDL_SensorClose> sensor_;
};

} // namespace host
