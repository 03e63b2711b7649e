/*
 * Turns car models into two interface sprites, an icon in the car's own materials and a flat white
 * side view. Both take a function rather than a model and call it only inside the callback they
 * give to the picture.
 */
#include "content/cars/car_pictures.h"

#include "engine/render/picture.h"

namespace content {
namespace {

using namespace engine;

PictureScene Stage(const CarModel& model) {
    PictureScene scene;
    scene.environment.sky.visible = false;
    scene.lens.fieldOfView = 22;
    for (const CarPiece& piece : model.pieces) scene.Add(piece.mesh, piece.materials);
    for (const CarWheel& wheel : model.wheels)
        scene.Add(wheel.mesh, wheel.materials, Compose(wheel.centre, kNoRotation));
    return scene;
}

}  // namespace

ui::SpritePtr CarIcon(std::function<const CarModel&()> model) {
    return ui::MakeSprite(MakePicture(384, 216, [model] {
        PictureScene scene = Stage(model());
        scene.Frame(48, 12, 384 / 216.f);
        return scene;
    }));
}

ui::SpritePtr CarSilhouette(std::function<const CarModel&()> model) {
    return ui::MakeSprite(MakePicture(160, 64, [model] {
        PictureScene scene = Stage(model());
        const MaterialPtr white = MakeMaterial({.shading = Shading::Unlit});
        for (PictureScene::Item& item : scene.items) {
            // Works on a copy of the data, as the mesh belongs to the model too. The vertex
            // colours go, so that only the white material colours the outline.
            MeshData plain = item.mesh->Data();
            plain.colors.clear();
            item.mesh = MakeMesh(std::move(plain));
            item.materials = {white};
        }
        scene.Frame(90, 0, 160 / 64.f);
        return scene;
    }));
}

}  // namespace content
