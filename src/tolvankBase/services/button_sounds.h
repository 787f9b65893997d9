// The four short sounds that answer a finger.
#pragma once

#include "engine/audio/mixer.h"
#include "tolvankBase/services/design.h"

namespace tolvank {

/// A sound that is loaded whole, once, and has a channel of its own.
class ButtonSound {
public:
    ButtonSound(Mixer& mixer, const File& file, int channel)
        : mixer_(&mixer), sound_(mixer.loadSound(file)), channel_(channel) {}

    /// Plays it from its beginning.
    void operator()() const {
        if (sound_)
            mixer_->play(*sound_, {.channel = channel_, .fadeIn = 100ms});
    }

private:
    Mixer* mixer_;
    std::optional<Sound> sound_;
    int channel_;
};

/// The page-turn engine puts a click of its own in place of `click_sound`.
struct ButtonSounds {
    Mixer& mixer;
    ButtonSound poor_sound{mixer, "effect/sound/poor.mp3", 22};
    ButtonSound back_sound{mixer, "effect/sound/back.mp3", 23};
    ButtonSound click_sound{mixer, "effect/sound/click.mp3", 24};
    ButtonSound good_sound{mixer, "effect/sound/good.mp3", 25};
};

} // namespace tolvank
