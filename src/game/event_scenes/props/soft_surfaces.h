#pragma once

#include <map>
#include <vector>

#include "engine/render/mesh.h"
#include "engine/scene/component.h"

namespace game {

/// Sends waves along the x axis of its object's mesh.
class MeshDeformation : public engine::Component {
public:
    // Set by the template.
    float waveStrength = 0.5f;  ///< Height of a crest, in the mesh's units.
    float waveFrequency = 1;    ///< Radians for each unit along x.

private:
    void OnStart() override;
    void OnFrame() override;

    engine::MeshPtr _mesh;
    std::vector<engine::Vec3> _startVertices;
    std::vector<engine::Vec3> _displacedVertices;
};

/// A wall that keeps the dents of the bodies that run into it. Its object carries a mesh and a `MeshCollider`.
class Softbody : public engine::Component {
public:
    // Set by the template; all in metres.
    float springStrength = 0.5f;  ///< How fast a dented point is eased back toward where it started, per second.
    float damping = 0.1f;
    float CollisionRadius = 0.2f;
    float MaxCollisionRadius = 1;
    float maxDeformation = 0.2f;  ///< For each contact point and step.

private:
    void OnStart() override;
    void OnFrame() override;
    void OnContactBegin(const engine::Contact& contact) override { Yield(contact); }
    void OnContactStay(const engine::Contact& contact) override { Yield(contact); }
    void Yield(const engine::Contact& contact);
    /// False when no vertex was near enough.
    bool Dent(engine::Vec3 point, engine::Vec3 push, float strength);
    void Rebuild();

    engine::MeshPtr _mesh;
    std::vector<engine::Vec3> _startVertices;
    std::vector<engine::Vec3> _vertices;
    /// By vertex: where its spring has eased each dented vertex to since.
    std::map<size_t, engine::Vec3> deformedPoints;
    float _speed = 0;  ///< The wobble after a dent, from 1 down to 0.
};

/// A spring between two vertices of a soft body.
struct Spring {
    int Vertex1 = 0;
    int Vertex2 = 0;
    float RestLength = 0;
};

}  // namespace game
