/*
 * Gathers meshes into a small scene, aims a camera at them and draws them through the shared world
 * painter into a bitmap. Items are added first, then Frame may place the eye from their vertices,
 * and RenderPicture draws the result oversized and halves it. MakePicture puts all of that off
 * until the texture's pixels are wanted.
 */
#include "engine/render/picture.h"

#include "engine/render/gl/render_target.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/passes/world_painter.h"
#include "engine/render/terrain.h"

namespace engine {

namespace {

/// Pictures are drawn this many times as wide and high, and then halved.
constexpr int kOversize = 2;

Bounds BoundsOf(const PictureScene::Item& item) { return item.mesh->LocalBounds().Transformed(item.toWorld); }

/// Shadows cover all that casts one, or as much of it as lies round the target.
SunView SunOver(const PictureScene& scene, int mapSize) {
    // Starting from the target keeps the bounds from being empty when nothing casts.
    Bounds casters{scene.target, scene.target};
    for (const PictureScene::Item& item : scene.items) {
        if (item.castShadows) casters.Include(BoundsOf(item));
    }
    // Half the diagonal would just enclose the casters; 0.65 leaves a margin and 0.1 keeps the
    // radius above zero. Casters of 4 by 2 by 4 have a diagonal of 6 and get a radius of 4.
    const float whole = Length(casters.Size()) * 0.65f + 0.1f;
    const float near = Distance(scene.eye, scene.target) * 1.5f;
    return {whole < near ? casters.Center() : scene.target, std::min(whole, near), scene.environment.sun.Direction(),
            mapSize};
}

/// What is blended onto a clear background comes out multiplied by its alpha.
void Unpremultiply(Bitmap& pixels) {
    const std::span<uint8_t> bytes = pixels.Bytes();
    for (size_t i = 0; i < bytes.size(); i += 4) {
        const int alpha = bytes[i + 3];
        // Alpha 0 would divide by zero and 255 needs no change. In between, 64 at alpha 128
        // becomes 127.
        for (size_t channel = i; channel < i + 3 && alpha > 0 && alpha < 255; ++channel)
            bytes[channel] = static_cast<uint8_t>(std::min(bytes[channel] * 255 / alpha, 255));
    }
}

}  // namespace

void PictureScene::Add(MeshPtr mesh, std::vector<MaterialPtr> materials, const Mat4& toWorld) {
    if (mesh) items.push_back({std::move(mesh), std::move(materials), toWorld});
}

void PictureScene::Add(SceneObject& root) {
    const Mat4& toWorld = root.WorldMatrix();
    for (const Ref<MeshRenderer>& renderer : root.GetAll<MeshRenderer>()) {
        if (renderer->IsEnabled() && renderer->mesh)
            items.push_back({renderer->mesh, renderer->materials, toWorld, renderer->overrides, renderer->castShadows});
    }
    if (const Ref<Terrain> terrain = root.Get<Terrain>()) {
        for (const Terrain::Chunk& chunk : terrain->Chunks())
            items.push_back(
                {.mesh = chunk.meshes[0], .materials = {terrain->material}, .toWorld = toWorld, .castShadows = false});
    }
    for (int i = 0; i < root.ChildCount(); ++i) {
        // An inactive child is left out with everything below it. The object first passed in is
        // not tested itself.
        if (root.Child(i).IsActive()) Add(root.Child(i));
    }
}

void PictureScene::Frame(float yaw, float pitch, float aspect) {
    // Yaw 0 must look towards -z to see the +z faces, hence the half turn.
    const Quat rotation = Euler(pitch, yaw + 180, 0);
    // The lens must be set before framing, as its field of view is read here. The factor leaves a
    // margin of six per cent.
    const Vec2 slope = Vec2(aspect, 1) * std::tan(lens.fieldOfView * kDegToRad / 2) * 0.94f;

    // In the eye's axes, each side of the view is pushed in until it touches a vertex. The eye goes where opposite
    // sides then meet, for the pair that needs more room.
    Vec2 high(-INFINITY), low(INFINITY);
    Bounds all;
    for (const Item& item : items) {
        const Mat4 toEyeAxes = ViewFrom({}, rotation) * item.toWorld;
        for (const Vec3& position : item.mesh->Positions()) {
            const Vec3 point(toEyeAxes * Vec4(position, 1));
            high = glm::max(high, Vec2(point) - slope * point.z);
            low = glm::min(low, Vec2(point) + slope * point.z);
            all.Include(point);
        }
    }
    // With no vertices the limits are still infinite, so the eye and target stay as they were.
    if (all.IsEmpty()) return;
    const Vec2 middle = (high + low) / 2.0f;
    // Forward is +z here, so the smaller depth is farther back. For a cube from -1 to 1 and a
    // slope of 0.5, high is 1.5 and low is -1.5, which puts the eye at -3: the near face is 2
    // away, where the view is 1 high to each side.
    const Vec2 depth = (low - high) / (2.0f * slope);
    eye = rotation * Vec3(middle, std::min(depth.x, depth.y));
    target = rotation * Vec3(middle, all.Center().z);
}

Bitmap RenderPicture(const PictureScene& scene, int width, int height) {
    View view(scene.eye, LookRotation(scene.target - scene.eye), scene.lens,
              glm::max(IVec2(width, height), 1) * kOversize, scene.environment,
              Quality::SettingsOf(Quality::kLevelCount - 1));
    view.quality.shadowMapSize = 1024;
    // Replaces the box that the View fitted to its camera's reach. The map size is set first
    // because the texel size follows from it.
    view.sun = SunOver(scene, view.quality.shadowMapSize);
    Scenery scenery;
    for (const PictureScene::Item& item : scene.items)
        scenery.items.push_back(
            {item.mesh.get(), item.materials, item.toWorld, BoundsOf(item), item.overrides, item.castShadows});

    // Fetched before the target is made, since this is what ensures a graphics context.
    WorldPainter& painter = SharedPainter();
    // Pictures come in runs of one size.
    static std::optional<gl::RenderTarget> target;
    if (!target || target->Size() != view.size) target.emplace(view.size);
    painter.Draw(view, scenery, target->Name(), scene.environment.sky.visible ? view.Haze() : kClear,
                 WorldPainter::Effects::LeftOut);
    Bitmap pixels = target->Read();
    Unpremultiply(pixels);
    return pixels.Halved();
}

TexturePtr MakePicture(int width, int height, std::function<PictureScene()> compose) {
    auto paint = [=, compose = std::move(compose)] { return RenderPicture(compose(), width, height); };
    return std::make_shared<Texture>(width, height, std::move(paint), TextureSettings{.mipmaps = true});
}

}  // namespace engine
