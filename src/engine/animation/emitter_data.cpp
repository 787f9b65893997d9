/*
 * Turns a JSON particle file into checked emitter data. The readers never stop at a fault: each
 * value falls back to something within its limits, and the first fault rejects the whole file at
 * the end. The load check runs last because it needs the sizes, lives and births that the others
 * have read.
 */
#include "engine/animation/emitter_data.h"

#include "engine/animation/field.h"

#include <charconv>

namespace engine {

namespace {

constexpr float mostParticles = 500;
constexpr float mostArea = 4'000'000; // Four screens: more could not be painted in time.
constexpr Limits distances{-10'000, 10'000};
constexpr Limits degrees{-3600, 3600};
constexpr Limits fractions{0, 1};

constexpr std::array blends{std::pair{"normal", Blend::normal}, std::pair{"multiply", Blend::multiply}};

// A single number stands for both ends, so 16 means [16, 16].
Spread spreadOf(const Field& field, Limits limits, Spread ifAbsent = {}) {
    if (!field.isList())
        return {field.number(limits, ifAbsent.least), field.number(limits, ifAbsent.most)};
    const auto ends = field.items(2);
    // `items` and `number` refuse long lists and bad numbers themselves, and their fault came
    // first and is kept. The message below is for lists such as [5] or [5, 1].
    if (ends.size() == 2 && ends[0].number(limits) <= ends[1].number(limits))
        return {ends[0].number(limits), ends[1].number(limits)};
    field.refuse("must be [least, most]");
    return ifAbsent;
}

Color colorOf(const Field& field) {
    const auto text = field.name();
    const char* end = text.data() + text.size();
    unsigned rgb = 0;
    // The size is tested first, so an empty text is never indexed. All six digits must be read:
    // "#12345g" stops at the g and is refused.
    if (text.size() != 7 || text[0] != '#' || std::from_chars(text.data() + 1, end, rgb, 16).ptr != end)
        field.refuse("must be a colour such as \"#ffcc00\"");
    return Color::hex(static_cast<int>(rgb));
}

void readLook(const Field& root, const File& file, EmitterData& data) {
    if (const auto picture = root["picture"])
        data.picture = {file.name.substr(0, file.name.rfind('/') + 1) + picture.fileName(), file.folder};
    for (const auto& color : root["colors"].items(16))
        data.colors.push_back(colorOf(color));
    // Particles pick an index into this list, so it must have an entry.
    if (data.colors.empty())
        data.colors = {white};
    data.blend = root["blend"].oneOf(blends);
    data.size = spreadOf(root["size"], {1, 512}, {16, 16});
    data.endScale = spreadOf(root["endScale"], {0, 8}, {1, 1});
    // Both fades are shares of a life: 0.25 of 2000 ms is 500 ms.
    data.fadeIn = root["fadeIn"].number(fractions);
    data.fadeOut = root["fadeOut"].number(fractions);
}

void readFlight(const Field& root, EmitterData& data) {
    data.x = spreadOf(root["x"], distances);
    data.y = spreadOf(root["y"], distances);
    data.angle = spreadOf(root["angle"], degrees, {0, 360});
    data.speed = spreadOf(root["speed"], distances);
    data.gravity = {root["gravityX"].number(distances), root["gravityY"].number(distances)};
    data.drag = root["drag"].number({0, 100});
    data.rotation = spreadOf(root["rotation"], degrees);
    data.spin = spreadOf(root["spin"], degrees);
}

void readBirths(const Field& root, EmitterData& data) {
    data.burst = static_cast<int>(root["burst"].number({0, mostParticles}));
    data.rate = root["rate"].number({0, 1000});
    // Read only if present, since `number` would give an absent one its least limit, 1 ms, and end
    // the stream at once.
    if (const auto duration = root["duration"])
        data.duration = Milliseconds{static_cast<int>(duration.number({1, 3'600'000}))};
    data.life = spreadOf(root["life"], {1, 60'000}, {1000, 1000});
}

void checkLoad(const Field& root, const EmitterData& data) {
    const float streaming = std::min(data.life.most, static_cast<float>(data.duration.value_or(1h).count()));
    // An upper estimate: burst 20, rate 100 and lives up to 2000 ms give 20 + 100 * 2 = 220.
    // Without a duration the hour always exceeds the longest life, so life decides.
    const float atOnce = static_cast<float>(data.burst) + data.rate * streaming / 1000;
    const float side = data.size.most * std::max(data.endScale.most, 1.f);
    if (data.burst == 0 && data.rate == 0)
        root.refuse("has neither a burst nor a rate");
    // A slow stream may average less than one particle, but the one it shows has its full area.
    if (atOnce > mostParticles || std::max(atOnce, 1.f) * side * side > mostArea)
        root.refuse("shows too many or too large particles at once");
}

} // namespace

std::optional<EmitterData> EmitterData::read(const Files& files, const File& file, const Log& log) {
    EmitterData data;
    const bool sound = readDescription(files, file, log, [&](const Field& root) {
        // Goes first so that a misspelt key is the fault reported. "rates" would otherwise appear
        // as a missing rate.
        root.allow({"picture",  "colors", "blend", "size",  "endScale", "fadeIn",   "fadeOut",
                    "x",        "y",      "angle", "speed", "gravityX", "gravityY", "drag",
                    "rotation", "spin",   "burst", "rate",  "duration", "life"});
        readLook(root, file, data);
        readFlight(root, data);
        readBirths(root, data);
        checkLoad(root, data);
    });
    return sound ? std::optional(std::move(data)) : std::nullopt;
}

} // namespace engine
