/*
 * Checks how long decoded pictures stay in memory, whether they were read ahead or asked for
 * directly. A reading ahead is held until a get takes it or its time runs out, and a picture given
 * out lives only as long as somebody holds it.
 */
#include "tests/support/engine/test_engine.h"

namespace engine {
namespace {

struct ReadingAhead : testing::Test, tests::TestEngine {
    ReadingAhead() {
        for (const char* name : {"a.png", "b.png", "c.png"})
            writePng(name, {40, 30}, Color{0.2f, 0.6f, 0.4f});
    }

    Pictures& pictures = display.pictures;
};

TEST_F(ReadingAhead, APictureReadAheadIsTakenByItsGetAndNoneIsKeptOnceNobodyShowsIt) {
    pictures.readAhead("a.png", {40, 30});
    EXPECT_EQ(pictures.readingsAhead(), 1u);
    // The returned pointer is a temporary that dies with this statement, so the weak one expires
    // unless the pictures keep their own.
    std::weak_ptr<const Bitmap> held = pictures.get("a.png", {40, 30});
    EXPECT_EQ(pictures.readingsAhead(), 0u);
    EXPECT_TRUE(held.expired());

    auto shown = pictures.get("b.png", {20, 15});
    EXPECT_EQ(pictures.get("b.png", {20, 15}), shown) << "shared while it shows";
    held = shown;
    shown.reset();
    EXPECT_TRUE(held.expired());
}

TEST_F(ReadingAhead, AReadingThatNoGetTakesIsLetGo) {
    pictures.readAhead("a.png", {40, 30});
    // Asking again for the same picture at the same size adds no second reading.
    pictures.readAhead("a.png", {40, 30});
    wait(Pictures::readingLife - 10ms);
    EXPECT_EQ(pictures.readingsAhead(), 1u);

    ASSERT_TRUE(deliverUntil([&] {
        wait(100ms);
        return pictures.readingsAhead() == 0;
    }));
    EXPECT_TRUE(pictures.get("a.png", {40, 30})) << "read again when it is wanted after all";
}

TEST_F(ReadingAhead, NoMoreThanSoManyReadingsWaitAtOnce) {
    // The width changes each time because equal requests count as one.
    for (int picture = 0; picture < static_cast<int>(Pictures::mostReadings) + 3; ++picture)
        pictures.readAhead("c.png", {picture + 1, 10});
    EXPECT_EQ(pictures.readingsAhead(), Pictures::mostReadings);
}

} // namespace
} // namespace engine
