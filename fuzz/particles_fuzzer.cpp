// Reads any bytes as a particle file. One that is refused leaves one log line; one that is accepted keeps within its
// limits, never shows more particles or more of their area than the file may, and paints.

#include "engine/animation/emitter.h"
#include "fuzz/stage.h"

#include <array>
#include <cmath>
#include <cstdint>

namespace {

using namespace engine;
using fuzz::Stage;

constexpr std::string_view fileName = "sparks/fuzz.json";
constexpr std::size_t mostParticles = 500;
constexpr double mostArea = 4'000'000;

// A white 4 x 4 picture, for the files that name "dot.png".
constexpr std::array<unsigned char, 72> dot{
    0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x48, 0x44, 0x52, 0x00, 0x00,
    0x00, 0x04, 0x00, 0x00, 0x00, 0x04, 0x08, 0x06, 0x00, 0x00, 0x00, 0xa9, 0xf1, 0x9e, 0x7e, 0x00, 0x00, 0x00,
    0x0f, 0x49, 0x44, 0x41, 0x54, 0x78, 0xda, 0x63, 0xf8, 0x8f, 0x06, 0x18, 0x48, 0x17, 0x00, 0x00, 0x78, 0x3c,
    0x3f, 0xc1, 0xe1, 0x95, 0x95, 0xef, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4e, 0x44, 0xae, 0x42, 0x60, 0x82};

bool ordered(Spread spread) {
    return spread.least <= spread.most;
}

void requireSound(const EmitterData& data) {
    Stage::require(!data.colors.empty() && data.colors.size() <= 16, "The colours are none or too many");
    Stage::require(data.burst >= 0 && data.rate >= 0 && (data.burst > 0 || data.rate > 0),
                   "An accepted file gives birth to no particle");
    for (const Spread spread :
         {data.life, data.x, data.y, data.angle, data.speed, data.size, data.endScale, data.rotation, data.spin})
        Stage::require(ordered(spread), "A spread has its least above its most");
    Stage::require(data.life.least >= 1 && data.size.least >= 1 && data.endScale.least >= 0,
                   "A spread is out of its limits");
    if (data.picture)
        Stage::require(data.picture->name.starts_with("sparks/") && data.picture->name.find("..") == std::string::npos,
                       "The picture lies outside the file's folder");
}

// For the particles of so many starts.
void requireWithinLoad(const EmitterData& data, const std::vector<Particle>& living, int starts = 1) {
    const float side = data.size.most * std::max(data.endScale.most, 1.f);
    double area = 0;
    for (const auto& [position, size, rotation, alpha, color] : living) {
        Stage::require(std::isfinite(position.x) && std::isfinite(position.y) && std::isfinite(rotation),
                       "A particle came to lie nowhere");
        Stage::require(size >= 0 && size <= side * 1.0001f && alpha >= 0 && alpha <= 1 && color < data.colors.size(),
                       "A particle has a size, an opacity or a colour beyond its limits");
        area += static_cast<double>(size) * size;
    }
    Stage::require(living.size() <= mostParticles * starts, "More particles show at once than a file may have");
    Stage::require(area <= mostArea * 1.0001 * starts, "More area of particles shows at once than a file may have");
}

// At moments around the births, the lives and the end of the stream, and once more after a restart.
void play(Stage& stage, const EmitterData& data) {
    const auto emitter = stage.stage.add<Emitter>(data);
    emitter->moveTo({640, 400});
    const auto life = [&](float share) { return Milliseconds{static_cast<int>(data.life.most * share)}; };
    const Milliseconds streamed = data.duration.value_or(1h);
    const Milliseconds start = stage.engine.scheduler.now();
    for (const Milliseconds at : {0ms, 1ms, 16ms, life(0.5f), life(1) - 1ms, life(1), streamed - 1ms, streamed,
                                  streamed + life(0.5f), streamed + life(1) + 1ms}) {
        if (at < stage.engine.scheduler.now() - start)
            continue;
        stage.engine.advance(at - (stage.engine.scheduler.now() - start));
        requireWithinLoad(data, emitter->particles());
    }
    stage.paint();
    emitter->start(); // Those in the air fly on.
    stage.engine.advance(life(0.5f));
    requireWithinLoad(data, emitter->particles(), 2);
    stage.paint();
    emitter->removeSelf();
    stage.paint();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    static Stage stage;
    stage.write("sparks/dot.png", {reinterpret_cast<const char*>(dot.data()), dot.size()});
    const auto data =
        stage.read(std::string(fileName), {reinterpret_cast<const char*>(bytes), size}, &EmitterData::read);
    if (!data)
        return 0;
    requireSound(*data);
    play(stage, *data);
    return 0;
}
