#include "tolvankBase/figures/mySkeleton.h"

#include <ranges>

namespace tolvank {

namespace {

// The timer keeps the skeleton at least this close to the clock.
constexpr Milliseconds updatePeriod = 1ms;

} // namespace

std::vector<std::string> SkeletonHandle::animationList() const {
    std::vector<std::string> names;
    if (group)
        for (const auto& animation : group->data().animations)
            names.push_back(animation.name);
    return names;
}

AnimationState* SkeletonHandle::state() const {
    return owner->state(name);
}

void SkeletonHandle::play(std::string_view animation, bool loop, bool add) const {
    owner->playAnim(name, animation, loop, add);
}

void SkeletonHandle::remove() const {
    owner->remove(name);
}

void SkeletonHandle::setSpeed(double divisor) const {
    owner->setSpeed(name, divisor);
}

void SkeletonHandle::reset() const {
    owner->reset(name);
}

void SkeletonHandle::setMix(std::string_view from, std::string_view to, Seconds duration) const {
    owner->setMix(name, from, to, duration);
}

void SkeletonHandle::flipX(bool flipped) const {
    if (group)
        group->flippedX = flipped;
}

void SkeletonHandle::flipY(bool flipped) const {
    if (group)
        group->flippedY = flipped;
}

SkeletonHandle MySkeleton::getSkeleton(std::string name, const File& prefix, Group& into) {
    std::erase_if(OBJ, [&](const auto& entry) { return entry->name == name; });
    auto data = SkeletonData::read(display_.files, {prefix.name + "skeleton.json", prefix.folder}, log_);
    if (!data)
        return {.owner = this, .name = std::move(name)};

    auto& entry = *OBJ.emplace_back(std::make_unique<Entry>(Entry{.name = name, .baseFolder = prefix}));
    entry.skeleton = into.add<Skeleton>(std::move(*data), imagesAt(prefix));
    entry.skeleton->name = name;
    entry.skeleton->setToSetupPose();
    entry.skeleton->updateWorldTransform();
    entry.state = std::make_unique<AnimationState>(entry.skeleton->data(), log_);
    for (const auto& animation : entry.skeleton->data().animations)
        log_("{}{}", animation.name, std::string(53, '<'));
    entry.timerId = display_.scheduler.every(updatePeriod, [this, &entry] { update(entry, updatePeriod); });
    return {.owner = this, .name = std::move(name), .group = entry.skeleton};
}

void MySkeleton::update(Entry& entry, Milliseconds step) const {
    if (!entry.skeleton) {
        entry.timerId.cancel();
        return;
    }
    entry.state->update(Seconds(static_cast<double>(step.count()) / entry.speedDivisor));
    entry.state->apply(entry.skeleton->pose);
    entry.skeleton->updateWorldTransform();
}

void MySkeleton::remove(std::string_view name) {
    if (auto* entry = find(name))
        entry->timerId.cancel();
    log_("V:remove is activated");
}

void MySkeleton::playAnim(std::string_view name, std::string_view animation, bool loop, bool add) {
    auto* entry = find(name);
    if (!entry || !entry->skeleton)
        return;
    if (add) {
        entry->state->addAnimation(animation, loop);
        return;
    }
    entry->skeleton->setToSetupPose();
    entry->state->setAnimation(animation, loop);
}

void MySkeleton::reset(std::string_view name) {
    if (auto* entry = find(name); entry && entry->skeleton)
        entry->skeleton->setToSetupPose();
}

void MySkeleton::setProperty(std::string_view name, const SkeletonProperties& properties) {
    auto* entry = find(name);
    if (!entry || !entry->skeleton)
        return;
    auto& skeleton = *entry->skeleton;
    for (auto [field, value] : {std::pair{&skeleton.x, properties.x},
                                {&skeleton.y, properties.y},
                                {&skeleton.xScale, properties.xScale},
                                {&skeleton.yScale, properties.yScale},
                                {&skeleton.rotation, properties.rotation},
                                {&skeleton.alpha, properties.alpha}})
        if (value)
            *field = *value;
    for (auto [field, value] :
         {std::pair{&skeleton.flippedX, properties.flipX}, {&skeleton.flippedY, properties.flipY}})
        if (value)
            *field = *value;
    skeleton.updateWorldTransform();
}

void MySkeleton::setMix(std::string_view name, std::string_view from, std::string_view to, Seconds duration) {
    if (auto* entry = find(name))
        entry->state->setMix(from, to, duration);
}

void MySkeleton::setSpeed(std::string_view name, double divisor) {
    if (auto* entry = find(name); entry && divisor > 0)
        entry->speedDivisor = divisor;
}

Ref<Skeleton> MySkeleton::skeleton(std::string_view name) const {
    const auto* entry = find(name);
    return entry ? entry->skeleton : Ref<Skeleton>{};
}

AnimationState* MySkeleton::state(std::string_view name) const {
    const auto* entry = find(name);
    return entry ? entry->state.get() : nullptr;
}

MySkeleton::Entry* MySkeleton::find(std::string_view name) {
    const auto found = std::ranges::find(OBJ, name, [](const auto& entry) { return std::string_view(entry->name); });
    return found == OBJ.end() ? nullptr : found->get();
}

const MySkeleton::Entry* MySkeleton::find(std::string_view name) const {
    return const_cast<MySkeleton*>(this)->find(name);
}

} // namespace tolvank
