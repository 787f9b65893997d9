// Reads any bytes as a skeleton file. One that is refused leaves one log line; one that is accepted holds together,
// and plays each of its animations, queued and crossfaded, to finite places on the screen.

#include "engine/animation/animation_state.h"
#include "engine/animation/skeleton.h"
#include "engine/display/rect.h"
#include "fuzz/stage.h"

#include <cmath>
#include <cstdint>

namespace {

using namespace engine;
using fuzz::Stage;

constexpr std::string_view fileName = "fuzz_skeleton.json";

// The promises of the header, which the skeleton and the player rely on without checking.
void requireSound(const SkeletonData& data) {
    Stage::require(data.setupPose.size() == data.bones.size(), "The setup pose does not fit the bones");
    for (std::size_t bone = 0; bone < data.bones.size(); ++bone)
        Stage::require(!data.bones[bone].parent || *data.bones[bone].parent < bone, "A parent is not an earlier bone");
    for (const auto& picture : data.attachments)
        Stage::require(picture.bone < data.bones.size() && picture.size.width >= 1 && picture.size.height >= 1,
                       "A picture is on no bone, or has no size");
    for (const auto& animation : data.animations)
        for (const auto& timeline : animation.timelines) {
            Stage::require(timeline.bone < data.bones.size() && timeline.value && !timeline.keyframes.empty(),
                           "A timeline moves no bone, or has no keyframe");
            Stage::require(std::ranges::is_sorted(timeline.keyframes, {}, &BoneKeyframe::time) &&
                               timeline.keyframes.back().time <= animation.duration,
                           "The keyframes are not in the order of time, or end after the animation");
        }
}

void requirePlaced(const Skeleton& skeleton) {
    for (const auto& member : skeleton.members()) {
        const Box bounds = member->contentBounds();
        Stage::require(std::isfinite(bounds.left) && std::isfinite(bounds.top) && std::isfinite(bounds.right) &&
                           std::isfinite(bounds.bottom) && member->alpha >= 0 && member->alpha <= 1,
                       "A picture came to lie nowhere");
    }
}

Ref<Shape> plainBox(Group& into, const Attachment& attachment) {
    return into.add<Rect>(Frame{0, 0, attachment.size.width, attachment.size.height});
}

// Each animation in turn: set, then with the next one queued behind it and a crossfade between them, at steps that
// land before, inside and after the keyframes.
void play(Stage& stage, const SkeletonData& data) {
    const auto skeleton = stage.stage.add<Skeleton>(data, plainBox);
    skeleton->moveTo({640, 400});
    AnimationState player(skeleton->data(), stage.engine.log);
    const auto& animations = skeleton->data().animations;
    for (std::size_t i = 0; i < animations.size(); ++i) {
        const auto& name = animations[i].name;
        const auto& next = animations[(i + 1) % animations.size()].name;
        player.setMix(name, next, Seconds{0.3});
        player.setAnimation(name, i % 2 == 0);
        player.addAnimation(next, i % 3 == 0, Seconds{0.1});
        for (const Seconds step : {Seconds{}, Seconds{0.016}, animations[i].duration / 2, animations[i].duration,
                                   Seconds{0.25}, Seconds{10}}) {
            player.update(step);
            player.apply(skeleton->pose);
            skeleton->updateWorldTransform();
            requirePlaced(*skeleton);
        }
        skeleton->flippedX = !skeleton->flippedX;
    }
    stage.paint();
    skeleton->removeSelf();
    stage.paint();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    static Stage stage;
    const auto data =
        stage.read(std::string(fileName), {reinterpret_cast<const char*>(bytes), size}, &SkeletonData::read);
    if (!data)
        return 0;
    requireSound(*data);
    play(stage, *data);
    return 0;
}
