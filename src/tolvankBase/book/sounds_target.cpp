/*
 * Gives a display object one sound, whose state is kept in the `HaveSound` attached to that
 * object. `sound_ready` finds a channel and loads the file, `sound_show` plays it, and completion
 * leads to `sound_cancel`, which drops the sound.
 */
#include "tolvankBase/book/sounds_target.h"

namespace tolvank {

bool SoundsTarget::sound_ready(DisplayObject& object) {
    auto& have = object.attach<HaveSound>();
    // Cancelled before the search for a channel, so that the object's own channel is no longer
    // busy with the old sound.
    if (have.haveSound)
        sound_cancel(object);
    have.haveSound_channel = mixer_.findFreeChannel();
    if (!have.haveSound_channel) {
        log_("sound_ready : there is no free channel");
        return false;
    }
    const File file{"effect/" + have.haveSound_path + have.haveSound_name + have.haveSound_style};
    have.haveSound = have.haveSound_way == LoadWay::loadStream ? mixer_.loadStream(file) : mixer_.loadSound(file);
    return have.haveSound.has_value();
}

void SoundsTarget::sound_show(DisplayObject& object) {
    auto* have = object.attached<HaveSound>();
    if (!have || !have->haveSound || !have->haveSound_channel) {
        log_("sound_show : the sound is not ready");
        return;
    }
    mixer_.setVolume(*have->haveSound_channel, have->haveSound_volume);
    // The object may be gone when the sound ends, so the callback tests its reference first. It
    // also holds `this`, which must outlive the playback.
    mixer_.play(*have->haveSound, {.channel = have->haveSound_channel, .onComplete = [this, owner = Ref<>(object)] {
                                       if (owner)
                                           sound_cancel(*owner);
                                   }});
}

void SoundsTarget::sound_cancel(DisplayObject& object) {
    auto* have = object.attached<HaveSound>();
    if (!have || !have->haveSound_channel)
        return;
    mixer_.stop(*have->haveSound_channel);
    log_("sound_away : channel clean : {}", *have->haveSound_channel);
    have->haveSound.reset();
}

} // namespace tolvank
