/*
 * Makes page pictures, and swaps or repeats them with a place and look copied from a picture that
 * already stands. `reUseItems` copies the geometry of the current picture, removes that picture
 * and hands the copy to `makeItems`; `duplicateItem` shifts its copy sideways first. `makeItems`
 * picks the file through `pictureFile` and pushes the result onto the holder's list, so the end of
 * that list is what a later swap replaces.
 */
#include "tolvankBase/book/reUse.h"

namespace tolvank {

PictureGeometry PictureGeometry::of(const Shape& picture) {
    return {.width = picture.width,
            .height = picture.height,
            .x = picture.x,
            .y = picture.y,
            .alpha = picture.alpha,
            .name = picture.name,
            .corners = picture.path};
}

namespace reUse {
namespace {

std::string withoutLastTwo(std::string_view name) {
    return std::string(name.substr(0, name.size() >= 2 ? name.size() - 2 : 0));
}

} // namespace

File pictureFile(const PictureGeometry& geometry, std::string_view prefix, int page, const PictureOptions& options) {
    if (!options.small)
        return File{fmt::format("images/p{}_pagein.png", page)};
    // Only the small form uses the name and the prefix. The stem keeps its underscore: name
    // "items_01_01", prefix "1" and page 7 give "items_01_" and then "imgAdd/p1_items_01_07a.png".
    // A name from the options loses its last two characters too.
    const std::string stem = withoutLastTwo(options.name ? *options.name : geometry.name);
    return File{fmt::format("imgAdd/p{}_{}{:02}a.png", prefix, stem, page)};
}

Ref<Image> makeItems(SharedContext& context, const PictureGeometry& geometry, PictureHolder& holder,
                     std::string_view prefix, int page, const PictureOptions& options) {
    context.settings.read(screenIdentity);
    context.log("makeItems : {}", geometry.name);
    holder.callScreen = page;
    if (!holder.thisG) {
        context.log("makeItems : the holder has no group for {}", geometry.name);
        return {};
    }
    // One option of any kind is enough to leave the corner offsets off, even a name without
    // `small`, which does not change the file.
    const bool plain = !options.name && !options.small && !options.w && !options.h && !options.x && !options.y;
    const Frame frame{options.x.value_or(geometry.x), options.y.value_or(geometry.y),
                      options.w.value_or(geometry.width), options.h.value_or(geometry.height)};
    auto picture = named(geometry.name, holder.thisG->add<Image>(pictureFile(geometry, prefix, page, options), frame));
    picture->alpha = geometry.alpha;
    if (plain)
        picture->path = geometry.corners;
    holder.pictures.push_back(picture);
    return picture;
}

Ref<Image> reUseItems(SharedContext& context, const Ref<Image>& first, PictureHolder& holder, std::string_view prefix,
                      int page, const PictureOptions& options) {
    Ref<Image> current = first;
    if (holder.atFirst)
        current = holder.pictures.empty() ? Ref<Image>{} : holder.pictures.back();
    holder.atFirst = true;
    if (!current) {
        context.log("reUseItems : there is no picture to put page {} in place of", page);
        return {};
    }
    if (page == 0) {
        current->isVisible = false;
        return current;
    }
    // Taken by value before the removal, so the new picture does not depend on the old one.
    const PictureGeometry geometry = PictureGeometry::of(*current);
    current->removeSelf();
    // On the holder's first use `current` is `first`, which need not be in the list; the
    // comparison keeps another picture from being dropped.
    if (!holder.pictures.empty() && holder.pictures.back() == current)
        holder.pictures.pop_back();
    return makeItems(context, geometry, holder, prefix, page, options);
}

Ref<Image> duplicateItem(SharedContext& context, std::string_view key, const Ref<Image>& source,
                         const Ref<Group>& group, Point gap, std::string_view prefix, int page) {
    if (!source) {
        context.log("duplicateItem : there is no picture to copy for {}", key);
        return {};
    }
    auto& twins = source->attach<Twins>().twins;
    auto found = twins.find(key);
    if (found == twins.end())
        found = twins.emplace(std::string(key), PictureHolder{}).first;
    PictureHolder& list = found->second;
    list.thisG = group;
    // Counted from 1, so the first twin is already one step along: source x 100, width 80 and gap
    // x 10 put the twins at 150, 200 and 250.
    const auto n = static_cast<float>(list.pictures.size() + 1);
    PictureGeometry geometry = PictureGeometry::of(*source);
    geometry.x = source->x + (gap.x + source->width / 2) * n;
    geometry.y = source->y + gap.y;
    // Without options `makeItems` applies the geometry's corners, so they are zeroed here to keep
    // the source's offsets off the twin.
    geometry.corners = {};
    return makeItems(context, geometry, list, prefix, page);
}

} // namespace reUse
} // namespace tolvank
