/*
 * Keeps a queue of waiting animations and a stack of playing ones, and mixes the stack into one
 * pose. Setting or adding an animation fills these, `update` moves time on and starts what is due,
 * and `apply` writes the pose. Once something has played, the stack is never empty again; until
 * then `atRest_` keeps `apply` away from it.
 */
#include "engine/animation/animation_state.h"

#include <cmath>

namespace engine {

namespace {

constexpr std::size_t mostAtOnce = 8;

/// Neither negative, endless nor not-a-number.
Seconds sane(Seconds time) {
    // Not-a-number fails the comparison and becomes zero; an endless time becomes one day.
    return time > Seconds{} ? std::min<Seconds>(time, std::chrono::days{1}) : Seconds{};
}

Stance between(Stance from, const Stance& to, float done) {
    for (const auto value : {&Stance::x, &Stance::y, &Stance::xScale, &Stance::yScale, &Stance::alpha})
        from.*value = std::lerp(from.*value, to.*value, done);
    // From 350 to 10 degrees the remainder is 20, not -340, so halfway gives 360.
    from.rotation += std::remainder(to.rotation - from.rotation, 360.f) * done; // The shorter way round.
    return from;
}

} // namespace

Seconds AnimationState::Entry::timeInPass() const {
    const auto length = animation->duration;
    // A loop of 1 s at time 2.5 s is at 0.5 s; without looping the time stays at the end. The
    // length test keeps fmod from dividing by zero.
    return loop && length > Seconds{} ? Seconds{std::fmod(time.count(), length.count())} : std::min(time, length);
}

Seconds AnimationState::Entry::leftOfPass() const {
    return animation->duration - timeInPass();
}

const Animation* AnimationState::find(std::string_view name) const {
    const auto found = std::ranges::find(data_.animations, name, &Animation::name);
    if (found != data_.animations.end())
        return &*found;
    log_("The skeleton has no animation \"{}\"", name);
    return nullptr;
}

bool AnimationState::setAnimation(std::string_view name, bool loop) {
    const auto* animation = find(name);
    if (animation) {
        waiting_.clear();
        begin({animation, loop});
    }
    return animation != nullptr;
}

bool AnimationState::addAnimation(std::string_view name, bool loop, Seconds delay) {
    const auto* animation = find(name);
    if (!animation)
        return false;
    // `untilNext_` concerns only the front of the queue. For a 2 s animation at 0.5 s and a delay
    // of 1 s it is 2.5 s. Entries further back keep their delay until their predecessor starts.
    if (waiting_.empty())
        untilNext_ = (playing_.empty() ? Seconds{} : playing_.back().leftOfPass()) + sane(delay);
    waiting_.push_back({animation, loop, sane(delay)});
    // A step of zero starts the entry now if its wait is already over.
    update({});
    return true;
}

bool AnimationState::setMix(std::string_view from, std::string_view to, Seconds duration) {
    const auto* first = find(from);
    const auto* second = first ? find(to) : nullptr;
    if (second)
        mixes_[{first, second}] = sane(duration);
    return second != nullptr;
}

void AnimationState::begin(Entry entry) {
    // Must come before the push, while `current()` is still the animation being left. With nothing
    // playing it is null, which no mix has as its key.
    if (const auto mix = mixes_.find({current(), entry.animation}); mix != mixes_.end())
        entry.fadeIn = mix->second;
    // When the stack is full the oldest goes, and the next one becomes the base, even if it was
    // still fading in.
    if (playing_.size() == mostAtOnce)
        playing_.erase(playing_.begin());
    playing_.push_back(entry);
    atRest_ = false;
    pass({});
}

void AnimationState::update(Seconds step) {
    step = sane(step);
    // One long step may start several. With 0.3 s to wait and a step of 1 s, the next animation
    // begins with 0.7 s left to spend, and the one after it may begin within that.
    while (!waiting_.empty() && untilNext_ <= step) {
        pass(untilNext_);
        step -= untilNext_;
        begin(waiting_.front());
        waiting_.pop_front();
        untilNext_ = current()->duration + (waiting_.empty() ? Seconds{} : waiting_.front().delay);
    }
    untilNext_ -= step;
    pass(step);
}

// An entry that has faded in fully hides all below it, so these are dropped. The newest always
// stays.
void AnimationState::pass(Seconds step) {
    auto lowestSeen = playing_.begin();
    for (auto entry = playing_.begin(); entry != playing_.end(); ++entry) {
        entry->time += step;
        if (!entry->isFadingIn())
            lowestSeen = entry;
    }
    playing_.erase(playing_.begin(), lowestSeen);
}

void AnimationState::poseOf(const Entry& entry, Pose& pose) const {
    pose = data_.setupPose;
    const auto time = entry.timeInPass();
    for (const auto& timeline : entry.animation->timelines)
        pose[timeline.bone].*timeline.value = timeline.at(time);
}

void AnimationState::apply(Pose& pose) {
    if (atRest_)
        return;
    poseOf(playing_.front(), pose);
    for (auto entry = playing_.begin() + 1; entry != playing_.end(); ++entry) {
        poseOf(*entry, fadingIn_);
        // No division by zero: `pass` leaves only entries that are still fading in above the
        // first, so their fade is longer than their time.
        for (std::size_t bone = 0; bone < pose.size(); ++bone)
            pose[bone] = between(pose[bone], fadingIn_[bone], static_cast<float>(entry->time / entry->fadeIn));
    }
    const auto& last = playing_.back();
    // Set after the pose is written, so that the end pose gets out once. A loop never rests.
    atRest_ = playing_.size() == 1 && !last.loop && last.time >= last.animation->duration;
}

} // namespace engine
