// The sounds that a picture-book page has loaded, which are stopped and freed when it hides.
#pragma once

#include "engine/audio/mixer.h"
#include "engine/base/log.h"
#include "engine/display/ref.h"
#include "tolvankBase/services/design.h"

#include <map>

namespace tolvank {

struct StashedSound {
    std::optional<Sound> sound; ///< None if the file could not be loaded.
    std::string path;
    bool streamed = false;
    int channel = 0;
    float volume = 1;
};

/// The page's play list. Its entries are numbered from 1.
struct SoundAll {
    struct Entry {
        StashedSound stashed;
        Ref<> owner;
    };

    std::vector<Entry> entries;
    std::map<int, Milliseconds> seek;
    std::map<int, Milliseconds> duration;
};

enum class SoundSwitch { play, mute };

struct AudioStash {
    std::vector<StashedSound> audioStashIn;
    SoundAll soundAll;

    // These outlast the page.
    SoundSwitch allSound = SoundSwitch::play;
    SoundSwitch allSound_background = SoundSwitch::play;
    float backgroundVolume = 0;

    void soundsAway(Mixer& mixer, const Log& log);
};

} // namespace tolvank
