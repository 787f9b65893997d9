/*
 * Checks the page curl by entering a page from another one and looking at the pictures chosen, the
 * handle, the corner of the sheet, the timers and the drawn pixels. enter() sets the page before
 * and builds the curl on a group above a plain green page, and the curl reports through ui_call
 * when the page may go on. Each book picture has a colour of its own, so a pixel tells which
 * sheet, or the bare page, is showing.
 */
#include "combine/pageCurl.h"
#include "tests/support/app/book_shell.h"
#include "tests/tolvankBase/book/curl_resources.h"

#include <gmock/gmock.h>

namespace tolvank {
namespace {

using testing::FloatNear;
using tests::IsColor;
using tests::Place;

// The curl over a page of plain green; the book's pictures are plain colours of their own.
struct Curl : testing::Test, tests::BookShell {
    // Each picture is 0x14 lighter in every channel than the one before: picture 1 is 0x341414 and
    // picture 9 is 0xd4b4b4, so no channel overflows into the next.
    static constexpr tests::Rgb pictureColor(int n) { return static_cast<tests::Rgb>(0x200000 + 0x141414 * n); }

    Ref<Group> page = stage.add<Group>();
    // Added after the page, so the curl is drawn over it.
    Ref<Group> over = stage.add<Group>();
    FlashAniAutoTarget engine{context};
    // Counts the calls of ui_call, so a test sees both that it came and that it came only once.
    int cleared = 0;
    // Empty until enter() fills it; declared after the engine it uses, so it is destroyed first.
    combine::pageCurl::Curl curl;

    // The pictures must be on disk before enter() builds a curl from them.
    Curl() {
        page->add<Rect>(wholeScreen, Color::hex(0x30a040));
        for (int n = 1; n <= 9; ++n)
            writePng(File{fmt::format("imgAdd/book_{}.png", n)}, {64, 40}, Color::hex(pictureColor(n)));
        writePng(File{"imgAdd/background.png"}, {64, 40}, Color::hex(0x123456));
        tests::writeCurlResources(*this);
    }
    void enter(int pageNumber, std::optional<int> from, bool background = false) {
        // An empty value becomes 0, which the curl takes as having no page before.
        context.book.beforePage = from.value_or(0);
        curl = combine::pageCurl::move(
            context, engine,
            {.group = over, .page = pageNumber, .prefix = "book", .background = background, .ui_call = [this] {
                 ++cleared;
             }});
    }
    float cornerLift() const { return curl.table.front->path[3].y; } // the top-right corner, 0 when flat
};

TEST_F(Curl, TheFirstCurlLaysPictureOneFlatOverThePageAndWaits) {
    enter(3, {});
    EXPECT_EQ(curl.table.front->file().name, "imgAdd/book_1.png");
    EXPECT_EQ(curl.table.dragBack->attach<DragHandle>().step, 1);
    EXPECT_THAT(curl.table.dragBack->x, FloatNear(640.1, 0.001));
    EXPECT_EQ(logged("have no before page"), 1);
    // The curl stores the page just entered, so the next one finds it as its page before.
    EXPECT_EQ(context.book.beforePage, 3);
    wait(3s);
    EXPECT_THAT(pixel(600, 300), IsColor(pictureColor(1)));
    EXPECT_THAT(pixel(600, 780), IsColor(0x30a040)) << "the page shows below the curl's 739 rows";
    EXPECT_EQ(cornerLift(), 0) << "nothing plays";
    EXPECT_EQ(cleared, 0);
}

TEST_F(Curl, EnteredForwardsThePageBeforeLiftsItsCornerForEver) {
    enter(5, 4);
    EXPECT_EQ(curl.table.front->file().name, "imgAdd/book_4.png");
    EXPECT_EQ(curl.table.backFace->file().name, "imgAdd/book_4.png");
    EXPECT_FALSE(curl.table.prev);
    float lowest = 0, left = 640.1f, right = 640.1f;
    // Six seconds in steps of 10 ms, keeping the extremes of the swing. The handle stands at 640.1
    // for cut 1 and at 340.1 for cut 2, so 5 % of the way is 15 px to either side.
    for (int tick = 0; tick < 600; ++tick) {
        wait(10ms);
        lowest = std::min(lowest, cornerLift());
        left = std::min(left, curl.table.dragBack->x);
        right = std::max(right, curl.table.dragBack->x);
    }
    EXPECT_THAT(left, FloatNear(624.9, 0.5));
    EXPECT_THAT(right, FloatNear(655.1, 0.5));
    // 5 % of the way to cut 2, where the top-right corner stands 253 px higher: eased, a little less.
    EXPECT_LT(lowest, -5);
    EXPECT_GT(lowest, -253 * 0.05 - 0.01);
    EXPECT_EQ(cleared, 0);

    // The idle swing does not end by itself; this call ends it, removes the pictures and timers,
    // and lets the page go on.
    curl.pageCurl_end();
    wait(50ms);
    EXPECT_EQ(cleared, 1);
    EXPECT_FALSE(curl.table.front);
    EXPECT_FALSE(context.timerStash.pending("pageCurlID"));
    EXPECT_FALSE(context.timerStash.pending("page_1"));
    EXPECT_THAT(pixel(600, 300), IsColor(0x30a040));
}

TEST(CurlPicture, IsThePageBeforeForwardsAndThePageItselfBackwards) {
    struct Case {
        int page, beforePage, front;
    };
    // Forwards the picture is the page number less one, even after a jump: 6 from 3 gives 5, not
    // 3. Backwards it is the page itself, and without a page before it is picture 1.
    for (const auto& [page, beforePage, front] : {Case{3, 0, 1}, {5, 4, 4}, {6, 3, 5}, {4, 5, 4}, {4, 9, 4}})
        EXPECT_EQ(pageCurl::frontNumber(page, beforePage), front) << page << " from " << beforePage;
}

TEST_F(Curl, EnteredBackwardsThePageLiesTurnedOverASecondAndGoes) {
    enter(4, 9);
    EXPECT_EQ(curl.table.front->file().name, "imgAdd/book_4.png");
    ASSERT_TRUE(curl.table.prev);
    // Page 4 lies turned over, and the picture behind it is that of the page after it, not of page
    // 9 from which it was entered.
    EXPECT_EQ(curl.table.prev->file().name, "imgAdd/book_5.png");
    EXPECT_EQ(curl.table.prev->position(), (Point{640, 369}));
    EXPECT_EQ(over->members().front(), Ref<>(curl.table.prev)) << "at the back";
    // The handle's place for cut 2, 300 px left of its place when the sheet lies flat.
    EXPECT_THAT(curl.table.dragBack->x, FloatNear(340.1, 0.001));
    wait(500ms);
    EXPECT_THAT(pixel(1100, 300), IsColor(pictureColor(5))) << "turned over: the page behind shows";
    EXPECT_EQ(cleared, 0);
    wait(700ms);
    EXPECT_EQ(cleared, 1);
    EXPECT_FALSE(curl.table.front);
    EXPECT_FALSE(curl.table.backFace);
    EXPECT_FALSE(curl.table.prev);
    for (const char* timer : {"pageCurlID", "page_1", "page_2"})
        EXPECT_FALSE(context.timerStash.pending(timer)) << timer;
    EXPECT_TRUE(context.timerStash.pending("dragBack")) << "the handle stays until the page ends";
}

TEST_F(Curl, AFingerCurlsThePageOverAndItStaysTurned) {
    enter(5, 4);
    curl.table.dragBack->isHitTestable = true;
    curl.table.dragBack->width = 2 * W; // the whole page takes the finger
    curl.table.dragBack->height = 2 * H;
    press(Place{1000, 400});
    // Moves 200 px to the left in 20 frames, so that the curl can follow step by step.
    for (int step = 1; step <= 20; ++step) {
        wait(frameTime);
        moveTo(Place{1000 - 10.f * static_cast<float>(step), 400});
    }
    // The finger is still down; this lets the sheet catch up before it is measured.
    wait(300ms);
    EXPECT_LT(cornerLift(), -253 * 0.4) << "the corner rises with the finger";
    const float v = curl.table.backFace->path[3].x + W;
    EXPECT_THAT(curl.table.front->maskX, FloatNear(20 + v / 2, 3)) << "the mask follows half the underside's way";
    EXPECT_THAT(pixel(1260, 300), IsColor(0x30a040, 40)) << "the page below shows past the fold, a little shaded";
    release();
    // Let go far beyond a tenth of the step, the sheet runs on to cut 2 by itself instead of
    // falling back.
    wait(2s);
    EXPECT_THAT(cornerLift(), FloatNear(-253, 1)) << "past a tenth of the step: settled on cut 2";
    EXPECT_THAT(pixel(640, 300), IsColor(0x30a040)) << "turned over, out of sight";
}

TEST_F(Curl, BackgroundPicturesAndAPageShownAgain) {
    enter(4, 9, true);
    for (const auto& picture : {curl.table.front, curl.table.backFace, curl.table.prev})
        EXPECT_EQ(picture->file().name, "imgAdd/background.png");

    const auto before = over->memberCount();
    // No time has passed since the first enter(), so the one call counted here comes from this
    // entry and not from the curl before it.
    enter(4, 4);
    EXPECT_EQ(cleared, 1) << "no curl: the page goes on at once";
    EXPECT_EQ(logged("page 4 is shown again, without a curl"), 1);
    // A page number of 0 is refused before anything is stored or built, yet ui_call still runs, so
    // the page is not left waiting.
    enter(0, 4);
    EXPECT_EQ(cleared, 2);
    EXPECT_EQ(logged("page 0 is no page"), 1);
    EXPECT_EQ(context.book.beforePage, 4) << "nothing was built";
    EXPECT_EQ(over->memberCount(), before);
}

} // namespace
} // namespace tolvank
