/*
 * Helpers for arranging display objects, picking numbers, loading particles and splitting text.
 * They keep no state between calls and mostly stand alone; `groupsMake` relies on `pivotOn` for
 * layers that have a marker.
 */
#include "tolvankBase/services/commonFuncs.h"

#include "engine/animation/emitter_data.h"
#include "engine/display/display.h"
#include "engine/display/rect.h"

namespace tolvank {

std::vector<Ref<Group>> groupsMake(const Ref<Group>& parent, const std::vector<LayerSpec>& layers) {
    std::vector<Ref<Group>> groups;
    for (const auto& [name, center, members] : layers) {
        const auto group = groups.emplace_back(parent->add<Group>());
        group->name = "g_" + name;
        for (const auto& member : members)
            group->insert(member);
        // The reach is far beyond the 1280 by 800 screen, so members standing somewhat outside it
        // do not shift the pivot.
        if (center)
            pivotOn(group, center, 10000);
    }
    return groups;
}

// Four far-off hidden squares make the group's bounds symmetric about the marker.
void pivotOn(const Ref<Group>& group, const Ref<>& marker, float reach) {
    for (const Point way : {Point{0, -1}, {0, 1}, {-1, 0}, {1, 0}}) {
        // For a marker at (640, 400) and a reach of 10000 the squares lie at y -9600 and 10400 and
        // at x -9360 and 10640, whose middle is the marker again.
        const Point place = marker->position() + way * reach;
        group->add<Rect>(Frame{place.x, place.y, 10, 10})->isVisible = false;
    }
    group->insert(marker);
    marker->isVisible = false;
    // The group is now placed by the middle of its bounds, so moving it to the marker's position
    // keeps its contents where they were.
    group->anchorChildren = true;
    group->moveTo(marker->position());
}

Ref<Container> containerPut(const Ref<>& object, Size size, Point topLeft) {
    // The object needs a parent beforehand, because the box goes into that same group.
    auto box = object->parent()->add<Container>(Frame{topLeft.x, topLeft.y, size.width, size.height});
    box->anchorX = box->anchorY = 0;
    object->anchorX = object->anchorY = 0;
    object->moveTo({0, 0});
    box->insert(object);
    return box;
}

bool hitTest(const Ref<>& a, const Ref<>& b) {
    return a && b && a->contentBounds().overlaps(b->contentBounds());
}

int findMinNum(std::span<const int> numbers) {
    int found = 0;
    // One above the largest number that counts, so 100 can still win. The strict comparison keeps
    // the first of equals: 0, 7, 3, 3 gives position 3.
    int smallest = 101;
    for (int position = 1; const int number : numbers) {
        if (number >= 1 && number < smallest) {
            smallest = number;
            found = position;
        }
        ++position;
    }
    return found;
}

Ref<Emitter> emitterMake(std::vector<Ref<Emitter>>& list, std::string_view name, Point place, const Ref<Group>& group) {
    const Display& display = group->display();
    auto data = EmitterData::read(display.files, File{fmt::format("{}.json", name)}, display.log);
    if (!data)
        return {};
    auto emitter = list.emplace_back(group->add<Emitter>(std::move(*data)));
    emitter->moveTo(place);
    emitter->blendMode = Blend::multiply;
    return emitter;
}

std::vector<std::string> split(std::string_view text, std::string_view separator) {
    std::vector<std::string> pieces;
    // An empty separator would be found at 0 forever, so it skips the loop and the whole text is
    // one piece. With ",", the text "a,,b" gives "a", "" and "b".
    for (std::size_t end; !separator.empty() && (end = text.find(separator)) != std::string_view::npos;) {
        pieces.emplace_back(text.substr(0, end));
        text.remove_prefix(end + separator.size());
    }
    pieces.emplace_back(text);
    return pieces;
}

} // namespace tolvank
