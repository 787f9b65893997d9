/*
 * Checks that frame names of the page-curl sheet lead to their numbers, that other names give
 * nothing, and that the ten frames lie inside the sheet.
 */
#include "sprites/curl_next.h"

#include <gmock/gmock.h>

namespace sprites {
namespace {

TEST(CurlNext, FramesAreFoundByNameAndLieWhereTheSheetHasThem) {
    EXPECT_EQ(curl_next::getFrameIndex("curl_next_07"), 7);
    EXPECT_EQ(curl_next::getFrameIndex("curl_next_10"), 10);
    // Just outside the range at both ends, without the leading zero, not a number, another prefix,
    // and empty. Numbers run from 1 to 10, while `frames` counts from 0.
    for (const char* stranger : {"curl_next_00", "curl_next_11", "curl_next_7", "curl_next_x1", "curl_prev_01", ""})
        EXPECT_EQ(curl_next::getFrameIndex(stranger), std::nullopt) << stranger;

    const auto sheet = curl_next::getSheet(engine::File{"imgAdd/curl.png"});
    ASSERT_EQ(sheet.frames.size(), 10u);
    EXPECT_EQ(sheet.size, (engine::Size{118, 2012}));
    EXPECT_EQ(sheet.frames[0].x, 60);
    EXPECT_EQ(sheet.frames[0].y, 1610);
    EXPECT_EQ(sheet.frames[9].x, 2);
    EXPECT_EQ(sheet.frames[9].y, 2);
    for (const auto& frame : sheet.frames) { // every frame within the sheet
        EXPECT_LE(frame.x + frame.width, 118);
        EXPECT_LE(frame.y + frame.height, 2012);
    }
}

} // namespace
} // namespace sprites
