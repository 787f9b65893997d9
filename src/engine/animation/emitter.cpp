/*
 * Draws particles that are worked out afresh from the clock for each frame. A start adds a run
 * with its own seed, and a stop shortens that run's length. Drawing collects the living particles
 * of the runs and paints each with a bitmap tinted beforehand in its colour.
 */
#include "engine/animation/emitter.h"

#include "engine/base/random.h"
#include "engine/display/brush.h"
#include "engine/display/display.h"
#include "engine/paint/effect.h"
#include "engine/paint/shapes.h"

#include <limits>

namespace engine {

namespace {

constexpr std::size_t mostRuns = 4;

float longerSide(Size size) {
    return std::max(size.width, size.height);
}

Size withLongerSide(Size shape, float side) {
    // A 64 by 32 shape with a longer side of 16 becomes 16 by 8.
    return {shape.width * side / longerSide(shape), shape.height * side / longerSide(shape)};
}

} // namespace

Emitter::Emitter(Display& display, EmitterData data)
    : DisplayObject(display), blendMode(data.blend), data_(std::move(data)) {
    // The largest a particle can get: a size up to 32 and an end scale up to 1.5 give 48. An end
    // scale below 1 does not count, because the particle starts at full size.
    const float side = data_.size.most * std::max(data_.endScale.most, 1.f);
    largest_ = {side, side};
    if (data_.picture) {
        const auto natural = display.pictures.naturalSize(*data_.picture);
        if (!natural)
            return;
        largest_ = withLongerSide(*natural, side);
        picture_.emplace(display, *data_.picture, largest_);
    }
    start();
}

void Emitter::start() {
    // Ends the stream of the previous run, so only the last run can still give birth.
    stop();
    if (runs_.size() == mostRuns)
        runs_.erase(runs_.begin());
    // The seed fills the upper 32 bits and leaves the lower ones for the particle's number.
    const auto seed = static_cast<std::uint64_t>(display().random.between(0, std::numeric_limits<int>::max()));
    runs_.push_back({seed << 32, display().scheduler.now(), data_.duration.value_or(Milliseconds::max())});
}

void Emitter::stop() {
    if (runs_.empty())
        return;
    auto& run = runs_.back();
    // The minimum keeps the length of a run that has already ended, so stopping twice changes
    // nothing.
    run.length = std::min(run.length, display().scheduler.now() - run.start);
    if (run.length == 0ms)
        runs_.pop_back();
}

std::vector<Particle> Emitter::particles() const {
    std::vector<Particle> living;
    for (const auto& run : runs_)
        collect(run, living);
    return living;
}

void Emitter::collect(const Run& run, std::vector<Particle>& living) const {
    const auto now = static_cast<double>((display().scheduler.now() - run.start).count());
    const auto add = [&](std::int64_t number, double born) {
        if (auto particle =
                particleAt(data_, run.seed + static_cast<std::uint64_t>(number), static_cast<float>(now - born)))
            living.push_back(*particle);
    };

    // Whoever was born before this moment is dead, however long its life. The burst is born at 0,
    // so it is skipped once this reaches 0.
    const double earliest = now - data_.life.most;
    for (int number = 0; earliest < 0 && number < data_.burst; ++number)
        add(number, 0);
    // A rate of zero has no interval to divide by.
    if (data_.rate == 0)
        return;

    const double interval = 1000. / data_.rate;
    // Starts at the first birth that may still live. With a rate of 10, lives up to 2000 ms and
    // now at 5000, it tries numbers 30 to 50 instead of starting from 0.
    for (auto number = static_cast<std::int64_t>(std::max(earliest, 0.) / interval);; ++number) {
        const double born = static_cast<double>(number) * interval;
        if (born > now || born >= static_cast<double>(run.length.count()))
            return;
        // Numbers follow on from the burst's, so no streamed particle repeats the seed of a burst
        // one.
        add(data_.burst + number, born);
    }
}

void Emitter::draw(Brush& brush) {
    const auto living = particles();
    if (living.empty() || !loaded()) {
        tinted_.clear();
        return;
    }
    // Must precede the loop, which indexes `tinted_` by the particle's colour.
    tint();
    for (const auto& [position, side, turn, opacity, color] : living) {
        const Quad outline = Box::centred({}, withLongerSide(largest_, side)).corners();
        const auto toPixels = brush.toPixels * Transform::placing(position, turn, 1, 1);
        brush.put({tinted_[color], toPixels(outline)}, blendMode, opacity);
    }
}

void Emitter::tint() {
    if (!tinted_.empty() && tintedFor_ == display().scale())
        return;
    tintedFor_ = display().scale();
    const auto plain = picture_ ? picture_->bitmapFor(largest_)
                                : std::make_shared<Bitmap>(drawBox(largest_, largest_.width / 2, white, tintedFor_));
    // One bitmap for each colour, in the order of `colors`, because a particle knows its colour
    // only by index. White shares the untinted one.
    tinted_.clear();
    for (const Color color : data_.colors)
        tinted_.push_back(color == white ? plain : std::make_shared<Bitmap>(tinted(*plain, color)));
}

} // namespace engine
