/*
 * Adds a layout image to the page's view, deriving its file name from the page number and the
 * item's name.
 */
#include "tolvankBase/services/page.h"

#include <fmt/core.h>

#include <cctype>

namespace tolvank {

Ref<Image> PageItems::item(std::string name, Frame frame, float alpha) const {
    auto file = fmt::format("{}p{}_{}.png", imgDir, page_.number, name);
    // Only the file name is lower-cased; the image object keeps the name as written. `tolower`
    // must not be given a negative `char`, hence the unsigned parameter.
    std::ranges::transform(file, file.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    auto image = named(std::move(name), page_.view->add<Image>(file, frame));
    image->alpha = alpha;
    return image;
}

} // namespace tolvank
