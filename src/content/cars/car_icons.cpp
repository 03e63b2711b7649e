/*
 * Makes two sprites of a car, each from a function that builds and frames a picture scene. The
 * lambdas copy `model`, so they can run after the caller's own function object is gone.
 */
#include "content/cars/car_icons.h"

#include "content/cars/car_picture.h"

namespace content {
using namespace engine;

ui::SpritePtr CarIcon(std::function<const CarModel&()> model) {
    return ui::MakeSprite(MakePicture(384, 216, [model] {
        PictureScene scene = CarPicture(model());
        scene.Frame(40, 14, 384 / 216.f);
        return scene;
    }));
}

ui::SpritePtr CarSilhouette(std::function<const CarModel&()> model) {
    return ui::MakeSprite(MakePicture(160, 64, [model] {
        PictureScene scene = CarPicture(model());
        const MaterialPtr white = MakeMaterial({.shading = Shading::Unlit});
        for (PictureScene::Item& item : scene.items) {
            // Works on a copy, so the model's mesh keeps its vertex colours while the silhouette
            // loses them.
            MeshData plain = item.mesh->Data();
            plain.colors.clear();
            item.mesh = MakeMesh(std::move(plain));
            item.materials = {white};
        }
        // Matches the picture's shape: 2.5, where whole-number division would give 2.
        scene.Frame(90, 0, 160 / 64.f);
        return scene;
    }));
}

}  // namespace content
