/*
 * Offers the simulation in terms of display objects: it attaches bodies to them, pushes them and
 * lets a touch drag them. The first body starts a repeating timer that steps the world. The world
 * is shared with the bodies and may outlive this object, while a joint holds its body only weakly.
 * Impulses and touch joints quietly do nothing for objects without a dynamic body in this world.
 */
#include "engine/physics/physics.h"

#include "engine/display/display_object.h"
#include "engine/physics/body.h"

#include <box2d/b2_mouse_joint.h>

namespace engine {

// Box2D ends a joint with its body, so the joint is touched only while the body lives.
class TouchJoint::Spring {
public:
    // The body must already be held by a shared_ptr, or the weak pointer stays empty and the joint
    // is never reached.
    Spring(Body& body, b2Vec2 at, const TouchJointOptions& options) : body_(body.weak_from_this()) {
        constexpr float forcePerKilogram = 1000;
        b2MouseJointDef definition;
        definition.bodyA = body.world().ground;
        definition.bodyB = &body.simulated();
        definition.target = at;
        // By default the limit grows with the mass: a body of 2 kg can be pulled with 2000
        // newtons.
        definition.maxForce = options.maxForce.value_or(forcePerKilogram * body.simulated().GetMass());
        b2LinearStiffness(definition.stiffness, definition.damping, options.frequency, options.dampingRatio,
                          definition.bodyA, definition.bodyB);
        joint_ = static_cast<b2MouseJoint*>(body.world().simulation.CreateJoint(&definition));
    }
    Spring(const Spring&) = delete;
    ~Spring() {
        // If the body is gone, the joint went with it and the pointer dangles.
        if (const auto body = body_.lock())
            body->world().simulation.DestroyJoint(joint_);
    }

    void setTarget(Point target) {
        if (const auto body = body_.lock())
            joint_->SetTarget(body->fromContent(target));
    }

private:
    std::weak_ptr<Body> body_;
    b2MouseJoint* joint_;
};

void TouchJoint::setTarget(Point target) {
    if (spring_)
        spring_->setTarget(target);
}

Physics::Physics(Scheduler& scheduler) : scheduler_(scheduler), world_(std::make_shared<World>()) {}

Physics::~Physics() {
    // The timer's callback holds `this`, and the world may live on in its bodies.
    world_->stepper.cancel();
}

void Physics::setGravity(Point gravity) {
    world_->simulation.SetGravity({gravity.x, gravity.y});
    // Box2D does not apply gravity to sleeping bodies, so resting ones would ignore the change.
    world_->wakeAll();
}

void Physics::addBody(const Ref<>& object, const BodyOptions& options) {
    if (!object)
        return;
    // Comes before the timer check, since destroying the last old body cancels the stepper.
    object->detach<Body>();
    object->attach<Body>(world_, *object, options);
    if (!world_->stepper.pending())
        world_->stepper = scheduler_.every(World::stepLength, [this] { world_->step(); });
}

void Physics::applyLinearImpulse(const Ref<>& object, Point impulse) {
    // Passed on in Box2D's units, without conversion from content units.
    if (Body* body = dynamicBody(object))
        body->simulated().ApplyLinearImpulseToCenter({impulse.x, impulse.y}, /*wake=*/true);
}

TouchJoint Physics::newTouchJoint(const Ref<>& object, std::optional<Point> at, const TouchJointOptions& options) {
    TouchJoint joint;
    if (Body* body = dynamicBody(object)) {
        // The object may have been moved since the last step, and the grip must fit its present
        // place.
        body->followObject();
        const b2Vec2 grip = at ? body->fromContent(*at) : body->simulated().GetPosition();
        joint.spring_ = std::make_shared<TouchJoint::Spring>(*body, grip, options);
    }
    return joint;
}

// Null for no object, no body, a static body or one that belongs to another world.
Body* Physics::dynamicBody(const Ref<>& object) const {
    Body* body = object ? object->attached<Body>() : nullptr;
    return body && &body->world() == world_.get() && body->simulated().GetType() == b2_dynamicBody ? body : nullptr;
}

} // namespace engine
