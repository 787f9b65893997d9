// The sprite factory: sprites from an image sheet and short descriptions of their sequences, one at a time or in
// numbered sets placed at given points.
#pragma once

#include "engine/animation/sprite.h"
#include "engine/base/log.h"
#include "engine/display/group.h"
#include "tolvankBase/figures/sprite_all.h"

namespace tolvank {

/// One sequence in short: `n` its name, `f` its frames or `s` and `c` a run of them, `t` the time of a pass, `l` how
/// many passes (0 for ever), `d` their direction.
struct ShortSequence {
    std::string n;
    std::vector<int> f;
    int s = 1;
    std::optional<int> c;
    std::optional<engine::Milliseconds> t;
    int l = 1;
    engine::LoopDirection d = engine::LoopDirection::forward;
};

struct SpriteDescription {
    std::vector<ShortSequence> sequences;
    float x = 0;
    float y = 0;
    std::optional<float> w; ///< Without them, the size of a frame of the sheet.
    std::optional<float> h;
    int howMany = 1; ///< For `makeSet`.
};

/// Where a sprite of a set goes.
struct SpritePlace {
    engine::Point at;
    std::optional<int> numPosi;
};

/// What `makeSet` keeps on each sprite of a set, besides its name ("2_5": the set, then its place in the list).
struct SetSprite {
    int num = 0; ///< From 1, in the set's list.
    std::optional<int> numPosi;
};

engine::Sequence make(const ShortSequence& sequence);

/// One sprite into the group, placed and sized by the description.
engine::Ref<engine::Sprite> make(engine::Group& into, const engine::ImageSheet& sheet,
                                 const SpriteDescription& description);

/// Switches the sprite to that sequence and plays it.
void move(const engine::Ref<engine::Sprite>& sprite, std::string_view sequence);

/// The next set of `spriteAll`'s names: `howMany` sprites appended to its list, at the places of their indexes in
/// it. False, with a log line, when no name or no place is left for them.
bool makeSet(engine::Group& into, const engine::ImageSheet& sheet, SpriteAll& spriteAll,
             const SpriteDescription& description, const std::vector<SpritePlace>& places, const engine::Log& log);

} // namespace tolvank
