// What a skeleton file says. The format is described in docs/skeletons.md.
#pragma once

#include "engine/base/geometry.h"
#include "engine/base/log.h"
#include "engine/io/files.h"
#include "engine/time/easing.h"

#include <chrono>
#include <vector>

namespace engine {

using Seconds = std::chrono::duration<double>;

/// How a bone or a picture stands on the bone that carries it.
struct Stance {
    float x = 0;
    float y = 0;
    float rotation = 0;
    float xScale = 1;
    float yScale = 1;
    float alpha = 1;

    bool operator==(const Stance&) const = default;
};

using StanceValue = float Stance::*;

/// One stance for each bone.
using Pose = std::vector<Stance>;

struct Bone {
    std::string name;
    std::optional<std::size_t> parent; ///< Always an earlier bone.
};

/// A picture on a bone.
struct Attachment {
    std::string name;
    std::size_t bone = 0;
    Size size;
    Stance stance; ///< Of its centre.
};

struct BoneKeyframe {
    Seconds time{};
    float value = 0;
    Ease ease = Ease::linear; ///< Of the way here from the keyframe before.
};

/// The course of one value of one bone.
struct Timeline {
    std::size_t bone = 0;
    StanceValue value = nullptr;
    std::vector<BoneKeyframe> keyframes; ///< At least one, in the order of time.

    float at(Seconds time) const;
};

struct Animation {
    std::string name;
    Seconds duration{};
    std::vector<Timeline> timelines;
};

struct SkeletonData {
    /// None, after one log line that names the file, when it is missing or damaged.
    static std::optional<SkeletonData> read(const Files& files, const File& file, const Log& log);

    std::vector<Bone> bones;
    Pose setupPose;
    std::vector<Attachment> attachments; ///< From the bottom up.
    std::vector<Animation> animations;
};

} // namespace engine
