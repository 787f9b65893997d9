// A sound of its own for any display object: loaded on a free channel, played once, and let go when it ends.
#pragma once

#include "engine/audio/mixer.h"
#include "engine/base/log.h"
#include "engine/display/display_object.h"
#include "tolvankBase/services/design.h"

namespace tolvank {

/// How the mixer reads the object's file.
enum class LoadWay { loadSound, loadStream };

/// Attach it to the object, fill the caller's fields, then `sound_ready` and `sound_show`. The file is "effect/" +
/// path + name + style in the resource folder.
struct HaveSound {
    LoadWay haveSound_way = LoadWay::loadSound;
    std::string haveSound_path; ///< Ends with "/" unless it is empty.
    std::string haveSound_name;
    std::string haveSound_style = ".mp3";
    float haveSound_volume = 1;

    // Set here.
    std::optional<int> haveSound_channel;
    std::optional<Sound> haveSound;
};

/// Each play lets the sound go when it ends, so every play needs its own `sound_ready`.
class SoundsTarget {
public:
    SoundsTarget(Mixer& mixer, const Log& log) : mixer_(mixer), log_(log) {}

    /// Lets go of a sound still loaded, and loads the object's on a free channel. False if there is none, or the file
    /// cannot be read.
    bool sound_ready(DisplayObject& object);
    void sound_show(DisplayObject& object);
    /// Stops and lets go of the object's sound.
    void sound_cancel(DisplayObject& object);

private:
    Mixer& mixer_;
    const Log& log_;
};

} // namespace tolvank
