// Jointed figures that animate by themselves: loads a skeleton and its pictures, and keeps it moving until it is
// removed.
#pragma once

#include "engine/animation/animation_state.h"
#include "engine/animation/skeleton.h"
#include "engine/display/display.h"

namespace tolvank {

using namespace engine;

class MySkeleton;

/// What `setProperty` sets on a skeleton: each one that is given; the others stay as they are.
struct SkeletonProperties {
    std::optional<float> x;
    std::optional<float> y;
    std::optional<float> xScale;
    std::optional<float> yScale;
    std::optional<float> rotation; ///< Degrees, clockwise.
    std::optional<float> alpha;
    std::optional<bool> flipX;
    std::optional<bool> flipY;
};

/// A skeleton that `getSkeleton` made, with the operations on it.
struct SkeletonHandle {
    MySkeleton* owner = nullptr;
    std::string name;
    Ref<Skeleton> group; ///< Empty when the description could not be read.

    explicit operator bool() const { return static_cast<bool>(group); }
    std::vector<std::string> animationList() const;
    /// For a caller that drives the animation itself. Null when the description could not be read.
    AnimationState* state() const;

    void play(std::string_view animation, bool loop, bool add) const;
    void remove() const;
    /// 1000 plays in real time, 500 twice as fast, 2000 at half speed.
    void setSpeed(double divisor) const;
    void reset() const;
    void setMix(std::string_view from, std::string_view to, Seconds duration) const;
    void flipX(bool flipped) const;
    void flipY(bool flipped) const;
};

/// The registry of skeletons by name. Each one animates on a timer of its own, which ends with `remove`, with this
/// registry or with its group.
class MySkeleton {
public:
    MySkeleton(Display& display, const Log& log) : display_(display), log_(log) {}
    MySkeleton(const MySkeleton&) = delete;

    /// Reads P + "skeleton.json" and each picture from P + its name + ".png", and adds the skeleton to the group in
    /// its setup pose, at (0, 0). A name in use is taken over: the earlier skeleton stops moving.
    SkeletonHandle getSkeleton(std::string name, const File& prefix, Group& into);

    /// Freezes it in its present pose; it stays on the screen.
    void remove(std::string_view name);
    /// Queued behind the current animation when `add` is set; otherwise in its place, from the setup pose.
    void playAnim(std::string_view name, std::string_view animation, bool loop, bool add);
    void reset(std::string_view name);
    void setProperty(std::string_view name, const SkeletonProperties& properties);
    void setMix(std::string_view name, std::string_view from, std::string_view to, Seconds duration);
    void setSpeed(std::string_view name, double divisor);
    Ref<Skeleton> skeleton(std::string_view name) const;
    AnimationState* state(std::string_view name) const;

private:
    struct Entry {
        std::string name;
        File baseFolder;
        Ref<Skeleton> skeleton;
        std::unique_ptr<AnimationState> state; // On the skeleton's own data.
        double speedDivisor = 1000;
        Timer timerId;
    };

    Entry* find(std::string_view name);
    const Entry* find(std::string_view name) const;
    void update(Entry& entry, Milliseconds step) const;

    Display& display_;
    const Log& log_;
    std::vector<std::unique_ptr<Entry>> OBJ;
};

} // namespace tolvank
