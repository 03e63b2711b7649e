#pragma once

#include <functional>

#include "engine/render/skinned_mesh.h"

namespace engine {

/// A skinned mesh and the motion that it repeats.
struct AnimatedModel {
    SkinnedMeshPtr skin;
    std::vector<MaterialPtr> materials;
    /// The bones, as `SkinnedMesh::Posed` takes them, at a point of the cycle from 0 to 1.
    std::function<std::vector<Mat4>(float)> pose;
    float cycleSeconds = 1;
    bool castShadows = true;
};

/// Many moving copies of one animated model. Its cycle is posed once, as a few meshes that all copies share, so those
/// in the same pose are instances of one draw.
class Crowd final : public Component {
public:
    static constexpr int kPoses = 16;

    /// A way that a copy goes by itself, in its own space.
    struct Path {
        Vec3 velocity;
        Vec3 angularVelocity;  ///< Radians a second.
    };

    // Set by the template.
    AnimatedModel model;

    /// A child of this object, at the start of its cycle. Destroy it to take it out.
    SceneObject& AddMember(Vec3 position, Vec3 scale, const Path& path);
    int MemberCount() const { return static_cast<int>(_members.size()); }
    /// As of the last frame.
    int PosesInUse() const { return _posesInUse; }

private:
    struct Member {
        Ref<MeshRenderer> renderer;
        Path path;
        float age = 0;
    };

    void OnCreate() override;
    void OnLateFrame() override;

    std::vector<MeshPtr> _poses;
    std::vector<Member> _members;
    int _posesInUse = 0;
};

}  // namespace engine
