#pragma once

#include "game/vehicle/damage/detachable_object.h"
#include "game/vehicle/damage/vehicle_damage_controller.h"

namespace game {

/// A mannequin that stands stiff until one of its parts breaks or comes loose, and then tumbles as a ragdoll.
class Manequen : public engine::Component {
public:
    // Set by the template.
    std::vector<engine::Ref<engine::RigidBody>> _rigidbodys;  ///< The bones.
    engine::Ref<engine::RigidBody> _spine;                    ///< The one that is pushed.
    engine::Ref<VehicleDamageController> _damageController;   ///< Its body lends the spine its velocity.
    std::vector<engine::Ref<DamageableObject>> _damageableObjects;
    std::vector<engine::Ref<DetachableObject>> _detachableObjects;
    engine::Ref<engine::SceneObject> _renderingPart;  ///< Once nobody sees it, the fallen mannequin is cleared away.
    float _minDamage = 5;
    float _force = 100;  ///< N s.

private:
    void OnEnable() override;
    void TakeDamage(float force, engine::SceneObject& part, engine::Ref<engine::RigidBody> loosePart);
    void Push(engine::Ref<engine::RigidBody> loosePart);

    bool _isTakeDamage = false;
};

/// A bone, which cars pass through until it has touched the floor.
class ManequenPart : public engine::Component {
public:
    static constexpr int _floorLayer = 21;

private:
    void OnContactBegin(const engine::Contact& contact) override;
};

}  // namespace game
