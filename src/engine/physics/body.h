// Box2D's side of Physics: the world, and the attachment that ties one of its bodies to a display object.
#pragma once

#include "engine/physics/physics.h"
#include "engine/time/scheduler.h"

#include <box2d/b2_body.h>
#include <box2d/b2_world.h>

namespace engine {

/// Shared by its bodies, since their objects may outlive the Physics.
struct World {
    /// Several to a frame, so that a step more or less in one frame does not show.
    static constexpr Milliseconds stepLength = 4ms;

    World();

    void step();
    void wakeAll();

    b2World simulation{{0, 0}};
    b2Body* ground; ///< Joints pull from it.
    std::vector<Body*> bodies;
    Timer stepper;
};

class Body : public std::enable_shared_from_this<Body> {
public:
    Body(std::shared_ptr<World> world, DisplayObject& object, const BodyOptions& options);
    Body(const Body&) = delete;
    ~Body();

    World& world() const { return *world_; }
    b2Body& simulated() const { return *simulated_; }
    /// Where a point in content units lies in the world.
    b2Vec2 fromContent(Point point) const;

    /// Goes where the object was put by hand, if it was.
    void followObject();
    void placeObject();

private:
    struct Pose {
        Point position;
        float rotation = 0;

        bool operator==(const Pose&) const = default;
    };

    Pose objectPose() const;
    void addFixture(const BodyOptions& options);

    std::shared_ptr<World> world_;
    DisplayObject& object_;
    Pose agreed_; // Where the object and the body were last seen together.
    b2Body* simulated_;
};

} // namespace engine
