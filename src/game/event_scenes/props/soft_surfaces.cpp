/*
 * Reshapes meshes at run time in two ways. One recomputes the height of its vertices every frame
 * from a sine; the other shifts the vertices near a contact and leaves them shifted. In the
 * second, a dent starts a countdown in _speed, and OnFrame() goes on rebuilding the mesh until
 * that runs out.
 */
#include "game/event_scenes/props/soft_surfaces.h"

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/physics/contact.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene_object.h"

namespace game {

using namespace engine;

void MeshDeformation::OnStart() {
    _mesh = Object().Get<MeshRenderer>()->OwnMesh();
    _displacedVertices = _startVertices = _mesh->Positions();
}

void MeshDeformation::OnFrame() {
    if (!_mesh) return;
    for (size_t i = 0; i < _startVertices.size(); ++i) {
        const Vec3& start = _startVertices[i];
        // Computed from the start position, so that no error builds up from frame to frame.
        _displacedVertices[i].y = start.y + waveStrength * std::sin(start.x * waveFrequency + Clock::Time());
    }
    _mesh->SetPositions(_displacedVertices);
    _mesh->RecalculateNormals();
}

void Softbody::OnStart() {
    _mesh = Object().Get<MeshRenderer>()->OwnMesh();
    _startVertices = _vertices = _mesh->Positions();
}

void Softbody::OnFrame() {
    if (_speed <= 0) return;
    // From 1 at 3 per second, the wobble lasts about a third of a second.
    _speed -= 3 * Clock::Delta();
    Rebuild();
    // The springs ease only their own record of the dented points: the wall itself keeps its dents.
    const float easing = Clamp01(springStrength * (1 - damping) * Clock::Delta());
    for (auto& [index, position] : deformedPoints) position = Lerp(position, _startVertices[index], easing);
}

void Softbody::Yield(const Contact& contact) {
    if (!contact.otherBody) return;
    bool isDented = false;
    for (const ContactPoint& point : contact.points) {
        isDented |= Dent(point.point, Normalized(contact.impulse), Length(contact.impulse));
    }
    // One rebuild serves all points of the contact.
    if (isDented) Rebuild();
}

bool Softbody::Dent(Vec3 point, Vec3 push, float strength) {
    // With the defaults, a strength of 0.5 gives a radius of 0.7 and a push of 0.35, which is cut
    // to 0.2. From a strength of 0.8 up the radius stays at 1.
    const float radius = Clamp(CollisionRadius + strength, CollisionRadius, MaxCollisionRadius);
    Log::Info("{}", strength);
    Log::Info("{}", radius);
    const Vec3 shift = Object().VectorToLocal(push * std::min(radius * strength, maxDeformation));
    if (shift == Vec3{}) return false;
    bool isDented = false;
    for (size_t i = 0; i < _vertices.size(); ++i) {
        // The contact point and the radius are in world space, so the vertex is compared there,
        // whereas the shift is added in local space.
        if (Distance(Object().PointToWorld(_vertices[i]), point) > radius) continue;
        _vertices[i] += shift;
        deformedPoints[i] = _vertices[i];
        isDented = true;
    }
    if (isDented) _speed = 1;
    return isDented;
}

void Softbody::Rebuild() {
    _mesh->SetPositions(_vertices);
    _mesh->RecalculateNormals();
    // Comes last, so that the collider is given the mesh in its new shape.
    Object().Get<MeshCollider>()->SetMesh(_mesh);
}

}  // namespace game
