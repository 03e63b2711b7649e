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
        _displacedVertices[i].y = start.y + waveStrength * std::sin(start.x * waveFrequency + Clock::Time());
    }
    _mesh->SetPositions(_displacedVertices);
    _mesh->RecalculateNormals();
}

void Softbody::OnStart() {
    _mesh = Object().Get<MeshRenderer>()->OwnMesh();
    _vertices = _mesh->Positions();
}

void Softbody::Yield(const Contact& contact) {
    if (!contact.otherBody) return;
    bool isDented = false;
    for (const ContactPoint& point : contact.points) {
        isDented |= Dent(point.point, Normalized(contact.impulse), Length(contact.impulse));
    }
    if (!isDented) return;
    _mesh->SetPositions(_vertices);
    _mesh->RecalculateNormals();
    Object().Get<MeshCollider>()->SetMesh(_mesh);
}

bool Softbody::Dent(Vec3 point, Vec3 push, float strength) {
    const float radius = Clamp(CollisionRadius + strength, CollisionRadius, MaxCollisionRadius);
    Log::Info("{}", strength);
    Log::Info("{}", radius);
    const Vec3 shift = Object().VectorToLocal(push * std::min(radius * strength, maxDeformation));
    bool isDented = false;
    for (Vec3& vertex : _vertices) {
        if (Distance(Object().PointToWorld(vertex), point) > radius) continue;
        vertex += shift;
        isDented = true;
    }
    return isDented && shift != Vec3{};
}

}  // namespace game
