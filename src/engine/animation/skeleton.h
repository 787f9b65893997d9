// A jointed figure: pictures carried by a tree of bones.
#pragma once

#include "engine/animation/skeleton_data.h"
#include "engine/display/group.h"
#include "engine/display/shape.h"

namespace engine {

/// Adds the picture of an attachment to the group, at the attachment's size. Empty, after a log line, if it cannot.
using ImageMaker = std::function<Ref<Shape>(Group& into, const Attachment& attachment)>;

/// Reads each picture from the file named by the prefix, the attachment's name and ".png".
ImageMaker imagesAt(File prefix);

/// Stands in its setup pose when it is made. It has no clock: an `AnimationState` gives it its poses.
class Skeleton : public Group {
public:
    Skeleton(Display& display, SkeletonData data, const ImageMaker& makeImage);

    // These show at the next `updateWorldTransform`.
    Pose pose;
    bool flippedX = false;
    bool flippedY = false;

    const SkeletonData& data() const { return data_; }
    /// False when a picture could not be made.
    bool loaded() const { return pictures_.size() == data_.attachments.size(); }

    void setToSetupPose() { pose = data_.setupPose; }
    /// Places the pictures.
    void updateWorldTransform();

private:
    /// Where a stance comes to lie in the group.
    struct World {
        Transform transform;
        float alpha = 1;

        World carrying(const Stance& stance) const;
    };

    SkeletonData data_;
    std::vector<Ref<Shape>> pictures_;
    std::vector<World> bones_;
};

} // namespace engine
