// The kit's helpers on the physics engine: a world without gravity, gravity that changes at random, walls at the
// screen's edges, bodies that a finger drags, round bodies, and a steady push that keeps balloons up.
#pragma once

#include "engine/display/group.h"
#include "engine/physics/physics.h"
#include "tolvankBase/services/design.h"

#include <vector>

namespace tolvank {

struct SharedContext;

struct DragOptions {
    bool center = false; ///< Take hold at the body's own position instead of under the finger.
    std::optional<float> maxForce;
    std::optional<float> frequency;
    std::optional<float> dampingRatio;
};

/// What a wall is: its edge of the screen.
enum class WallSide { blockTop, blockBot, blockLeft, blockRight };
struct Wall {
    WallSide col;
};

/// What the push keeps on a balloon. The page may clear `gotPulse` to leave a balloon alone.
struct Balloon {
    bool seen = false;
    bool gotPulse = false;
    int ballNum = 0; ///< Its place in the list, from 1.
};

class CommonPhysics {
public:
    /// The world starts at once, without gravity. Its timers go into the context's timer stash.
    explicit CommonPhysics(SharedContext& context);

    engine::Physics& world() { return physics_; }

    /// Every second, a gravity of whole numbers from -10 to 10 on each axis.
    void changeGravity();
    /// Four invisible walls along the edges of the content area.
    void makeWalls(engine::Group& into);
    /// A body's touch listener: a finger pulls it through a touch joint. It keeps every event.
    bool dragBody(const engine::TouchEvent& event, const DragOptions& options = {});
    /// Circles of radius 50, that turn sluggishly.
    void makePhysicsItems(const std::vector<engine::Ref<>>& objects);
    /// A circle as wide as the object.
    void makePhysicsItem(const engine::Ref<>& object);
    /// Every 10 ms, pushes up each balloon that lies below `lineY` + `gap`.
    void pushBalloon(std::vector<engine::Ref<>> balloons, float lineY, float gap);

private:
    SharedContext& context_;
    engine::Physics physics_;
};

} // namespace tolvank
