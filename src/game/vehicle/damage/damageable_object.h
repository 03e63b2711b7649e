#pragma once

#include <limits>
#include <optional>

#include "engine/core/event.h"
#include "engine/scene/scene_object.h"

namespace engine {
class MeshRenderer;
class RigidBody;
}  // namespace engine

namespace game {

class VehicleDamageController;

/// Something that a repair mends. All values are shares of full health, 0..1.
class IHealedObject {
public:
    virtual ~IHealedObject() = default;

    virtual float GetHealth() const = 0;
    virtual void SetHealth(float health) = 0;
    void Heal(float heal) { SetHealth(GetHealth() + heal); }
};

/// A part with health of its own: the engine, a pane, a lamp, a wheel.
class DamageableObject : public engine::Component, public IHealedObject {
public:
    // Set by the template.
    float Health = 100;                                        ///< Points.
    float MaxDamage = std::numeric_limits<float>::infinity();  ///< Of one blow.

    engine::Event<float> OnChangeHealthAction;  ///< With the change, which is negative. A repair does not raise it.
    engine::Event<engine::Ref<VehicleDamageController>> OnChangeHealthAfterHitVehicleAction;  ///< With the attacker.
    /// When it dies: a force, the part, and no body.
    engine::Event<float, engine::SceneObject&, engine::Ref<engine::RigidBody>> OnTakeDamage;
    engine::Event<> OnDeathAction;

    bool IsDead() const { return Health <= 0; }
    bool IsInited() const { return _isInited; }
    float InitHealth() const { return _initHealth; }
    float HealthPercent() const { return _healthPercent; }
    float GetHealth() const final { return _healthPercent; }
    void SetHealth(float health) final;
    /// The mean of its mesh's vertices.
    engine::Vec3 LocalCenterPoint();

    /// Takes the present health as the full one. Only the first call counts.
    virtual void InitDamageObject();
    float GetClampedDamage(float damage) const { return engine::Clamp(damage, 0, MaxDamage); }
    virtual void SetDamage(float damage, engine::Ref<VehicleDamageController> collisionVehicle);
    void Kill();
    /// Dies, but keeps its health.
    void Death();
    virtual void DoDeath();

protected:
    void OnCreate() override { InitDamageObject(); }

private:
    bool _isInited = false;
    float _initHealth = 0;
    float _healthPercent = 0;
    std::optional<engine::Vec3> _localCenterPoint;
};

/// A part that rides on the dented body, by following one of its vertices.
class MoveableDO : public DamageableObject {
public:
    // Set by the template.
    engine::Ref<engine::MeshRenderer> connectedMeshFilter;
    size_t closestMeshPointIndex = 0;
    bool _debug = false;  ///< Logs the followed vertex each frame.

    void SetMeshFilter(engine::Ref<engine::MeshRenderer> meshFilter) { connectedMeshFilter = meshFilter; }
    /// For the template: picks the vertex that is nearest to the part.
    void GetClosestIndex();
    engine::Vec3 InitialPos() const { return _startLocalPosition; }

    virtual void MoveObject();
    virtual void FixPositon(float fixVelosity);

protected:
    void OnCreate() override;
    void OnEnable() override;

private:
    engine::Vec3 FollowedVertex() const;
    /// Each frame while `_debug` is set; a part that does not log costs no frame.
    engine::Routine LogFollowedVertex();

    engine::Ref<engine::SceneObject> _root;
    engine::Vec3 _startLocalPosition;
    engine::Quat _startRotation;
    engine::Vec3 _initialMeshPointPos;
    engine::RoutineHandle _logging;
};

}  // namespace game
