/*
 * Turns a pose into placed pictures. The constructor has the maker build a picture for each
 * attachment in turn, until one fails, and then lays them out. `updateWorldTransform` carries the
 * stances down the tree of bones into `bones_`, and from there gives the pictures their shape and
 * alpha.
 */
#include "engine/animation/skeleton.h"

#include "engine/display/image.h"

namespace engine {

namespace {

/// Scales multiply along a chain of bones, and would overflow in a long one.
Transform bounded(Transform transform) {
    auto& [xx, yx, xy, yy, dx, dy] = transform;
    for (float* factor : {&xx, &yx, &xy, &yy})
        *factor = std::clamp(*factor, -1000.f, 1000.f);
    return transform;
}

// By its corners, since uneven scales on turned bones shear it.
void place(Shape& picture, const Transform& transform) {
    const Point centre = transform(Point{});
    const Quad box = Box::centred({}, picture.size()).corners();
    picture.moveTo(centre);
    const Transform aboutCentre{transform.xx, transform.yx, transform.xy, transform.yy};
    // The path holds how far each corner moves from its plain place: at twice the width, a corner
    // at (50, 20) moves by (50, 0).
    std::ranges::transform(box, picture.path.begin(), [&](Point corner) { return aboutCentre(corner) - corner; });
}

} // namespace

ImageMaker imagesAt(File prefix) {
    return [prefix = std::move(prefix)](Group& into, const Attachment& attachment) -> Ref<Shape> {
        const auto image = into.add<Image>(File{prefix.name + attachment.name + ".png", prefix.folder},
                                           Frame{.width = attachment.size.width, .height = attachment.size.height});
        if (!image->loaded())
            image->removeSelf();
        return image;
    };
}

// `pose` is declared before `data_`, and so copies the setup pose before `data` is moved from.
Skeleton::Skeleton(Display& display, SkeletonData data, const ImageMaker& makeImage)
    : Group(display), pose(data.setupPose), data_(std::move(data)), bones_(data_.bones.size()) {
    for (const auto& attachment : data_.attachments) {
        const auto picture = makeImage(*this, attachment);
        // Stopping here keeps picture i with attachment i, and leaves the list short, by which
        // `loaded` can tell.
        if (!picture)
            break;
        picture->name = attachment.name;
        pictures_.push_back(picture);
    }
    updateWorldTransform();
}

Skeleton::World Skeleton::World::carrying(const Stance& stance) const {
    const auto local = Transform::placing({stance.x, stance.y}, stance.rotation, stance.xScale, stance.yScale);
    return {bounded(transform * local), alpha * std::clamp(stance.alpha, 0.f, 1.f)};
}

void Skeleton::updateWorldTransform() {
    const World ground{{.xx = flippedX ? -1.f : 1.f, .yy = flippedY ? -1.f : 1.f}};
    // Parents come before their children, so a carrier's entry is already up to date when it is
    // read. `pose` must hold a stance for each bone.
    for (std::size_t i = 0; i < bones_.size(); ++i) {
        const auto& carrier = data_.bones[i].parent;
        bones_[i] = (carrier ? bones_[*carrier] : ground).carrying(pose[i]);
    }
    for (std::size_t i = 0; i < pictures_.size(); ++i)
        if (const auto& picture = pictures_[i]) {
            const auto& attachment = data_.attachments[i];
            const World world = bones_[attachment.bone].carrying(attachment.stance);
            place(*picture, world.transform);
            picture->alpha = world.alpha;
        }
}

} // namespace engine
