// Small helpers that screens and widgets share.
#pragma once

#include "engine/animation/emitter.h"
#include "engine/display/group.h"
#include "tolvankBase/services/design.h"

#include <span>

namespace tolvank {

struct LayerSpec {
    std::string name;
    /// The layer turns and scales about this marker, which is hidden and put into it. Without one it is a plain group.
    Ref<> center;
    std::vector<Ref<>> members; ///< From the bottom up.
};

/// Builds the layers on top of `parent`, the first lowest. Their members stay where they are on the screen.
std::vector<Ref<Group>> groupsMake(const Ref<Group>& parent, const std::vector<LayerSpec>& layers);

/// Makes the group turn and scale about the marker, without moving what is in it, as long as nothing in it lies further
/// than `reach` from the marker.
void pivotOn(const Ref<Group>& group, const Ref<>& marker, float reach);

/// Puts the object, by its top-left corner, into a clipping box with that size and that top-left corner.
Ref<Container> containerPut(const Ref<>& object, Size size, Point topLeft);

enum class PickBy { alpha, visibility };

/// Shows the items at those positions, counted from 1, and hides all others.
template <typename List>
void pickThis(const List& items, std::initializer_list<int> picks, PickBy by = PickBy::alpha) {
    for (int position = 1; const auto& item : items) {
        const bool picked = std::ranges::find(picks, position++) != picks.end();
        if (by == PickBy::visibility)
            item->isVisible = picked;
        else
            item->alpha = picked ? 1 : 0;
    }
}

/// Whether their screen bounds overlap; false when either is gone.
bool hitTest(const Ref<>& a, const Ref<>& b);

/// The position, counted from 1, of the first of the smallest numbers from 1 to 100; 0 when there is none.
int findMinNum(std::span<const int> numbers);

/// Adds the particles that the resource `name`.json describes to the group, at that place, blended by multiplying, and
/// appends them to the list. A missing or damaged file is logged, and then nothing is added.
Ref<Emitter> emitterMake(std::vector<Ref<Emitter>>& list, std::string_view name, Point place, const Ref<Group>& group);

/// k separators give k + 1 pieces, empty ones included.
std::vector<std::string> split(std::string_view text, std::string_view separator);

} // namespace tolvank
