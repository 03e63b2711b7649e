#pragma once

#include <vector>

#include "engine/physics/contact.h"
#include "game/vehicle/cooldown.h"
#include "game/vehicle/damage/damage_mesh_data.h"
#include "game/vehicle/damage/damageable_object.h"

namespace game {

class CarController;
class Wheel;

/// One hit, in world space.
struct DamageData {
    engine::Vec3 DamagePoint;
    engine::Vec3 DamageForce;  ///< The other side's velocity relative to the car's.
    engine::Vec3 Normal;       ///< Into the car.
    bool fromStayCollision = false;
    float damageFactor = 1;
    engine::Ref<VehicleDamageController> damageCar;  ///< The car last touched when the hit was made.
};

/// The tuning of a car's body.
struct DamageParameters {
    float DamageFactor = 1.5f;              ///< Only its sign acts: 0 leaves no dent, and a negative one bulges.
    float MaxCollisionMagnitude = 50;       ///< Only 0 acts: it leaves no dent.
    float MaxImpulseMagnitude = 35;         ///< Stored only.
    int MaxContactPoints = 2;               ///< Stored only: every contact point makes a hit.
    float MaxDeformationRadius = 1;         ///< Stored only.
    float deformationStrength = 0.1f;       ///< Metres that one hit can push a vertex.
    float deformationDamageMultiplyer = 1;  ///< What a dent costs.
    float NoiseSize = 0.0105f;              ///< Metres of wrinkle round a dent.
};

/// A car's soft body. Contacts only queue hits; late in the frame each one dents the meshes, breaks and loosens
/// parts, and lowers the body's health.
class VehicleDamageController : public engine::Component, public IHealedObject, public DamageParameters {
public:
    // Set by the template, with the `DamageParameters`.
    bool CalculateNormals = true;  ///< In a repair; after a hit they always are.
    std::vector<engine::Ref<DetachableObject>> DetachableObjects;
    std::vector<engine::Ref<MoveableDO>> MoveObjects;  ///< The wheels among them: a repair mends only these.
    std::vector<engine::Ref<engine::MeshRenderer>> IgnoreDeformMeshes;
    std::vector<engine::Ref<engine::MeshCollider>> IgnoreDeformColliders;
    std::vector<engine::Ref<engine::SceneObject>> IgnoreFindInChildsMeshesAndColliders;

    float durability = 0;  ///< The share of every hit that the garage's upgrades keep from the car's health.

    static inline engine::Event<> OnSetDamage;  ///< Nothing raises it.
    // Both come with the car that was touched last, if any.
    engine::Event<const DamageData&, engine::Ref<VehicleDamageController>> OnDamageAction;
    engine::Event<engine::Ref<VehicleDamageController>> OnFinalizedDamage;  ///< Once, after a frame's hits.

    /// Gives the car meshes of its own to dent. Only the first call counts.
    void Init();

    engine::Ref<game::CarController> CarController() const { return _carController; }
    engine::Ref<engine::RigidBody> Rigidbody() const { return _body; }
    engine::Vec3 CenterPoint() const { return Object().PointToWorld(_localCenterPoint); }
    float GetHealth() const override { return _currentMeshHealth; }
    void SetHealth(float health) override { _currentMeshHealth = engine::Clamp01(health); }

    /// An invulnerable car takes no hits, and wrecks any car that it touches.
    bool IsInvulnerable() const { return _isInvulnerable; }
    void SetInvulnerable(bool flag) { _isInvulnerable = flag; }
    /// Two seconds without hits, for a car that has just appeared.
    void SetInvulnerableTemp();
    /// Such a car is wrecked by any other, and hits ten times as hard itself.
    bool IsMaxDamage() const { return _isMaxDamage; }
    void SetMaxDamage(bool flag) { _isMaxDamage = flag; }

    DamageParameters GetDamageParameters() const { return *this; }
    void SetDamageParameters(const DamageParameters& parameters) { DamageParameters::operator=(parameters); }

    // Loose parts and tow chains pass their contacts on to these.
    void OnContactBegin(const engine::Contact& contact) override;
    void OnContactStay(const engine::Contact& contact) override;
    void OnContactEnd(const engine::Contact&) override { _vehicleCollision.clear(); }
    /// Queues a hit for each point, unless the contact is harmless.
    void OnCollision(const engine::Contact& contact, bool fromStayCollistion, float impactForce);

    void SetDamage(const DamageData& data);
    void FinalizeDamage();
    /// Gives back the shape, the parts and the glass, whatever the health; -1 stands for the present one.
    void FixCar(float health);

    /// The car that last struck this one, if it did so within the last `seconds`. A press is nobody's doing, so after
    /// one there is none.
    engine::Ref<VehicleDamageController> StrikerWithin(float seconds) const;
    /// What the last hit took from the body's health, or would have taken where another game decides it.
    float LastHitCost() const { return _lastHitCost; }

    const std::vector<DamageMeshData>& DamageableMeshes() const { return _meshes; }
    /// Metres: the furthest that a vertex of the body has moved.
    float DeepestDent() const;
    /// Loose or lost, wheels included.
    int PartsLost() const;

private:
    void OnCreate() override;
    void OnStart() override { Init(); }
    void OnDisable() override;
    void OnDestroy() override;
    void OnFrame() override;
    void OnLateFrame() override;

    void CollectMeshes();
    bool IsIgnored(const engine::SceneObject& object) const;
    bool IsRespawning() const;
    void RememberCar(const engine::Contact& contact);
    void NoteStriker(const engine::Contact& contact, float impulse);
    bool IsHarmless(const engine::Contact& contact, float impactForce) const;
    float ImpactMultiplier() const;
    float Squareness(const DamageData& data, engine::Vec3 direction) const;
    float DentMeshes(const DamageData& data, engine::Vec3 direction);
    void TearOffWheelsNear(engine::Vec3 point);
    void LowerHealth(float meanShare);

    engine::Ref<engine::RigidBody> _body;
    engine::Ref<game::CarController> _carController;
    std::vector<DamageMeshData> _meshes;
    std::vector<engine::Ref<Wheel>> _wheels;
    engine::Vec3 _localCenterPoint;

    /// In the car's space: by the late frame the car is shown elsewhere than it was at the contact.
    std::vector<DamageData> _damageQueue;
    engine::Ref<VehicleDamageController> _collisionVehicle;               ///< Of the last contact to begin.
    std::vector<engine::Ref<VehicleDamageController>> _vehicleCollision;  ///< Since a contact last ended; newest last.
    Cooldown _lastingHit;
    engine::Ref<VehicleDamageController> _striker;
    float _struckAt = 0;  ///< Game time.
    float _lastHitCost = 0;
    float _currentMeshHealth = 1;
    bool _isInited = false;
    bool _recalculateMesh = false;
    bool _isInvulnerable = false;
    bool _isInvulnerableTemp = false;
    bool _isMaxDamage = false;
};

}  // namespace game
