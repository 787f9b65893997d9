/*
 * Loads skeletons by name and moves each with a timer of its own. `getSkeleton` makes the entry
 * that the other methods look up through `find`; they change its animation state, pose or pace,
 * and the timer carries the changes on to the screen. Clock time divided by the entry's divisor is
 * its animation time in seconds.
 */
#include "tolvankBase/figures/mySkeleton.h"

#include <algorithm>

namespace tolvank {

using namespace engine;

MySkeleton::Entry* MySkeleton::find(std::string_view name) {
    const auto found =
        std::ranges::find(entries_, name, [](const auto& entry) { return std::string_view(entry->name); });
    if (found == entries_.end()) {
        // Logged here, so callers simply do nothing when they get null.
        log_("mySkeleton : there is no skeleton {}", name);
        return nullptr;
    }
    return found->get();
}

const MySkeleton::Entry* MySkeleton::find(std::string_view name) const {
    // The cast is only there to share the search: the other overload changes nothing, and the
    // result is const again.
    return const_cast<MySkeleton*>(this)->find(name);
}

Ref<Skeleton> MySkeleton::getSkeleton(Group& into, const std::string& name, const std::string& prefix) {
    auto data = SkeletonData::read(files_, File(prefix + "skeleton.json"), log_);
    if (!data)
        return {};
    // Done only after the file has been read, so a failed read leaves the earlier skeleton
    // running. It also keeps names unique, which `find` relies on as it returns the first match.
    std::erase_if(entries_, [&](const auto& entry) { return entry->name == name; });
    auto entry = std::make_unique<Entry>(Entry{.name = name, .baseFolder = prefix});
    entry->skeleton = into.add<Skeleton>(std::move(*data), imagesAt(File(prefix)));
    entry->skeleton->moveTo({0, 0});
    entry->skeleton->name = name;
    entry->skeleton->setToSetupPose();
    entry->skeleton->updateWorldTransform();
    // Built from the skeleton's own data, because `data` was moved from above.
    entry->state = std::make_unique<AnimationState>(entry->skeleton->data(), log_);
    for (const auto& animation : entry->skeleton->data().animations)
        log_("{} {}", animation.name, std::string(53, '<'));

    // Measured from the skeleton's own start, so that every animation begins at its beginning.
    Entry& made = *entry;
    made.lastTime = static_cast<double>(clock_.now().count()) / made.divisor;
    // The callback refers to the entry itself. That holds while `entries_` grows, because the
    // vector moves the unique pointers and not the entries.
    made.timer = clock_.every(1ms, [&made, this] {
        if (!made.skeleton)
            return;
        const double time = static_cast<double>(clock_.now().count()) / made.divisor;
        // Steps follow the clock, not the number of ticks: 16 ms between two ticks give 0.016 s at
        // divisor 1000 and 0.032 s at 500.
        const double step = time - made.lastTime;
        made.lastTime = time;
        made.state->update(Seconds(step));
        made.state->apply(made.skeleton->pose);
        // Comes last, since it works from the pose that `apply` has just written.
        made.skeleton->updateWorldTransform();
    });
    entries_.push_back(std::move(entry));
    return made.skeleton;
}

void MySkeleton::playAnim(std::string_view name, std::string_view animation, bool loop, bool add) {
    Entry* entry = find(name);
    if (!entry)
        return;
    if (add) {
        entry->state->addAnimation(animation, loop);
        return;
    }
    // Clears what the previous animation left on parts that the new one does not move.
    entry->skeleton->setToSetupPose();
    entry->state->setAnimation(animation, loop);
}

void MySkeleton::remove(std::string_view name) {
    if (Entry* entry = find(name)) {
        // The entry stays, so its name is still found, but nothing moves it again until
        // `getSkeleton` is called with that name.
        entry->timer.cancel();
        log_("V:remove is activated");
    }
}

void MySkeleton::reset(std::string_view name) {
    if (Entry* entry = find(name))
        entry->skeleton->setToSetupPose();
}

void MySkeleton::setMix(std::string_view name, std::string_view from, std::string_view to, Seconds duration) {
    if (Entry* entry = find(name))
        entry->state->setMix(from, to, duration);
}

void MySkeleton::setSpeed(std::string_view name, double divisor) {
    Entry* entry = find(name);
    if (!entry)
        return;
    // Written as a negation so that NaN is refused along with zero and negative values.
    if (!(divisor > 0)) {
        log_("mySkeleton : a speed divisor of {} would stop time; it stays {}", divisor, entry->divisor);
        return;
    }
    // The next step is then measured at the new pace alone.
    entry->divisor = divisor;
    // At clock 10000 a change from 1000 to 500 turns time 10 into 20; without this line the
    // animation would jump ahead by 10 seconds.
    entry->lastTime = static_cast<double>(clock_.now().count()) / divisor;
}

void MySkeleton::flipX(std::string_view name, bool flipped) {
    if (Entry* entry = find(name))
        entry->skeleton->flippedX = flipped;
}

void MySkeleton::flipY(std::string_view name, bool flipped) {
    if (Entry* entry = find(name))
        entry->skeleton->flippedY = flipped;
}

std::vector<std::string> MySkeleton::animationList(std::string_view name) const {
    std::vector<std::string> names;
    if (const Entry* entry = find(name))
        for (const auto& animation : entry->skeleton->data().animations)
            names.push_back(animation.name);
    return names;
}

} // namespace tolvank
