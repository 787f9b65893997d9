/*
 * Moves values of display objects towards their targets as the scheduler's clock goes on. start()
 * records a tween, step() brings them all up to the present, and setBetween() writes the values. A
 * tween has no start values until it begins, and the order of running_ decides which of two writes
 * last.
 */
#include "engine/display/tweens.h"

#include "engine/display/shape.h"
#include "engine/time/scheduler.h"

#include <cmath>

namespace engine {

namespace {

constexpr std::pair<std::optional<float> Tween::*, float DisplayObject::*> properties[] = {
    {&Tween::x, &DisplayObject::x},
    {&Tween::y, &DisplayObject::y},
    {&Tween::xScale, &DisplayObject::xScale},
    {&Tween::yScale, &DisplayObject::yScale},
    {&Tween::rotation, &DisplayObject::rotation},
    {&Tween::alpha, &DisplayObject::alpha},
};

Tween valuesOf(const Ref<>& object) {
    Tween values;
    for (const auto& [value, field] : properties)
        values.*value = (*object).*field;
    // Set for shapes alone, and setBetween() relies on it: a path in from proves that its cast to
    // Shape is right.
    if (const auto shape = object.as<Shape>())
        values.path = shape->path;
    return values;
}

// A target needs its start value in from, which valuesOf() provides for all six properties. A
// rotation from 0 to 90 with way 0.5 gives 45.
void setBetween(DisplayObject& object, const Tween& from, const Tween& to, float way) {
    for (const auto& [value, field] : properties)
        if (to.*value)
            object.*field = std::lerp(*(from.*value), *(to.*value), way);
    object.alpha = std::clamp(object.alpha, 0.f, 1.f);
    if (from.path && to.path)
        std::ranges::transform(*from.path, *to.path, static_cast<Shape&>(object).path.begin(), [&](Point a, Point b) {
            return Point{std::lerp(a.x, b.x, way), std::lerp(a.y, b.y, way)};
        });
}

} // namespace

TweenId Tweens::start(Ref<> object, const Tween& tween) {
    const TweenId id{++started_};
    Running running{id, std::move(object), scheduler_.now() + tween.delay, tween};
    if (running.object && tween.delay <= 0ms)
        running.from = valuesOf(running.object);
    running_.push_back(std::move(running));
    return id;
}

void Tweens::cancel(TweenId id) {
    std::erase_if(running_, [&](const Running& each) { return each.id == id; });
}

void Tweens::cancelAll(const Ref<>& object) {
    std::erase_if(running_, [&](const Running& each) { return each.object == object; });
}

void Tweens::step() {
    // Stopping wherever a delay ends gives the same start values at every frame rate.
    while (const auto begins = nextBeginning()) {
        // Must come before the start values are read. It carries running tweens to this moment and
        // erases those whose object is gone, which valuesOf() could not read. If x runs from 0 to
        // 100 in 100 ms and another tween of x begins at 50 ms, a frame at 80 ms still starts the
        // second from 50.
        stepTo(*begins);
        for (auto& each : running_)
            if (!each.from && each.begins == begins) {
                each.from = valuesOf(each.object);
                // Stepped at once, so that a tween without duration has reached its target before
                // the next one beginning now reads its start values.
                each.stepTo(*begins);
            }
    }
    stepTo(scheduler_.now());
}

std::optional<Milliseconds> Tweens::nextBeginning() const {
    std::optional<Milliseconds> next;
    for (const auto& each : running_)
        if (!each.from && each.begins <= next.value_or(scheduler_.now()))
            next = each.begins;
    return next;
}

void Tweens::stepTo(Milliseconds time) {
    for (auto& each : running_)
        if (each.object && each.from && each.stepTo(time))
            each.object = {};
    std::erase_if(running_, [](const Running& each) { return !each.object; });
}

bool Tweens::Running::stepTo(Milliseconds now) {
    const bool over = now >= begins + to.duration;
    // Begun at 100 ms with a duration of 200, a tween is a quarter through at 150. When it is
    // over, way is exactly 1, which lands on the target and avoids dividing by a duration of 0.
    setBetween(*object, *from, to, over ? 1 : static_cast<float>(ease(to.ease, 1.0 * (now - begins) / to.duration)));
    return over;
}

} // namespace engine
