#pragma once

#include <vector>

#include "engine/core/event.h"
#include "engine/physics/joint.h"
#include "engine/scene/scene_object.h"

namespace engine {
class Collider;
}

namespace game {

class DamageableObject;
class VehicleController;
class VehicleDamageController;

/// One way in which a loose part can hang. Angles are in degrees.
struct PartJoint {
    engine::Vec3 hingeAnchor;  ///< In the part's space.
    engine::Vec3 hingeAxis;
    bool useLimits = false;
    float minLimit = 0;
    float maxLimit = 0;
    float bounciness = 0;
    bool useSpring = false;
    float springTargetPosition = 0;
    float springForce = 0;
    float springDamper = 0;
};

/// Beside a lost part's renderer: once the part has lain long enough, it vanishes when nobody is looking.
class PartLifetime : public engine::Component {
public:
    // Set by the template.
    float _lifetime = 30;  ///< Seconds.

    void SetRoot(engine::Ref<engine::SceneObject> root) { _root = root; }

private:
    void OnFrame() override;

    engine::Ref<engine::SceneObject> _root;
    float _timer = 0;
};

/// A door, bonnet or bumper. Dents work it loose, so that it hangs on a hinge; when that breaks it falls off.
class DetachableObject : public engine::Component {
public:
    // Set by the template.
    float Mass = 0.1f;  ///< Kilograms, which the car loses meanwhile.
    float Drag = 0;
    float AngularDrag = 0.05f;
    float LooseForce = 1;           ///< What it takes to work it loose; 0 for loose from the start, negative for never.
    bool UseLoseHealth = true;      ///< Blows add up toward `LooseForce`, instead of counting one by one.
    float BreakForce = 25;          ///< Newtons that the hinge bears.
    std::vector<PartJoint> Joints;  ///< One is picked at random. With none, the part falls off as it comes loose.
    std::vector<engine::Vec3> DamageCheckPoints{engine::Vec3{}};  ///< Marks for whoever builds the part, in its space.
    bool SetNewLayerAfterDetach = false;
    int LayerAfterDetach = 0;

    engine::Event<DetachableObject&, bool> OnLoose;  ///< True when it has fallen off, false when it is put back.
    /// When it comes loose: `BreakForce`, the part, and its new body.
    engine::Event<float, engine::SceneObject&, engine::Ref<engine::RigidBody>> OnTakeDamage;
    engine::Event<DetachableObject&> OnTakeDamageDO;

    bool IsLoose() const { return _isLoose; }
    /// Whether it has ever fallen off: a repair does not clear it.
    bool IsDetached() const { return _isDetached; }
    engine::Ref<engine::HingeJoint> Hinge() const { return _hinge; }
    engine::Vec3 InitialPos() const { return _startLocalPosition; }

    void SetDamageForce(float force);
    void SetAsLoose();
    /// Puts the part back. It has lost its strength for good: the next blow works it loose again.
    void SetAsFix(float health);
    void AddPartLifetime();
    /// Ends the lifetime, and shows the part if that had hidden it.
    void SetActiveObject();
    void OnFix();

    void OnJointBreak(float force) override;
    void OnContactBegin(const engine::Contact& contact) override;
    void OnContactStay(const engine::Contact& contact) override;

private:
    void OnCreate() override;
    void OnEnable() override { OnFix(); }
    void OnStart() override;
    void OnFrame() override;
    void Hang(const PartJoint& joint);
    bool HasHingeDrifted() const;
    void MoveCollidersTo(int layer);

    engine::Ref<engine::RigidBody> _body;
    engine::Ref<engine::RigidBody> _parentBody;
    engine::Ref<engine::HingeJoint> _hinge;
    engine::Ref<VehicleDamageController> _damageController;
    engine::Ref<VehicleController> _vehicle;
    engine::Ref<PartLifetime> _partLifetime;
    std::vector<engine::Ref<DamageableObject>> _destroyableChilds;
    std::vector<engine::Ref<engine::Collider>> _colliders;
    std::vector<engine::Ref<engine::Collider>> _collidersOffWhenFixed;
    engine::Ref<engine::SceneObject> _startParent;
    engine::Vec3 _startLocalPosition;
    engine::Quat _startRotationQuaternion;
    float _looseHealth = 0;
    bool _isLoose = false;
    bool _isDetached = false;
    bool _childsIsDestroyed = false;
    bool _isFixed = false;
};

}  // namespace game
