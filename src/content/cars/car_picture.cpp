/*
 * Lays out a car model as a scene: body pieces as they stand, wheels and steering wheel moved to
 * their centres. With a skin, the painted slots get its texture and colour.
 */
#include "content/cars/car_picture.h"

using namespace engine;

namespace content {

PictureScene CarPicture(const CarModel& model, const CarSkin* skin) {
    PictureScene scene{
        .environment = {.sun = {.elevation = 52, .azimuth = 70}, .sky = {.visible = false}, .fog = {.enabled = false}},
        .lens = {.fieldOfView = 22, .nearClip = 1, .farClip = 100}};
    for (const CarPiece& piece : model.pieces) {
        std::vector<MaterialPtr> materials = piece.materials;
        for (MaterialPtr& material : materials) {
            if (!skin || material->shading != Shading::Paint) continue;
            // The model holds the same material by pointer, so the paint slot gets a fresh copy;
            // writing through the old pointer would repaint the model itself.
            material = MakeMaterial(*material);
            material->texture = skin->texture;
            material->color = skin->paint;
        }
        scene.Add(piece.mesh, std::move(materials));
    }
    for (const CarWheel& wheel : model.wheels)
        scene.Add(wheel.mesh, wheel.materials, Compose(wheel.centre, kNoRotation));
    const CarSteeringWheel& steering = model.steeringWheel;
    scene.Add(steering.mesh, steering.materials, Compose(steering.centre, Euler(steering.tilt, 0, 0)));
    return scene;
}

}  // namespace content
