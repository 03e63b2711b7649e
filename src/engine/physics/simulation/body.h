#pragma once

#include <optional>
#include <vector>

#include <BulletCollision/CollisionShapes/btCompoundShape.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>

#include "engine/physics/rigid_body.h"
#include "engine/physics/simulation/bullet_math.h"

namespace engine::simulation {

class Shape;

struct BodySettings {
    float mass = 1;
    std::optional<Vec3> centerOfMass;
    float drag = 0;
    float angularDrag = 0.05f;
    bool usesGravity = true;
    bool isKinematic = false;
    Axes frozenPosition;
    Axes frozenRotation;
    bool hasContinuousDetection = false;
    bool isInterpolated = true;
};

/// A rigid body in the simulation, and the traffic of poses between it and its object.
///
/// The library's body stands at the centre of mass; "pose" always means the object's.
class Body {
public:
    explicit Body(RigidBody& component);

    /// Null for scenery and triggers.
    static Body* Of(const btCollisionObject& object) { return static_cast<Body*>(object.getUserPointer()); }

    SceneObject& Object() const { return owner.Object(); }
    const BodySettings& Settings() const { return _settings; }
    /// The change takes hold with the next Assemble.
    BodySettings& ChangeSettings();
    void SetKinematic(bool kinematic);
    bool IsKinematic() const { return _settings.isKinematic; }
    bool IsPresent() const { return _isPresent; }
    bool IsAwake() const { return rigid.isActive(); }
    void Wake();

    void Enter();
    void Leave();

    // Its form

    void AddPiece(Shape& shape);
    void RemovePiece(Shape& shape);
    const std::vector<Shape*>& Pieces() const { return _pieces; }
    /// Brings shape, mass and inertia up to date.
    void Assemble();
    /// In the object's axes, in metres.
    Vec3 CenterOffset() const { return _centerOffset; }
    /// Half of its least extent: what it may travel unseen.
    float InnerRadius() const { return _innerRadius; }

    // Its pose

    Pose CurrentPose() const;
    btTransform ObjectPlace() const { return rigid.getWorldTransform() * Shift(-_centerOffset); }
    void Teleport(const Pose& pose);
    /// Where the next step should take it.
    Pose& Destination();
    /// Teleports to where the game has put the object, if it has.
    void AdoptObjectPose();
    /// Puts the object at this share of the way through the last step.
    void Show(float fraction);

    // A step

    void BeginStep(float duration);
    void BeginSubstep();
    void EndSubstep(float duration);
    /// True when the object has to be told its pose.
    bool EndStep();
    Vec3 VelocityAt(Vec3 point) const;
    /// As it was when the running substep began.
    Vec3 EarlierVelocityAt(Vec3 point) const;
    Vec3 EarlierCenter() const { return _earlier.center; }

    RigidBody& owner;
    btRigidBody rigid;

private:
    struct Motion {
        Vec3 center;
        Vec3 velocity;
        Vec3 angularVelocity;
    };

    void Place(const Pose& pose);
    void RebuildCompound();
    void ApplyMass();
    void NoteShownPose();
    void SteerKinematic(float duration);

    BodySettings _settings;
    bool _isPresent = false;
    bool _areSettingsStale = true;
    bool _isCompoundStale = true;

    std::vector<Shape*> _pieces;
    std::unique_ptr<btCompoundShape> _compound;
    std::vector<std::shared_ptr<btCollisionShape>> _compoundChildren;  ///< Kept until the compound lets go of them.
    Vec3 _centerOffset;
    Vec3 _unitInertia{0.4f};
    float _innerRadius = 0;

    Pose _pose;
    Pose _previousPose;
    std::optional<Pose> _destination;
    Pose _shownPose;  ///< What the object read as when it was last seen.
    uint32_t _shownVersion = 0;
    bool _followsObject = false;  ///< A kinematic body that the game moves through its object.
    Motion _earlier;
};

}  // namespace engine::simulation
