// What the page frame hands to a screen.
#pragma once

#include "engine/display/group.h"
#include "engine/display/image.h"
#include "tolvankBase/figures/sprite_all.h"
#include "tolvankBase/services/design.h"

namespace tolvank {

struct SharedContext;

inline constexpr std::string_view imgDir = "images/";

/// One visit of one page.
struct Page {
    struct CleanUp {
        std::string name;
        std::function<void()> run;
    };

    SharedContext& context;
    int number;
    Ref<Group> view;
    /// Run when the page hides, by whatever road, also when the app ends.
    std::vector<CleanUp> removeBox;
};

/// A page's layout images. A layout derives from this and lists its items as members, from the bottom up:
///
///     Ref<Image> btn_record = item("btn_record", {1208, 62, 74, 70});
class PageItems {
public:
    explicit PageItems(const Page& page) : page_(page) {}
    PageItems(const PageItems&) = delete;
    virtual ~PageItems() = default;

    SpriteAll spriteAll;

protected:
    /// Item `full_barR` of page 2 is the file "images/p2_full_barr.png".
    Ref<Image> item(std::string_view name, Frame frame, float alpha = 1) const;

private:
    const Page& page_;
};

} // namespace tolvank
