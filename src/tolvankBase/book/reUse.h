// Page pictures that are made again for another page in the same place: the front and back pictures of the page-turn
// engine, and small pictures that a page repeats.
//
// A holder keeps the pictures made for it, the latest last; `reUseItems` swaps its latest picture for another page's:
//
//     PictureHolder back{.thisG = g_back};
//     reUse::reUseItems(context, firstBackPicture, back, "1", 7); // now page 7's picture, in the same place
#pragma once

#include "engine/display/group.h"
#include "engine/display/image.h"
#include "tolvankBase/services/shared_context.h"

namespace tolvank {

/// Where and how a page picture stands: what `reUseItems` copies from the picture it replaces.
struct PictureGeometry {
    float width = W;
    float height = H;
    float x = W / 2;
    float y = H / 2;
    float alpha = 1;
    std::string name; ///< Ends in two characters that the file name leaves out ("items_01_01" gives "items_01").
    Quad corners{};   ///< Offsets of the four corners, as a picture's `path` holds them.

    static PictureGeometry of(const Shape& picture);
};

/// Which picture `makeItems` makes instead of the page's full picture, and where.
struct PictureOptions {
    std::optional<std::string> name; ///< In place of the geometry's name for the file name.
    /// The small picture "imgAdd/p" + prefix + "_" + stem + two-digit page + "a.png" in place of the full one.
    bool small = false;
    std::optional<float> w, h, x, y;
};

/// The pictures made for one place, the latest last. The host sets `thisG`, which receives them.
struct PictureHolder {
    Ref<Group> thisG;
    std::vector<Ref<Image>> pictures;
    bool atFirst = false; ///< Once the holder has been used, its latest picture is the one to replace.
    int callScreen = 0;   ///< The page of the latest picture.
};

/// Twin pictures that a source picture keeps, one list per key.
struct Twins {
    std::map<std::string, PictureHolder, std::less<>> twins;
};

namespace reUse {

/// "images/p" + page + "_pagein.png", or with `small` the page's small picture.
File pictureFile(const PictureGeometry& geometry, std::string_view prefix, int page, const PictureOptions& options);

/// Makes the picture of that page into the holder's group, as its latest. Without options it takes the geometry's
/// size, place and corners; with options, their size and place where given and no corners. Null without `thisG`.
Ref<Image> makeItems(SharedContext& context, const PictureGeometry& geometry, PictureHolder& holder,
                     std::string_view prefix, int page, const PictureOptions& options = {});

/// Replaces the holder's latest picture (`first` until the holder is first used) by that page's, in its place, size,
/// alpha and corners. Page 0 hides the picture and keeps it. Null when there is no picture to replace.
Ref<Image> reUseItems(SharedContext& context, const Ref<Image>& first, PictureHolder& holder, std::string_view prefix,
                      int page, const PictureOptions& options = {});

/// A twin of the source picture for that page, in the source's size, alpha and name, into `group`: the n-th twin of a
/// key stands at source x + (gap x + source width / 2) x n, source y + gap y.
Ref<Image> duplicateItem(SharedContext& context, std::string_view key, const Ref<Image>& source,
                         const Ref<Group>& group, Point gap, std::string_view prefix, int page);

} // namespace reUse
} // namespace tolvank
