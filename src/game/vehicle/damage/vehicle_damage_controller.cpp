/*
 * Turns a car's contacts into dents, lost health, broken glass and torn-off parts. Init must run
 * first, since it gathers the meshes, and hits are dropped until then. Contact callbacks filter
 * and queue; OnLateFrame works through the queue, and each hit goes to the meshes first, then to
 * the parts and the health that depend on them. Normals and colliders are rebuilt once, after the
 * last hit. FixCar undoes the dents and puts the parts back.
 */
#include "game/vehicle/damage/vehicle_damage_controller.h"

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "game/battle/roster/car_manager.h"
#include "game/game_shell/extensions/mesh_extention.h"
#include "game/multiplayer/car_network.h"
#include "game/vehicle/damage/car_damage_calculation.h"
#include "game/vehicle/damage/car_health.h"
#include "game/vehicle/damage/detachable_object.h"
#include "game/vehicle/damage/glass_do.h"
#include "game/vehicle/drive/car_controller.h"
#include "game/vehicle/wheels/wheel.h"

namespace game {
namespace {

using namespace engine;

// Impulses, in N s, under which a contact is no hit.
constexpr float kLeastImpulse = 100;
constexpr float kLeastLastingImpulse = 50;
constexpr float kLeastImpulseFromHeavyBody = 500;
constexpr float kLeastImpulseFromLightBody = 8000;

/// m/s. Each hit costs at least a point, so without this a car that only leans on a wall would be dead in seconds.
constexpr float kLeastSpeedAgainstScenery = 1.5f;

constexpr float TIME_BETWEEN_COLLISION = 0.15f;  ///< Of a lasting contact's hits.
constexpr float kLowestHeight = -50;
constexpr std::string_view kPressName = "PressMoving";

void Item_OnLoose(DetachableObject& part, bool lost) {
    if (lost) part.AddPartLifetime();
}

template <typename List, typename Item>
bool Contains(const List& list, const Item& item) {
    return std::find(list.begin(), list.end(), item) != list.end();
}

}  // namespace

// Setting up

void VehicleDamageController::OnCreate() {
    _body = Object().Get<RigidBody>();
    _carController = Object().Get<game::CarController>();
    DamageFactor -= 0.05f;
}

void VehicleDamageController::Init() {
    if (std::exchange(_isInited, true)) return;
    CollectMeshes();
    _wheels = Object().GetAllInChildren<Wheel>();
    for (const Ref<DetachableObject>& part : DetachableObjects) part->OnLoose.Add(this, Item_OnLoose);

    // A mean over vertices, not over meshes: a mesh of 300 vertices weighs three times as much as
    // one of 100. The offset is each object's local position alone.
    Vec3 sum;
    size_t count = 0;
    for (const DamageMeshData& entry : _meshes) {
        for (const Vec3& vertex : entry.Mesh->Positions()) sum += vertex + entry.Transform->LocalPosition();
        count += entry.Mesh->VertexCount();
    }
    if (count > 0) _localCenterPoint = sum / static_cast<float>(count);
}

void VehicleDamageController::CollectMeshes() {
    std::vector<Ref<MeshCollider>> colliders = Object().GetAllInChildren<MeshCollider>();
    std::erase_if(colliders, [&](const Ref<MeshCollider>& collider) {
        return Contains(IgnoreDeformColliders, collider) || IsIgnored(collider->Object());
    });
    for (const Ref<MeshRenderer>& renderer : Object().GetAllInChildren<MeshRenderer>()) {
        SceneObject& object = renderer->Object();
        if (!renderer->mesh || Contains(IgnoreDeformMeshes, renderer) || IsIgnored(object)) continue;
        const Ref<MeshCollider> collider = object.Get<MeshCollider>();
        // A collider that shares an object with a dented renderer is taken out of the list and
        // dents with it. What remains has no such renderer, and gets an entry of its own below.
        _meshes.emplace_back(object, renderer->OwnMesh(), std::erase(colliders, collider) > 0 ? collider : nullptr);
    }
    for (const Ref<MeshCollider>& collider : colliders) {
        if (const MeshPtr& shared = collider->SharedMesh()) {
            // Copied, because an entry writes to its mesh and must not dent a shared one.
            _meshes.emplace_back(collider->Object(), MeshExtention::CopyMesh(*shared), collider);
        }
    }
}

bool VehicleDamageController::IsIgnored(const SceneObject& object) const {
    // The root itself still dents; only what lies below it is ignored.
    return std::ranges::any_of(IgnoreFindInChildsMeshesAndColliders,
                               [&](const Ref<SceneObject>& root) { return root != &object && object.IsWithin(*root); });
}

/// A pooled car's routines end when it is put away, and with them the wait for the end of its protection.
void VehicleDamageController::OnDisable() {
    if (!Object().IsActiveInHierarchy()) _isInvulnerableTemp = false;
    // Hits still waiting would otherwise strike when the component is enabled again.
    _damageQueue.clear();
}

/// What the car has lost is no longer under it, and would otherwise outlive it.
void VehicleDamageController::OnDestroy() {
    for (const Ref<DetachableObject>& part : DetachableObjects) {
        if (part && !part->Object().Parent()) Destroy(part->Object());
    }
    for (const Ref<Wheel>& wheel : _wheels) {
        if (wheel && wheel->WheelView && !wheel->WheelView->Parent()) Destroy(wheel->WheelView);
    }
}

void VehicleDamageController::SetInvulnerableTemp() {
    _isInvulnerableTemp = true;
    After(Seconds(2), [this] { _isInvulnerableTemp = false; });
}

// From contacts to hits

bool VehicleDamageController::IsRespawning() const { return _carController && _carController->IsRespawn(); }

void VehicleDamageController::OnContactBegin(const Contact& contact) {
    const float impulse = Length(contact.impulse);
    if (IsRespawning() || impulse < kLeastImpulse) return;
    // Comes before OnCollision, which reads the list of cars filled here.
    RememberCar(contact);
    NoteStriker(contact, impulse);
    OnCollision(contact, false, impulse);
}

/// A car that goes on pushing this one strikes it all the while.
void VehicleDamageController::NoteStriker(const Contact& contact, float impulse) {
    const Ref<VehicleDamageController> car =
        contact.otherBody ? CarManager::GetVehicleDamageController(contact.otherBody) : nullptr;
    if (!car || car == this || IsHarmless(contact, impulse)) return;
    _striker = car;
    _struckAt = Clock::Time();
}

Ref<VehicleDamageController> VehicleDamageController::StrikerWithin(float seconds) const {
    // The limit is included: struck at 10 s and asked for 5, this gives the car until 15 s, and
    // null after that.
    return Clock::Time() - _struckAt <= seconds ? _striker : nullptr;
}

/// A press is nobody's doing, so it also wipes out who hit the car before.
void VehicleDamageController::RememberCar(const Contact& contact) {
    _collisionVehicle = nullptr;
    if (!contact.otherBody) return;
    if (contact.otherBody->Object().Name() == kPressName) {
        _striker = nullptr;
        return _vehicleCollision.clear();
    }
    _collisionVehicle = CarManager::GetVehicleDamageController(contact.otherBody);
    if (_collisionVehicle && _collisionVehicle != this && !Contains(_vehicleCollision, _collisionVehicle)) {
        _vehicleCollision.push_back(_collisionVehicle);
    }
}

void VehicleDamageController::OnContactStay(const Contact& contact) {
    const float impulse = Length(contact.impulse);
    if (IsRespawning() || impulse < kLeastLastingImpulse) return;
    NoteStriker(contact, impulse);
    // While a car is on the list, lasting contacts make no hits; they only keep the striker up to
    // date.
    if (!_vehicleCollision.empty()) return;
    if (_lastingHit.Take(TIME_BETWEEN_COLLISION)) OnCollision(contact, true, impulse);
}

bool VehicleDamageController::IsHarmless(const Contact& contact, float impactForce) const {
    if (_isInvulnerable || _isInvulnerableTemp || Length(contact.relativeVelocity) < 0.001f) return true;
    if (contact.otherObject && contact.otherObject->Name().find("Catapult") != std::string::npos) return true;
    const Ref<RigidBody>& other = contact.otherBody;
    // Scenery has no body, so speed alone decides, on top of the callers' impulse limits.
    if (!other) return Length(contact.relativeVelocity) < kLeastSpeedAgainstScenery;
    if (CarNetwork::HasJustJumped(other->Object())) return true;  // Put there by the network, not driven there.
    if (!_body) return false;
    if (other == _body) return true;
    if (other->IsKinematic()) return false;
    // Against a car of mass 1000, a body of 200 is light and needs an impulse of 8000; one of 300
    // needs only 500.
    const bool isLight = other->Mass() / _body->Mass() <= 0.2f;
    return impactForce < (isLight ? kLeastImpulseFromLightBody : kLeastImpulseFromHeavyBody);
}

void VehicleDamageController::OnCollision(const Contact& contact, bool fromStayCollistion, float impactForce) {
    if (!IsActiveAndEnabled() || IsHarmless(contact, impactForce)) return;
    for (const ContactPoint& point : contact.points) {
        // Kept in the car's space, because the car can move on before OnLateFrame turns the hit
        // back into world space. Each contact point becomes a separate hit.
        _damageQueue.push_back({.DamagePoint = Object().PointToLocal(point.point),
                                .DamageForce = Object().DirectionToLocal(contact.relativeVelocity),
                                .Normal = Object().DirectionToLocal(point.normal),
                                .fromStayCollision = fromStayCollistion,
                                .damageCar = _vehicleCollision.empty() ? nullptr : _vehicleCollision.back()});
    }
}

void VehicleDamageController::OnFrame() {
    if (Object().Position().y >= kLowestHeight || !_carController) return;
    if (const auto health = _carController->CarHealth(); health && !health->IsDie()) health->SetDie();
}

void VehicleDamageController::OnLateFrame() {
    for (size_t i = 0; i < _damageQueue.size(); ++i) {  // By index: a listener may queue another.
        // A copy, because a listener that queues a hit can make the vector move its storage.
        DamageData hit = _damageQueue[i];
        hit.DamagePoint = Object().PointToWorld(hit.DamagePoint);
        hit.DamageForce = Object().DirectionToWorld(hit.DamageForce);
        hit.Normal = Object().DirectionToWorld(hit.Normal);
        Guarded([&] { SetDamage(hit); });
    }
    _damageQueue.clear();
    if (_recalculateMesh) FinalizeDamage();
}

// From a hit to damage

void VehicleDamageController::SetDamage(const DamageData& data) {
    const Vec3 direction = Normalized(ClampLength(data.DamageForce, MaxCollisionMagnitude));
    const float glancing = _collisionVehicle ? 0 : 0.2f;  // Scraping along scenery is free.
    // Against scenery, squareness must pass 0.2 out of 0.6; against a car, anything above zero
    // counts.
    if (!_isInited || Squareness(data, direction) <= glancing) return;
    if (_meshes.empty()) return Log::Error("DamagableMeshes is null");
    // All meshes are checked before the first is dented, so an empty one cannot leave the car half
    // dented or make Dent divide by zero.
    for (const DamageMeshData& entry : _meshes) {
        if (entry.Mesh->VertexCount() == 0) return Log::Error("Меш {} не содержит позиции вершин!", entry.Mesh->Name());
    }

    const float shares = DentMeshes(data, Normalized(direction * data.damageFactor * DamageFactor));
    if (shares > 2) TearOffWheelsNear(data.DamagePoint);
    // Must follow DentMeshes: each part reads where its vertex is now.
    for (const Ref<MoveableDO>& part : MoveObjects) {
        if (part && !part->IsDead()) part->MoveObject();
    }
    const float meanShare = shares / static_cast<float>(_meshes.size());
    for (const DamageMeshData& entry : _meshes) {
        // With shares of 1.2 over 4 meshes the mean is 0.3; at durability 0.5 this asks for 2 *
        // 0.3 * 0.5 = 0.3 points. A part above several meshes pays once for each.
        if (entry.damageableObject) entry.damageableObject->SetDamage(2 * meanShare * (1 - durability), nullptr);
    }
    LowerHealth(meanShare);
    _recalculateMesh = true;
    OnDamageAction.Raise(data, _collisionVehicle);
}

/// Up to 0.6, for a blow square on the surface and straight at the middle of the car.
float VehicleDamageController::Squareness(const DamageData& data, Vec3 direction) const {
    // `inward` runs from -1 to 1. Square and central gives 1 * 2 * 0.3 = 0.6. A normal at 0.5 with
    // the centre off to the side gives 0.5 * 1 * 0.3 = 0.15: too little against a wall, enough
    // from another car.
    const float inward = Dot(Normalized(CenterPoint() - data.DamagePoint), direction);
    return Clamp01(Dot(data.Normal, direction)) * (inward + 1) * 0.3f;
}

float VehicleDamageController::ImpactMultiplier() const {
    if (!_collisionVehicle) return 1;
    const bool overwhelmed = _isMaxDamage || (_collisionVehicle->_isInvulnerable && !_isInvulnerable);
    const bool rammed = _collisionVehicle->_isMaxDamage && !_isMaxDamage;
    // Both can apply: when the other car has `_isInvulnerable` and `_isMaxDamage` set and this one
    // has neither, the factor is 10000 * 10 = 100000.
    return (overwhelmed ? 10000.f : 1.f) * (rammed ? 10.f : 1.f);
}

float VehicleDamageController::DentMeshes(const DamageData& data, Vec3 direction) {
    CarDamageCalculation job{.impactPoint = Object().PointToLocal(data.DamagePoint),
                             .impactVelocity = Length(data.DamageForce) * ImpactMultiplier(),
                             .deformationStrength = deformationStrength,
                             .deformationDamageMultiplyer = deformationDamageMultiplyer,
                             .noizeSize = NoiseSize,
                             .fromStayCollision = data.fromStayCollision};
    float shares = 0;
    for (DamageMeshData& entry : _meshes) {
        if (!entry.Transform) continue;
        // Set anew for each mesh, as each can have its own orientation.
        job.normal = entry.Transform->DirectionToLocal(direction);
        const float share = entry.Dent(job);
        // DoDeath is called directly, so this shatters the pane without taking its health or
        // raising OnDeathAction, and a later hit can break it again.
        if (share > 1 && entry.GlassDO && !entry.GlassDO->IsDead()) entry.GlassDO->DoDeath();
        // A share of 0.2 becomes a force of 60000, to be weighed against the part's `LooseForce`.
        if (share > 0.1f && entry.detachableObject) entry.detachableObject->SetDamageForce(share * 300000);
        shares += share;
    }
    return shares;
}

void VehicleDamageController::TearOffWheelsNear(Vec3 point) {
    for (const Ref<Wheel>& wheel : _wheels) {
        if (Distance(wheel->Object().Position(), point) < 0.5f) wheel->TryDetouch();
    }
}

/// The share is spread over the meshes a second time, and any dent at all costs a point.
void VehicleDamageController::LowerHealth(float meanShare) {
    const float loss = meanShare / static_cast<float>(_meshes.size());
    // A mean of 0.3 over 4 meshes gives 0.075, and at durability 0.5 a cost of 0.0375. The floor
    // comes before durability, so the least cost there is 0.005. Without a dent the hit costs
    // nothing.
    _lastHitCost = loss > 0 ? std::max(loss, 0.01f) * (1 - durability) : 0;
    if (_lastHitCost > 0 && CarHealth::IsDecidedHere(_carController)) SetHealth(_currentMeshHealth - _lastHitCost);
}

void VehicleDamageController::FinalizeDamage() {
    for (DamageMeshData& entry : _meshes) entry.Rebuild();
    _recalculateMesh = false;
    OnFinalizedDamage.Raise(_collisionVehicle);
}

// Repair

void VehicleDamageController::FixCar(float health) {
    // -1 asks for the present health, which SetAsFix uses for how straight each part comes back.
    if (health == -1) health = _currentMeshHealth;
    for (const Ref<MoveableDO>& part : MoveObjects) {
        part->SetEnabled(true);
        part->FixPositon(health);
    }
    for (const Ref<DetachableObject>& part : DetachableObjects) {
        // A lost part may be hidden, and OnJointBreak has disabled it, so both are reversed before
        // it is put back.
        part->SetActiveObject();
        part->SetEnabled(true);
        part->SetAsFix(health);
    }
    for (DamageMeshData& entry : _meshes) {
        entry.Restore(CalculateNormals);
        if (entry.GlassDO) entry.GlassDO->Fix();
    }
}

float VehicleDamageController::DeepestDent() const {
    float deepest = 0;
    for (const DamageMeshData& entry : _meshes) deepest = std::max(deepest, entry.DeepestDent());
    return deepest;
}

// Counts a part that still hangs on its hinge too, but a mended one no longer, since SetAsFix
// clears the loose state. One hanging door and one disabled wheel make 2.
int VehicleDamageController::PartsLost() const {
    return static_cast<int>(
        std::ranges::count_if(DetachableObjects, [](const Ref<DetachableObject>& part) { return part->IsLoose(); }) +
        std::ranges::count_if(_wheels, [](const Ref<Wheel>& wheel) { return !wheel->IsEnabled(); }));
}

}  // namespace game
