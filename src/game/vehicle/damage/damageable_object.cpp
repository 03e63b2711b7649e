/*
 * Holds the health of a car's parts, and moves the parts that ride on a dented body. Health is
 * kept twice, as points and as a share of the points that InitDamageObject recorded, so that must
 * run before damage or repair. SetDamage and Kill report the loss and then go through Death, whose
 * DoDeath subclasses can override. A moveable part records its pose and its vertex on creation,
 * and its later positions are worked out from these.
 */
#include "game/vehicle/damage/damageable_object.h"

#include <numeric>

#include "engine/core/log.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/mesh_renderer.h"

namespace game {

using namespace engine;

void DamageableObject::InitDamageObject() {
    if (std::exchange(_isInited, true)) return;
    _initHealth = Health;
    _healthPercent = 1;
}

void DamageableObject::SetHealth(float health) {
    _healthPercent = Clamp01(health);
    Health = _healthPercent * _initHealth;
}

Vec3 DamageableObject::LocalCenterPoint() {
    if (!_localCenterPoint) {
        const auto renderer = Object().Get<MeshRenderer>();
        // Nothing is cached here, so a later call looks for the mesh again.
        if (!renderer || renderer->mesh->VertexCount() == 0) return {};
        const std::vector<Vec3>& vertices = renderer->mesh->Positions();
        _localCenterPoint =
            std::accumulate(vertices.begin(), vertices.end(), Vec3{}) / static_cast<float>(vertices.size());
    }
    return *_localCenterPoint;
}

void DamageableObject::SetDamage(float damage, Ref<VehicleDamageController> collisionVehicle) {
    if (IsDead()) return;
    damage = GetClampedDamage(damage);
    // Health may fall below zero while the share stops at 0: a blow of 150 on 100 points leaves
    // -50, and listeners hear -150.
    Health -= damage;
    _healthPercent = Clamp01(Health / _initHealth);
    const bool fatal = IsDead();  // A listener may finish the part off itself.
    OnChangeHealthAction.Raise(-damage);
    OnChangeHealthAfterHitVehicleAction.Raise(collisionVehicle);
    if (fatal) Death();
}

void DamageableObject::Kill() {
    if (IsDead()) return;
    // Read first, as SetHealth(0) wipes it.
    const float lost = Health;
    SetHealth(0);
    OnChangeHealthAction.Raise(-lost);
    Death();
}

void DamageableObject::Death() {
    OnDeathAction.Raise();
    DoDeath();
}

void DamageableObject::DoDeath() { OnTakeDamage.Raise(5.6f, Object(), nullptr); }

void MoveableDO::OnCreate() {
    DamageableObject::OnCreate();
    _root = Object().Parent();
    _startLocalPosition = Object().LocalPosition();
    _startRotation = Object().LocalRotation();
    _initialMeshPointPos = FollowedVertex();
}

void MoveableDO::OnEnable() {
    if (_debug && !_logging.IsRunning()) _logging = StartRoutine(LogFollowedVertex());
}

Routine MoveableDO::LogFollowedVertex() {
    while (_debug) {
        const Vec3 vertex = FollowedVertex();
        Log::Info("({}, {}, {})  {}", vertex.x, vertex.y, vertex.z, Object().Name());
        co_await NextFrame();
    }
}

void MoveableDO::GetClosestIndex() {
    if (!connectedMeshFilter) return Log::Error("{} has no connectedMeshFilter", Object().Name());
    const std::vector<Vec3>& vertices = connectedMeshFilter->mesh->Positions();
    // Compares mesh space with the part's local position, so the part's parent must share the
    // mesh's space.
    const auto distance = [&](Vec3 vertex) { return LengthSquared(vertex - Object().LocalPosition()); };
    closestMeshPointIndex = std::ranges::min_element(vertices, {}, distance) - vertices.begin();
}

Vec3 MoveableDO::FollowedVertex() const {
    return connectedMeshFilter ? connectedMeshFilter->mesh->Positions().at(closestMeshPointIndex) : Vec3{};
}

void MoveableDO::MoveObject() {
    // Starts from the original position each time, so repeated calls do not add up: a vertex now
    // 0.1 away from its first place puts the part 0.1 away from its own.
    if (connectedMeshFilter) Object().SetLocalPosition(_startLocalPosition + (FollowedVertex() - _initialMeshPointPos));
}

void MoveableDO::FixPositon(float /*fixVelosity*/) {
    if (!Object().Parent()) Object().SetParent(_root, false);
    Object().SetLocalPose(_startLocalPosition, _startRotation);
}

}  // namespace game
