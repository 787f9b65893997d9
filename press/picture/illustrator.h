// The pictures of one tale: all that the rest of the press needs to know of scenes and drawings.
#pragma once

#include "press/base/surface.h"
#include "press/tale/tale.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace press {

/// May be used by many threads at once. Parts are numbered as in the tale; the intro has no pictures of its own.
class Illustrator {
public:
    /// Reads the tale's scenes and the drawings that they use, and throws the first Fault in either.
    Illustrator(const Tale& tale, const std::filesystem::path& art);
    ~Illustrator();

    /// The PNG files, 1104 x 737, of a part that lasts `seconds`: one for each second. They share a backdrop and a
    /// palette, so ask for a part's pictures at once and spread the parts over the cores.
    std::vector<std::string> pictures(int part, int seconds) const;

    /// The PNG file of the shelf card, 264 x 228 times `scale`, with its frame and a dark foot for the title.
    std::string card(double scale) const;

    /// The middle of a part, and the card, for sheets.
    Surface preview(int part, double scale) const;
    Surface cardPreview(double scale) const;

    /// The files under `art` on which the pictures depend.
    std::vector<std::filesystem::path> drawings() const;

private:
    struct Book;

    std::unique_ptr<const Book> book_;
};

} // namespace press
