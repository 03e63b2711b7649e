#pragma once

#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "game/vehicle/vehicle_layers.h"
#include "tests/engine/physics/physics_fixture.h"

namespace test {

/// An empty world with physics and visibility, for trying a level's components.
class StageFixture : public PhysicsFixture {
protected:
    StageFixture() { engine::Renderer::Install(); }

    static engine::SceneObject& AddZone(engine::Vec3 center, engine::Vec3 size = engine::Vec3(4)) {
        engine::SceneObject& zone = AddBlock(center, size);
        zone.Get<engine::Collider>()->SetTrigger(true);
        return zone;
    }

    static engine::SceneObject& AddPanel(bool isShown) {
        engine::SceneObject& panel = engine::World::Create("Panel");
        panel.SetActive(isShown);
        return panel;
    }

    static engine::SceneObject& AddCamera(engine::Vec3 position) {
        return engine::World::Create("Camera", position).Add<engine::Camera>().Object();
    }

    /// What props take for a car. Like a real one it has more than one collider; unlike one it floats.
    static engine::RigidBody& AddCar(engine::Vec3 position = {0, 0, -50}, engine::Vec3 velocity = {}) {
        engine::RigidBody& car = AddCrate(position, engine::Vec3(1), 1000).SetUsesGravity(false);
        car.SetVelocity(velocity);
        engine::SceneObject& part = car.Object().AddChild("Part", {0, 0.2f, 0});
        part.Add<engine::BoxCollider>();
        for (engine::SceneObject* object : {&car.Object(), &part}) object->SetTag(std::string(game::kCarTag));
        car.Object().SetLayerRecursively(game::kVehicleLayer);
        return car;
    }

    static void Visit(engine::RigidBody& car, engine::Vec3 place) {
        car.SetPosition(place);
        RunFrames(4);
    }
};

}  // namespace test
