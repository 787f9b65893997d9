/*
 * Turns short descriptions into sprites and files them into numbered sets. `makeSet` calls the
 * sprite `make` for each new member, which in turn expands the sequences through the other `make`.
 * The set counter and the lists live in the caller's SpriteAll, so successive calls work through
 * its names in order.
 */
#include "tolvankBase/figures/spriteGet.h"

#include "engine/base/log.h"

namespace tolvank {

using namespace engine;

Sequence make(const ShortSequence& sequence) {
    return {.name = sequence.n,
            .frames = sequence.f,
            .start = sequence.s,
            .count = sequence.c,
            .time = sequence.t,
            .loopCount = sequence.l,
            .loopDirection = sequence.d};
}

Ref<Sprite> make(Group& into, const ImageSheet& sheet, const SpriteDescription& description) {
    std::vector<Sequence> sequences;
    for (const auto& each : description.sequences)
        sequences.push_back(make(each));
    auto sprite = into.add<Sprite>(sheet, std::move(sequences));
    sprite->moveTo({description.x, description.y});
    if (description.w)
        sprite->width = *description.w;
    if (description.h)
        sprite->height = *description.h;
    return sprite;
}

// Play is called only once `setSequence` has reported success; a null sprite is ignored.
void move(const Ref<Sprite>& sprite, std::string_view sequence) {
    if (sprite && sprite->setSequence(sequence))
        sprite->play();
}

bool makeSet(Group& into, const ImageSheet& sheet, SpriteAll& spriteAll, const SpriteDescription& description,
             const std::vector<SpritePlace>& places, const Log& log) {
    const auto count = static_cast<std::size_t>(spriteAll.thisSpriteCount);
    if (count >= spriteAll.names.size()) {
        log("spriteGet : there is no name for set {}", count + 1);
        return false;
    }
    // Sprites already in the list count: with 2 in it and `howMany` 3, five places are needed and
    // the new sprites take indexes 2 to 4, numbers 3 to 5.
    auto& list = spriteAll.sets[spriteAll.names[count]];
    const std::size_t first = list.size();
    if (first + static_cast<std::size_t>(description.howMany) > places.size()) {
        log("spriteGet : set {} needs {} places and has {}", count + 1, first + description.howMany, places.size());
        return false;
    }
    // Counted only after both checks, so a refused call leaves the same name next; the sprite
    // names below use the raised value.
    spriteAll.thisSpriteCount += 1;
    for (int i = 0; i < description.howMany; ++i) {
        const std::size_t index = first + static_cast<std::size_t>(i);
        auto sprite = make(into, sheet, description);
        sprite->moveTo(places[index].at);
        sprite->name = fmt::format("{}_{}", spriteAll.thisSpriteCount, index + 1);
        sprite->attach<SetSprite>() = {.num = static_cast<int>(index) + 1, .numPosi = places[index].numPosi};
        list.push_back(sprite);
    }
    return true;
}

} // namespace tolvank
