#pragma once

#include "engine/navigation/nav_mesh.h"
#include "engine/scene/component.h"

namespace game {

/// The part of a level in which pilots roam. There is one to a scene.
class NavMeshFieldSizeBase : public engine::Component {
public:
    static inline engine::Ref<NavMeshFieldSizeBase> instance;

    /// Pilots that come within 10 m of these make for the centre.
    float xMin = 0;
    float xMax = 0;
    float zMin = 0;
    float zMax = 0;

    virtual engine::Vec3 GetRandomPosInMeshBuilder() const { return {}; }
    virtual engine::Vec3 GetRandomPosInMeshBuilder(engine::Vec3 /*agentPosition*/) const { return {}; }
    virtual engine::Vec3 GetRandomPosInCenter() const { return {}; }
    virtual engine::Vec3 GetRandomPosInCenter(engine::Vec3 /*agentPosition*/) const { return {}; }

private:
    void OnCreate() override { instance = this; }
};

/// The box of a nav-mesh builder, which shrinks with each ring of cubes that falls.
class NavMeshFieldSizeController : public NavMeshFieldSizeBase {
public:
    // Set by the template.
    engine::Ref<engine::NavMeshBuilder> _localNavMeshBuilder;
    float _walkRadius = 5;

    bool IsInField(engine::Vec3 position) const;
    engine::Vec3 GetRandomPosInMeshBuilder() const override;
    engine::Vec3 GetRandomPosInMeshBuilder(engine::Vec3 agentPosition) const override;
    engine::Vec3 GetRandomPosInCenter() const override;
    engine::Vec3 GetRandomPosInCenter(engine::Vec3) const override { return GetRandomPosInCenter(); }

private:
    void OnEnable() override;
    void OnStart() override { UpdateBounds(); }
    void Shrink(int ring);
    void OpenUp();
    void UpdateBounds();
    /// At height 0, at most this far from the centre each way; the centre itself when that falls outside the field.
    engine::Vec3 RandomPointWithin(float reachX, float reachZ) const;
};

/// A field without bounds: its pilots always count as at the edge, so they wander unless their goal is a fixed one.
class NavMeshFildSizeNonChangable : public NavMeshFieldSizeBase {
public:
    // Set by the template.
    float _walkRadius = 5;

    using NavMeshFieldSizeBase::GetRandomPosInCenter;
    using NavMeshFieldSizeBase::GetRandomPosInMeshBuilder;
    engine::Vec3 GetRandomPosInMeshBuilder(engine::Vec3 agentPosition) const override;
    engine::Vec3 GetRandomPosInCenter(engine::Vec3 agentPosition) const override {
        return GetRandomPosInMeshBuilder(agentPosition);
    }
};

}  // namespace game
