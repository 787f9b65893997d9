/*
 * Stops each stashed sound's channel before dropping the entries that name it; the switches and
 * the background volume are kept.
 */
#include "tolvankBase/services/audio_stash.h"

namespace tolvank {

void AudioStash::soundsAway(Mixer& mixer, const Log& log) {
    log("soundsAway : {}", audioStashIn.size());
    for (const auto& stashed : audioStashIn) {
        log("soundsAway : channel {} : {}", stashed.channel, stashed.path);
        mixer.stop(stashed.channel);
    }
    audioStashIn.clear();
    soundAll = {};
}

} // namespace tolvank
