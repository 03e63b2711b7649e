#pragma once

#include <functional>
#include <vector>

#include "engine/render/camera.h"
#include "engine/render/environment.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/texture.h"

namespace engine {

/// A still life to be photographed, apart from the running scene: a car for its icon, a level for its card.
struct PictureScene {
    struct Item {
        MeshPtr mesh;
        std::vector<MaterialPtr> materials;
        Mat4 toWorld{1};
        MaterialOverrides overrides;
        bool castShadows = true;
    };

    std::vector<Item> items;
    Environment environment;  ///< Without a visible sky the background is clear.
    Lens lens;
    Vec3 eye{0, 2, -6};
    Vec3 target{0, 0, 0};

    void Add(MeshPtr mesh, std::vector<MaterialPtr> materials, const Mat4& toWorld = Mat4(1));
    /// Adds the meshes on and below `root` that are switched on. The tree need not be awake.
    void Add(SceneObject& root);
    /// Aims at the middle of the items from that side (degrees; yaw 0 sees their +z face), so that they fill the view.
    void Frame(float yaw, float pitch, float aspect);
};

/// Draws `scene` now, with smooth edges and shadows at any quality level.
Bitmap RenderPicture(const PictureScene& scene, int width, int height);

/// A texture that calls `compose` and draws the result when it is first shown. Until then it costs nothing.
TexturePtr MakePicture(int width, int height, std::function<PictureScene()> compose);

}  // namespace engine
