// A world of rigid bodies that move display objects.
#pragma once

#include "engine/base/geometry.h"
#include "engine/display/ref.h"

namespace engine {

class Body;
class Scheduler;
struct World;

enum class BodyType { dynamic, fixed };

struct BodyOptions {
    BodyType type = BodyType::dynamic;
    /// Makes it a circle. Otherwise it is the object's box as it is now, which may be as thin as a line.
    std::optional<float> radius;
    float density = 1; ///< Kilograms per square metre.
    float friction = 0.3f;
    float bounce = 0.2f;
    float angularDamping = 0;
};

struct TouchJointOptions {
    std::optional<float> maxForce; ///< Newtons; otherwise 1000 for each kilogram of the body.
    float frequency = 5;           ///< Hertz.
    float dampingRatio = 0.7f;
};

/// A spring that pulls a point of a body after a finger, until this is destroyed or assigned to. Harmless when it is
/// empty or its body has gone.
class [[nodiscard]] TouchJoint {
public:
    /// In content units, as a touch is.
    void setTarget(Point target);

private:
    friend class Physics;
    class Spring;

    std::shared_ptr<Spring> spring_;
};

/// A body lies at its object's `x`, `y` and `rotation`, so bodies that are to meet belong in groups that lie alike. It
/// follows when those are set by hand, and ends with its object. When the world ends, the objects stay where they are.
class Physics {
public:
    static constexpr float unitsPerMetre = 30;

    explicit Physics(Scheduler& scheduler);
    Physics(const Physics&) = delete;
    ~Physics();

    /// Metres per second squared; none at first.
    void setGravity(Point gravity);

    /// Takes the place of a body that the object already has.
    void addBody(const Ref<>& object, const BodyOptions& options = {});

    /// Newton seconds, at the body's centre. Does nothing without a dynamic body.
    void applyLinearImpulse(const Ref<>& object, Point impulse);

    /// Takes hold at a point in content units, or at the object's own position. Empty without a dynamic body.
    TouchJoint newTouchJoint(const Ref<>& object, std::optional<Point> at, const TouchJointOptions& options = {});

private:
    Body* dynamicBody(const Ref<>& object) const;

    Scheduler& scheduler_;
    std::shared_ptr<World> world_;
};

} // namespace engine
