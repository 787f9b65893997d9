/*
 * Puts emitters described in JSON on a test stage, lets test time pass in set steps, and compares
 * particles, painted pixels or logged lines with values worked out by hand. Fountain joins the
 * engine to a helper that makes the emitters, so tests can use one as a fixture or build several.
 * Descriptions travel through a real file and EmitterData::read, so parsing is exercised along
 * with motion.
 */
#include "engine/animation/emitter.h"
#include "engine/display/rect.h"
#include "tests/support/engine/test_engine.h"

namespace engine {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using tests::IsColor;

// Kept apart from testing::Test so that a plain TEST can build several, each with its own seed.
struct Fountain : tests::TestEngine {
    using TestEngine::TestEngine;

    // Each call overwrites the same file, so the description is read at once. A refused one makes
    // value() throw. Pictures are named relative to sparks/.
    Ref<Emitter> emitter(std::string_view description) {
        write("sparks/spark.json", description);
        const auto made = stage.add<Emitter>(EmitterData::read(files, "sparks/spark.json", log).value());
        made->moveTo({400, 400});
        return made;
    }
};

struct Emitters : testing::Test, Fountain {};

TEST_F(Emitters, AParticleFliesFallsTurnsAndFades) {
    // At 1 s, half its life, x = 5 + 40 / 2 = 25 and y = -100; size 20 is halfway to 40, and
    // rotation is 10 + 30.
    const auto free = emitter(R"({"burst": 1, "life": 2000, "x": 5, "angle": -90, "speed": 100, "gravityX": 40,
                                  "size": 20, "endScale": 2, "rotation": 10, "spin": 30, "fadeOut": 1})");
    // Speed decays as e^-t, so x = 100 * (1 - e^-1) = 63.21 and gravity gives y = 100 * e^-1 =
    // 36.79.
    const auto braked = emitter(R"({"burst": 1, "life": 2000, "angle": 0, "speed": 100, "gravityY": 100, "drag": 1})");
    wait(1s);
    const Particle particle = free->particles().at(0);
    EXPECT_LT(distance(particle.position, {25, -100}), 0.01);
    EXPECT_EQ(std::tuple(particle.size, particle.rotation, particle.alpha), std::tuple(30, 40, 0.5));
    EXPECT_LT(distance(braked->particles().at(0).position, {63.21f, 36.79f}), 0.01);
}

TEST_F(Emitters, StreamForTheirDurationOrUntilStopped) {
    const auto brief = emitter(R"({"burst": 5, "rate": 10, "duration": 300, "life": 1000})");
    const auto endless = emitter(R"({"rate": 10, "life": 1000})");
    const auto unused = emitter(R"({"burst": 5})");
    unused->stop();
    wait(550ms);
    // The burst gives 5, and the stream 3 at 0, 100 and 200 ms; 300 ms is already outside the
    // duration.
    EXPECT_EQ(brief->particles().size(), 8);
    EXPECT_EQ(endless->particles().size(), 6);
    EXPECT_EQ(unused->particles().size(), 0);

    brief->start();
    // The 8 older particles live on beside a new burst of 5 and the first streamed one.
    EXPECT_EQ(brief->particles().size(), 14);
    wait(100s);
    EXPECT_EQ(brief->particles().size(), 0);
    endless->stop();
    wait(500ms);
    // Only those born in the last 500 ms before the stop are still within their life of 1000 ms.
    EXPECT_EQ(endless->particles().size(), 5);
    wait(500ms);
    paint();
    wait(16ms);
    EXPECT_THAT(paint().changed, testing::IsEmpty());
}

TEST(EmitterChance, DependsOnTheSeedAndNotOnTheFrameRate) {
    const auto particlesAfter = [](std::uint64_t seed, Milliseconds frame) {
        Fountain fountain({.seed = seed});
        const auto emitter = fountain.emitter(R"({"burst": 3, "rate": 7, "speed": [10, 90], "life": [900, 2000]})");
        // Both frame lengths end at exactly 600 ms. Painting in between must not disturb the
        // random sequence.
        for (auto time = 0ms; time < 600ms; time += frame) {
            fountain.wait(frame);
            fountain.paint();
        }
        return emitter->particles();
    };
    const auto smooth = particlesAfter(1, 20ms);
    EXPECT_NE(smooth.at(0), smooth.at(1));
    EXPECT_EQ(smooth, particlesAfter(1, 300ms));
    EXPECT_NE(smooth, particlesAfter(2, 300ms));
}

TEST_F(Emitters, PaintTheirTintedPictureOverOrIntoWhatIsBeneath) {
    stage.add<Rect>(Frame{400, 400, 200, 200}, Color::hex(0x8080ff));
    writePng("sparks/bar.png", {8, 2}, white);
    const auto bars = emitter(R"({"burst": 1, "picture": "bar.png", "size": 80, "colors": ["#ff8000"]})");
    // The 8 by 2 picture becomes 80 by 20, so x = 435 lies inside it and y = 415 below it.
    EXPECT_THAT(pixel(435, 400), IsColor(0xff8000));
    EXPECT_THAT(pixel(400, 415), IsColor(0x8080ff));
    bars->blendMode = Blend::multiply;
    // Multiplied per channel: ff * 80 gives 80, 80 * 80 gives 40, and 00 * ff gives 00.
    EXPECT_THAT(pixel(435, 400), IsColor(0x804000));
}

TEST_F(Emitters, AMissingPictureGivesOneLineAndShowsNothing) {
    const auto blind = emitter(R"({"rate": 10, "picture": "gone.png"})");
    blind->start();
    EXPECT_FALSE(blind->loaded());
    EXPECT_EQ(paint().itemsPainted, 0);
    EXPECT_THAT(lines, ElementsAre(HasSubstr("sparks/gone.png")));
}

TEST_F(Emitters, ADamagedFileGivesOneLineThatSaysWhatIsWrong) {
    // The padded file is valid JSON and fails by length alone. The escaped line break in a key
    // must not split the log line. A rate of 1000 with a life of 60 s would keep 60,000 particles
    // alive.
    const std::vector<std::pair<std::string, std::string>> cases{
        {R"({"burst": 1)", "not valid JSON"},
        {R"({"burst": 1})" + std::string(300'000, ' '), "too large"},
        {"[]", "must be an object"},
        {"{}", "neither a burst nor a rate"},
        {R"({"burst": 1, "sped": 1})", "sped is not a known field"},
        {R"({"burst": 1, "a\nb": 1})", "has a key"},
        {R"({"burst": 1e300})", "burst must be a number from 0 to 500"},
        {R"({"burst": 1, "life": 0})", "life must be a number"},
        {R"({"burst": 1, "size": [9, 3]})", "size must be [least, most]"},
        {R"({"burst": 1, "colors": ["#12345g"]})", "colors[0] must be a colour"},
        {R"({"burst": 1, "blend": "add"})", "blend is not a known name"},
        {R"({"burst": 1, "picture": "../secret.png"})", "out of its folder"},
        {R"({"rate": 1000, "life": 60000})", "too many"},
        {R"({"burst": 400, "size": 500})", "too large"},
    };
    for (const auto& [description, reason] : cases) {
        lines.clear();
        write("bad.json", description);
        EXPECT_FALSE(EmitterData::read(files, "bad.json", log));
        EXPECT_THAT(lines, ElementsAre(AllOf(HasSubstr("bad.json"), HasSubstr(reason))));
    }
}

} // namespace
} // namespace engine
