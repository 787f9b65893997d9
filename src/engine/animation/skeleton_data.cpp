/*
 * Reads the description of a skeleton into plain lists, and works out the value of a timeline at a
 * given time. Bones are read first, since pictures and animations name them and are stored with
 * their indices. One table ties each key to a member of `Stance` and its limits, and serves setup
 * stances and keyframes alike. `read` hands the lists over only if the whole description was
 * sound.
 */
#include "engine/animation/skeleton_data.h"

#include "engine/animation/field.h"

#include <cmath>

namespace engine {

namespace {

constexpr std::size_t mostBones = 128;
constexpr std::size_t mostPictures = 128;
constexpr std::size_t mostAnimations = 64;
constexpr std::size_t mostKeyframes = 1024;
constexpr float mostArea = 8'000'000; // Of all pictures together.

struct Property {
    std::string_view key;
    StanceValue value;
    Limits limits;
};

// The readers below spell out these keys again in their calls to `allow`, so a new property must
// be added there too.
constexpr std::array<Property, 6> properties{{
    {"x", &Stance::x, {-10'000, 10'000}},
    {"y", &Stance::y, {-10'000, 10'000}},
    {"rotation", &Stance::rotation, {-36'000, 36'000}},
    {"xScale", &Stance::xScale, {-100, 100}},
    {"yScale", &Stance::yScale, {-100, 100}},
    {"alpha", &Stance::alpha, {0, 1}},
}};

constexpr auto curves = std::to_array<std::pair<std::string_view, Ease>>({
    {"linear", Ease::linear},
    {"inQuad", Ease::inQuad},
    {"outQuad", Ease::outQuad},
    {"inOutQuad", Ease::inOutQuad},
    {"inExpo", Ease::inExpo},
    {"outExpo", Ease::outExpo},
    {"inOutExpo", Ease::inOutExpo},
    {"inElastic", Ease::inElastic},
    {"outElastic", Ease::outElastic},
    {"inOutElastic", Ease::inOutElastic},
    {"inBack", Ease::inBack},
    {"outBack", Ease::outBack},
    {"inOutBack", Ease::inOutBack},
    {"inBounce", Ease::inBounce},
    {"outBounce", Ease::outBounce},
    {"inOutBounce", Ease::inOutBounce},
    {"in", Ease::in},
    {"out", Ease::out},
    {"inOut", Ease::inOut},
    {"outIn", Ease::outIn},
    {"outQuint", Ease::outQuint},
});

Stance stanceOf(const Field& field) {
    Stance stance;
    // The value that `Stance` starts with goes along as the fallback, such as 1 for a scale and 0
    // for x.
    for (const auto& [key, value, limits] : properties)
        stance.*value = field[key].number(limits, stance.*value);
    return stance;
}

// Searches only the bones read so far. While `readBones` runs, a bone can thus name neither itself
// nor a later one as its parent, which keeps the tree free of loops and lets it be worked out in
// one pass.
std::size_t boneNamed(const std::string& name, const std::vector<Bone>& bones, const Field& where) {
    const auto found = std::ranges::find(bones, name, &Bone::name);
    if (found == bones.end())
        where.refuse("names a bone that is not listed before it");
    return static_cast<std::size_t>(found - bones.begin());
}

void readBones(const Field& list, SkeletonData& data) {
    for (const auto& field : list.required().items(mostBones)) {
        field.allow({"name", "parent", "x", "y", "rotation", "xScale", "yScale", "alpha"});
        Bone bone{.name = field["name"].required().name()};
        // Parents, pictures and animations find their bone by its name alone, so no two may share
        // one.
        if (std::ranges::count(data.bones, bone.name, &Bone::name) > 0)
            field["name"].refuse("is taken");
        if (const auto parent = field["parent"])
            bone.parent = boneNamed(parent.name(), data.bones, parent);
        // Both lists grow together, so that a bone and its setup stance have the same index.
        data.bones.push_back(std::move(bone));
        data.setupPose.push_back(stanceOf(field));
    }
}

void readPictures(const Field& list, SkeletonData& data) {
    float area = 0;
    for (const auto& field : list.required().items(mostPictures)) {
        field.allow({"name", "bone", "width", "height", "x", "y", "rotation", "xScale", "yScale", "alpha"});
        const auto side = [&](std::string_view key) { return field[key].required().number({1, 2048}); };
        const auto& picture = data.attachments.emplace_back(Attachment{
            .name = field["name"].required().fileName(),
            .bone = boneNamed(field["bone"].required().name(), data.bones, field["bone"]),
            .size = {side("width"), side("height")},
            .stance = stanceOf(field),
        });
        area += picture.size.width * picture.size.height;
    }
    // One picture of 2048 by 2048 has an area of 4,194,304 and passes; two of them make 8,388,608
    // and do not.
    if (area > mostArea)
        list.refuse("are too large together");
}

/// Makes a timeline of each value that the bone's keyframes name.
void readKeyframes(const Field& list, std::size_t bone, Animation& animation) {
    std::array<std::vector<BoneKeyframe>, properties.size()> keyframes;
    Seconds latest{};
    for (const auto& field : list.items(mostKeyframes)) {
        field.allow({"time", "ease", "x", "y", "rotation", "xScale", "yScale", "alpha"});
        const Seconds time{field["time"].required().number({0, 3'600'000}) / 1000.};
        // Equal times pass: two keyframes at the same time make the value jump there.
        if (time < latest)
            field["time"].refuse("lies before that of the keyframe before it");
        latest = time;
        const Ease curve = field["ease"].oneOf(curves);
        // A keyframe adds only to the values that it names. The others run on past it, between
        // their own neighbours.
        for (std::size_t i = 0; i < properties.size(); ++i)
            if (const auto value = field[properties[i].key])
                keyframes[i].push_back({time, value.number(properties[i].limits), curve});
    }
    // Even a keyframe that names no value counts here, so it can make an animation hold still at
    // its end.
    animation.duration = std::max(animation.duration, latest);
    // A timeline without keyframes must not come about, since `Timeline::at` reads the first one
    // without a check.
    for (std::size_t i = 0; i < properties.size(); ++i)
        if (!keyframes[i].empty())
            animation.timelines.push_back({bone, properties[i].value, std::move(keyframes[i])});
}

void readAnimations(const Field& object, SkeletonData& data) {
    for (const auto& [name, field] : object.members(mostAnimations)) {
        auto& animation = data.animations.emplace_back(Animation{.name = name});
        for (const auto& [bone, list] : field.members(mostBones))
            readKeyframes(list, boneNamed(bone, data.bones, list), animation);
    }
}

} // namespace

float Timeline::at(Seconds time) const {
    // Finds the first keyframe later than the time. With linear keyframes of 10 at 1 s and 20 at 3
    // s, 2 s is half the way and gives 15; any time before gives 10, and any after gives 20.
    const auto next = std::ranges::upper_bound(keyframes, time, {}, &BoneKeyframe::time);
    if (next == keyframes.begin())
        return next->value;
    const auto& last = *std::prev(next);
    if (next == keyframes.end())
        return last.value;
    // `next` is strictly later than `last`, even where keyframes share a time, so the divisor is
    // above zero.
    const double done = ease(next->ease, (time - last.time) / (next->time - last.time));
    return std::lerp(last.value, next->value, static_cast<float>(done));
}

std::optional<SkeletonData> SkeletonData::read(const Files& files, const File& file, const Log& log) {
    SkeletonData data;
    const bool sound = readDescription(files, file, log, [&](const Field& root) {
        root.allow({"bones", "pictures", "animations"});
        readBones(root["bones"], data);
        readPictures(root["pictures"], data);
        readAnimations(root["animations"], data);
    });
    return sound ? std::optional(std::move(data)) : std::nullopt;
}

} // namespace engine
