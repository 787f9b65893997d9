/*
 * Keeps Box2D bodies and display objects in step. Each step first carries over objects that were
 * moved by hand, then simulates, then writes the dynamic bodies' places back to their objects. The
 * pose last agreed on tells a move by hand from one the simulation made. Bodies enter themselves
 * in the world's list and leave it when destroyed.
 */
#include "engine/physics/body.h"

#include "engine/display/group.h"

#include <box2d/b2_circle_shape.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_polygon_shape.h>

namespace engine {

namespace {

constexpr int velocityIterations = 8;
constexpr int positionIterations = 3;
constexpr float radiansPerDegree = b2_pi / 180;
constexpr float leastDensity = 0.001f;

b2Vec2 inMetres(Point point) {
    return {point.x / Physics::unitsPerMetre, point.y / Physics::unitsPerMetre};
}

// Box2D accepts no shape without an area.
float extentInMetres(float units) {
    return std::max(std::abs(units) / Physics::unitsPerMetre, b2_linearSlop);
}

} // namespace

World::World() {
    const b2BodyDef definition;
    // A default definition makes a static body, and without a fixture nothing collides with it.
    ground = simulation.CreateBody(&definition);
}

void World::step() {
    for (Body* body : bodies)
        body->followObject();
    simulation.Step(std::chrono::duration<float>(stepLength).count(), velocityIterations, positionIterations);
    for (Body* body : bodies)
        body->placeObject();
}

void World::wakeAll() {
    for (Body* body : bodies)
        body->simulated().SetAwake(true);
}

// `agreed_` is read from the object, so `object_` has to be declared before it.
Body::Body(std::shared_ptr<World> world, DisplayObject& object, const BodyOptions& options)
    : world_(std::move(world)), object_(object), agreed_(objectPose()) {
    b2BodyDef definition;
    definition.type = options.type == BodyType::dynamic ? b2_dynamicBody : b2_staticBody;
    definition.position = inMetres(agreed_.position);
    definition.angle = agreed_.rotation * radiansPerDegree;
    definition.angularDamping = options.angularDamping;
    simulated_ = world_->simulation.CreateBody(&definition);
    addFixture(options);
    world_->bodies.push_back(this);
}

Body::~Body() {
    world_->simulation.DestroyBody(simulated_);
    std::erase(world_->bodies, this);
    // With no bodies left there is nothing to step; adding one starts the timer again.
    if (world_->bodies.empty())
        world_->stepper.cancel();
}

// An object's position is relative to its parent, and so is the world's.
b2Vec2 Body::fromContent(Point point) const {
    const auto parent = object_.parent();
    return inMetres(parent ? parent->contentToLocal(point) : point);
}

void Body::followObject() {
    if (objectPose() == agreed_)
        return;
    agreed_ = objectPose();
    // Changes the place only; the body keeps its velocity.
    simulated_->SetTransform(inMetres(agreed_.position), agreed_.rotation * radiansPerDegree);
    world_->wakeAll(); // Others may have been resting on it.
}

void Body::placeObject() {
    if (simulated_->GetType() != b2_dynamicBody)
        return;
    const b2Vec2 position = simulated_->GetPosition();
    object_.moveTo(Point{position.x, position.y} * Physics::unitsPerMetre);
    object_.rotation = simulated_->GetAngle() / radiansPerDegree;
    // Read back from the object instead of reusing the computed values, so that the exact
    // comparison in `followObject` finds no difference.
    agreed_ = objectPose();
}

Body::Pose Body::objectPose() const {
    return {.position = object_.position(), .rotation = object_.rotation};
}

void Body::addFixture(const BodyOptions& options) {
    // Taken once, at construction; scaling the object later does not change its shape.
    const Size size{object_.size().width * object_.xScale, object_.size().height * object_.yScale};
    // The body's origin is the object's anchor. With anchor 0 and a width of 80 the centre lies 40
    // units to the right; with 0.5 it is the origin itself.
    const b2Vec2 centre = inMetres({(0.5f - object_.anchorX) * size.width, (0.5f - object_.anchorY) * size.height});

    // Both shapes live until `CreateFixture` has made its own copy.
    b2CircleShape circle;
    b2PolygonShape box;
    b2FixtureDef fixture;
    if (options.radius) {
        circle.m_p = centre;
        circle.m_radius = extentInMetres(*options.radius);
        fixture.shape = &circle;
    } else {
        // Box2D expects half the width and half the height.
        box.SetAsBox(extentInMetres(size.width / 2), extentInMetres(size.height / 2), centre, 0);
        fixture.shape = &box;
    }
    // A density of 0 would give the body no mass of its own.
    fixture.density = std::max(options.density, leastDensity);
    fixture.friction = options.friction;
    fixture.restitution = options.bounce;
    simulated_->CreateFixture(&fixture);
}

} // namespace engine
