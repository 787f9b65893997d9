// Skeletons that animate by themselves: each is read from its files, shown in a group of its own, and moved by a
// timer until it is removed.
#pragma once

#include "engine/animation/animation_state.h"
#include "engine/animation/skeleton.h"
#include "engine/time/scheduler.h"

#include <memory>
#include <vector>

namespace tolvank {

/// Keeps the skeletons it made by name. Their timers end with it, or with `remove`.
class MySkeleton {
public:
    MySkeleton(engine::Display& display, const engine::Files& files, engine::Scheduler& clock, const engine::Log& log)
        : display_(display), files_(files), clock_(clock), log_(log) {}
    MySkeleton(const MySkeleton&) = delete;

    /// From prefix + "skeleton.json", with each picture from prefix + its name + ".png"; the prefix is a folder
    /// ending in "/" or a folder and the first part of the file names. The group stands at (0, 0) in its setup pose,
    /// named after the skeleton, in `into`. A name in use is taken over: the earlier skeleton stops. None, after a
    /// log line, when the file cannot be read.
    engine::Ref<engine::Skeleton> getSkeleton(engine::Group& into, const std::string& name, const std::string& prefix);

    /// With `add`, it waits behind the one playing; otherwise the setup pose, and it plays at once.
    void playAnim(std::string_view name, std::string_view animation, bool loop, bool add);
    /// Stops the timer: the skeleton stands still where it is.
    void remove(std::string_view name);
    void reset(std::string_view name);
    void setMix(std::string_view name, std::string_view from, std::string_view to, engine::Seconds duration);
    /// 1000 plays in real time, 500 twice as fast, 2000 at half the pace.
    void setSpeed(std::string_view name, double divisor);
    void flipX(std::string_view name, bool flipped);
    void flipY(std::string_view name, bool flipped);

    /// The animations of the file, in its order.
    std::vector<std::string> animationList(std::string_view name) const;

private:
    struct Entry {
        std::string name;
        std::string baseFolder;
        engine::Ref<engine::Skeleton> skeleton;
        std::unique_ptr<engine::AnimationState> state;
        double divisor = 1000;
        double lastTime = 0;
        engine::Timer timer;
    };
    Entry* find(std::string_view name);
    const Entry* find(std::string_view name) const;

    engine::Display& display_;
    const engine::Files& files_;
    engine::Scheduler& clock_;
    const engine::Log& log_;
    std::vector<std::unique_ptr<Entry>> entries_;
};

} // namespace tolvank
