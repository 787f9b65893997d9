// Which animation a skeleton plays, which wait behind it, and how one fades into the next.
#pragma once

#include "engine/animation/skeleton_data.h"

#include <deque>
#include <map>

namespace engine {

/// It has one track. An operation that names an animation is false, after a log line, if there is none of that name.
class AnimationState {
public:
    /// The data and the log must outlive it.
    AnimationState(const SkeletonData& data, const Log& log) : data_(data), log_(log) {}

    /// Starts it now, and forgets those that wait.
    bool setAnimation(std::string_view name, bool loop);
    /// Starts it, after the delay, when the one before it has ended its pass; at once if nothing is playing.
    bool addAnimation(std::string_view name, bool loop, Seconds delay = {});
    /// How long the first takes to fade into the second. Otherwise one cuts to the other.
    bool setMix(std::string_view from, std::string_view to, Seconds duration);

    /// Null before the first animation.
    const Animation* current() const { return playing_.empty() ? nullptr : playing_.back().animation; }

    void update(Seconds step);
    /// Writes the pose of this moment. Once the last animation has ended and been applied, the pose is left alone.
    void apply(Pose& pose);

private:
    struct Entry {
        const Animation* animation;
        bool loop;
        Seconds delay{};
        Seconds time{};
        Seconds fadeIn{};

        bool isFadingIn() const { return time < fadeIn; }
        Seconds timeInPass() const;
        Seconds leftOfPass() const;
    };

    const Animation* find(std::string_view name) const;
    void begin(Entry entry);
    void pass(Seconds step);
    void poseOf(const Entry& entry, Pose& pose) const;

    const SkeletonData& data_;
    const Log& log_;
    std::map<std::pair<const Animation*, const Animation*>, Seconds> mixes_;
    std::vector<Entry> playing_; // The current one last, fading in over those before it.
    std::deque<Entry> waiting_;
    Seconds untilNext_{};
    bool atRest_ = true;
    Pose fadingIn_; // Kept for its memory.
};

} // namespace engine
