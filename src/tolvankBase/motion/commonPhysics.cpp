/*
 * Wraps one physics world that starts with zero gravity, and adds the bodies, walls and forces
 * that act in it. Dragging keeps its state on the dragged body itself, from the press to the
 * release. The two repeating jobs, random gravity and the balloon push, run in the context's timer
 * stash and hold a bare `this`, so the object has to outlive those timers.
 */
#include "tolvankBase/motion/commonPhysics.h"

#include "engine/display/group.h"
#include "engine/display/rect.h"
#include "tolvankBase/services/shared_context.h"

namespace tolvank {

namespace {

/// What a body that a finger holds keeps.
struct Held {
    // Moves and releases count only while this is set, so a finger that was not pressed on the
    // body does not steer it.
    bool isFocus = false;
    TouchJoint tempJoint;
};

constexpr BodyOptions round{.density = 0.3f, .friction = 0.3f, .bounce = 0.3f};

} // namespace

CommonPhysics::CommonPhysics(SharedContext& context) : context_(context), physics_(context.engine.scheduler) {
    physics_.setGravity({0, 0});
}

void CommonPhysics::changeGravity() {
    context_.timerStash.every("changeGravityInID", 1000ms, [this] {
        context_.log("changeGravityIn");
        Random& random = context_.engine.random;
        const int x = random.between(-10, 10);
        physics_.setGravity({static_cast<float>(x), static_cast<float>(random.between(-10, 10))});
    });
}

void CommonPhysics::makeWalls(Group& into) {
    // The top and bottom walls are as thin as the physics allows.
    const std::pair<Frame, WallSide> walls[] = {{{W / 2, 0, W, 1}, WallSide::blockTop},
                                                {{W / 2, H, W, 1}, WallSide::blockBot},
                                                {{0, H / 2, 1, H}, WallSide::blockLeft},
                                                {{W, H / 2, 1, H}, WallSide::blockRight}};
    // A frame gives the centre and the size, so each wall lies with its middle on the edge.
    for (const auto& [frame, side] : walls) {
        auto wall = into.add<Rect>(frame);
        wall->isVisible = false;
        wall->attach<Wall>().col = side;
        physics_.addBody(wall, {.type = BodyType::fixed});
    }
}

bool CommonPhysics::dragBody(const TouchEvent& event, const DragOptions& options) {
    const Ref<>& body = event.target;
    if (!body)
        return true;
    Held& held = body->attach<Held>();
    if (event.phase == TouchPhase::began) {
        body->alpha = 1;
        body->display().touches().setFocus(body, event.id);
        held.isFocus = true;
        TouchJointOptions joint;
        if (options.maxForce)
            joint.maxForce = options.maxForce;
        joint.frequency = options.frequency.value_or(joint.frequency);
        joint.dampingRatio = options.dampingRatio.value_or(joint.dampingRatio);
        held.tempJoint =
            physics_.newTouchJoint(body, options.center ? std::nullopt : std::optional<Point>(event.position), joint);
    } else if (held.isFocus && event.phase == TouchPhase::moved) {
        held.tempJoint.setTarget(event.position);
    } else if (held.isFocus && event.isRelease()) {
        body->display().touches().clearFocus(event.id);
        held.isFocus = false;
        held.tempJoint = {};
        body->alpha = 0.5f;
    }
    return true;
}

void CommonPhysics::makePhysicsItems(const std::vector<Ref<>>& objects) {
    for (const auto& object : objects) {
        BodyOptions options = round;
        options.radius = 50;
        options.angularDamping = 50;
        physics_.addBody(object, options);
    }
}

void CommonPhysics::makePhysicsItem(const Ref<>& object) {
    BodyOptions options = round;
    // Only the width counts: an object 80 wide and 120 high gets a radius of 40, taken at the time
    // of the call.
    options.radius = object->size().width / 2;
    physics_.addBody(object, options);
}

void CommonPhysics::pushBalloon(std::vector<Ref<>> balloons, float lineY, float gap) {
    context_.timerStash.every("pushBalloonID", 10ms, [this, balloons = std::move(balloons), lineY, gap] {
        // Either -1 or 0, drawn once per tick, so all balloons pushed in that tick get the same
        // impulse, -0.52 or -0.5.
        const int k = context_.engine.random.between(-1, 0);
        for (std::size_t i = 0; i < balloons.size(); ++i) {
            const Ref<>& balloon = balloons[i];
            if (!balloon)
                continue;
            Balloon& state = balloon->attach<Balloon>();
            // Done once per balloon, so a `gotPulse` that the page clears afterwards stays
            // cleared.
            if (!state.seen) {
                state = {.seen = true, .gotPulse = true, .ballNum = static_cast<int>(i) + 1};
            }
            // y grows downwards: with a line at 300 and a gap of 20, a balloon at 330 is pushed
            // and one at 320 is not.
            if (balloon->y > lineY + gap && state.gotPulse)
                physics_.applyLinearImpulse(balloon, {0, -0.5f + static_cast<float>(k) / 50});
        }
    });
}

} // namespace tolvank
