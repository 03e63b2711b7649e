/*
 * Poses the skin 16 times at creation, then animates each member by switching its renderer among
 * those shared meshes. The model must be set before creation, since later changes to its skin or
 * pose are not baked.
 */
#include "engine/render/crowd.h"

#include <bitset>

#include "engine/core/clock.h"

namespace engine {

void Crowd::OnCreate() {
    for (int i = 0; i < kPoses; ++i) {
        _poses.push_back(MakeMesh(model.skin->Posed(model.pose(static_cast<float>(i) / kPoses))));
    }
}

SceneObject& Crowd::AddMember(Vec3 position, Vec3 scale, const Path& path) {
    SceneObject& object = Object().AddChild("Member", position);
    object.SetLocalScale(scale);
    MeshRenderer& renderer = AddMesh(object, _poses.at(0), model.materials);
    renderer.castShadows = model.castShadows;
    _members.push_back({renderer, path});
    return object;
}

void Crowd::OnLateFrame() {
    // Destroyed members must go first, as the loop below uses each renderer unchecked.
    std::erase_if(_members, [](const Member& member) { return !member.renderer; });
    std::bitset<kPoses> used;
    for (auto& [renderer, path, age] : _members) {
        SceneObject& object = renderer->Object();
        object.Move(object.DirectionToWorld(path.velocity) * Clock::Delta());
        object.Rotate(glm::degrees(path.angularVelocity) * Clock::Delta());
        age += Clock::Delta();
        // With a 2 s cycle, an age of 2.5 gives 20, which wraps to pose 4.
        const int pose = FloorToInt(age / model.cycleSeconds * kPoses) % kPoses;
        renderer->mesh = _poses[pose];
        used.set(pose);
    }
    _posesInUse = static_cast<int>(used.count());
}

}  // namespace engine
