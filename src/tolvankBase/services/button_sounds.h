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

/// What the page-turn engine brings, each on a button channel.
struct TurnSounds {
    ButtonSound slide_sound;
    ButtonSound pageTurn_sound;
    ButtonSound alertShow_sound;
};

/// The page-turn engine puts a click of its own in place of `click_sound`, and its own sounds beside it.
struct ButtonSounds {
    Mixer& mixer;
    ButtonSound poor_sound{mixer, "effect/sound/poor.mp3", 22};
    ButtonSound back_sound{mixer, "effect/sound/back.mp3", 23};
    ButtonSound click_sound{mixer, "effect/sound/click.mp3", 24};
    ButtonSound good_sound{mixer, "effect/sound/good.mp3", 25};
    std::optional<TurnSounds> turn; ///< While a page-turn engine lives.
};

} // namespace tolvank
