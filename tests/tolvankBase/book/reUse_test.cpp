/*
 * These tests drive reUse against a stage holding one picture, first, in a group that the holder
 * names. reUseItems swaps a picture for that of another page, makeItems builds one from a geometry
 * plus options, and duplicateItem sets copies beside a source. The fixture gives first a size,
 * place and bent corner, so a test can see what a new picture takes over. The holder carries state
 * from one call to the next.
 */
#include "tests/support/app/book_shell.h"
#include "tolvankBase/book/reUse.h"

#include <gmock/gmock.h>

namespace tolvank {
namespace {

struct ReUse : testing::Test, tests::BookShell {
    Ref<Group> layer = stage.add<Group>();
    PictureHolder holder{.thisG = layer};
    Ref<Image> first = named("items_01_01", layer->add<Image>(File{"images/p1_pagein.png"}, Frame{300, 200, 400, 250}));

    // A corner offset other than zero, so that its carrying over in one test and its absence in
    // another can be seen.
    ReUse() { first->path[2] = {7, -3}; }
};

TEST_F(ReUse, APagePictureIsMadeAgainInThePlaceOfTheOneBefore) {
    first->alpha = 0.5f;
    const auto made = reUse::reUseItems(context, first, holder, "1", 12);
    ASSERT_TRUE(made);
    EXPECT_FALSE(first) << "the first picture is gone";
    EXPECT_EQ(made->file().name, "images/p12_pagein.png");
    EXPECT_EQ(made->width, 400);
    EXPECT_EQ(made->position(), (Point{300, 200}));
    EXPECT_EQ(made->height, 250);
    EXPECT_EQ(made->alpha, 0.5f);
    EXPECT_EQ(made->path[2], (Point{7, -3}));
    EXPECT_EQ(made->name, "items_01_01");
    EXPECT_EQ(holder.callScreen, 12);

    // From now on it is the holder's latest that is replaced, whatever picture is handed in.
    const auto again = reUse::reUseItems(context, first, holder, "1", 13);
    ASSERT_TRUE(again);
    EXPECT_FALSE(made);
    EXPECT_EQ(again->file().name, "images/p13_pagein.png");
    EXPECT_EQ(holder.pictures.size(), 1u);
    EXPECT_EQ(layer->memberCount(), 1u);
}

TEST_F(ReUse, PageZeroHidesThePictureAndKeepsIt) {
    const auto kept = reUse::reUseItems(context, first, holder, "1", 0);
    EXPECT_EQ(kept, first);
    EXPECT_FALSE(first->isVisible);
}

TEST_F(ReUse, SmallPicturesAreNamedByPrefixStemAndTwoDigitPage) {
    struct Case {
        int page;
        const char* file;
    };
    // The page takes the place of the stem's last number and is padded to two digits: items_01_01
    // on page 5 gives items_01_05a.
    for (const auto& [page, file] : {Case{5, "imgAdd/p1_items_01_05a.png"}, Case{12, "imgAdd/p1_items_01_12a.png"}}) {
        const auto made = reUse::makeItems(context, PictureGeometry::of(*first), holder, "1", page, {.small = true});
        EXPECT_EQ(made->file().name, file);
        EXPECT_EQ(made->path[2], (Point{})) << "options take no corners over";
    }
    // The name option replaces the stem, so deer_02 on page 3 becomes deer_03a. Width and x are
    // overridden while y keeps the 200 of the geometry.
    const auto moved = reUse::makeItems(context, PictureGeometry::of(*first), holder, "2", 3,
                                        {.name = "deer_02", .small = true, .w = 50, .x = 10});
    EXPECT_EQ(moved->file().name, "imgAdd/p2_deer_03a.png");
    EXPECT_EQ(moved->width, 50);
    EXPECT_EQ(moved->position(), (Point{10, 200}));
}

TEST_F(ReUse, TwinsLineUpBesideTheirSource) {
    const Ref<Group> row = stage.add<Group>();
    for (int n = 1; n <= 2; ++n) {
        const auto twin = reUse::duplicateItem(context, "row", first, row, {10, 30}, "1", 4);
        ASSERT_TRUE(twin);
        // Each twin steps on by 210, giving x 510 and then 720, and the y gap of 30 is added once
        // to 200.
        EXPECT_EQ(twin->position(), (Point{300 + (10 + 200) * static_cast<float>(n), 230}));
        EXPECT_EQ(twin->width, 400);
    }
    EXPECT_EQ(row->memberCount(), 2u);
    EXPECT_EQ(first->attached<Twins>()->twins.at("row").pictures.size(), 2u);
}

TEST_F(ReUse, NothingToReplaceOrNoGroupIsLoggedAndRefused) {
    // With atFirst set and no pictures held, the picture handed in is not taken as the one to
    // replace.
    PictureHolder empty{.atFirst = true};
    EXPECT_FALSE(reUse::reUseItems(context, first, empty, "1", 3));
    EXPECT_EQ(logged("there is no picture to put page 3 in place of"), 1);
    EXPECT_FALSE(reUse::makeItems(context, PictureGeometry::of(*first), empty, "1", 3));
    EXPECT_EQ(logged("the holder has no group"), 1);
}

} // namespace
} // namespace tolvank
