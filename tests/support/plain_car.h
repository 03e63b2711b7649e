/*
 * Builds simple physics scenery and a bare four-wheeled car for tests that need no game content.
 * Everything is created in the engine's world, and the functions return references or pointers to
 * it. Heights are arranged so that 0 is the ground: floors have their tops there, and a resting
 * car its origin.
 */
#pragma once

#include <array>

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/wheel_collider.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"

namespace test {

inline engine::SceneObject& AddBlock(engine::Vec3 center, engine::Vec3 size,
                                     engine::Quat rotation = engine::kNoRotation) {
    engine::SceneObject& block = engine::World::Create("Block", center, rotation);
    block.Add<engine::BoxCollider>(size);
    return block;
}

/// Its top is at height 0.
inline engine::SceneObject& AddGround(float side = 1000) { return AddBlock({0, -1, 0}, {side, 2, side}); }

/// Kinematic cubes round the origin, their tops at height 0.
inline std::vector<engine::SceneObject*> AddCubeFloor(int count, float side, float crack = 0) {
    std::vector<engine::SceneObject*> cubes;
    const auto place = [&](int index) {
        // Centres the row on the origin: with 4 cubes of side 2, the indices 0 to 3 give -3, -1, 1
        // and 3.
        return (static_cast<float>(index) - static_cast<float>(count - 1) / 2) * side;
    };
    for (int i = 0; i < count * count; ++i) {
        // The crack narrows each cube but not the spacing, so gaps of that width open between
        // neighbours. Sinking the centre by half a side puts the top at 0.
        cubes.push_back(&AddBlock({place(i % count), -side / 2, place(i / count)}, {side - crack, side, side - crack}));
        cubes.back()->Add<engine::RigidBody>().SetKinematic(true);
    }
    return cubes;
}

/// A hull on four wheels, with nothing of the game on it. At rest its origin is on the ground.
struct PlainCar {
    static constexpr float kMass = 1200;

    // Must stay declared before the body, which is initialised from it.
    engine::SceneObject& object;
    engine::RigidBody& body;
    std::array<engine::WheelCollider*, 4> wheels{};  ///< The front two first.

    explicit PlainCar(engine::Vec3 position = {}, engine::Quat rotation = engine::kNoRotation, float speed = 0)
        : object(engine::World::Create("Car", position, rotation)), body(object.Add<engine::RigidBody>()) {
        using engine::Vec3;
        // The speed follows the car's own heading, so a rotated car starts off forwards.
        body.SetMass(kMass).SetCenterOfMass({0, 0.5f, 0}).SetVelocity(object.Forward() * speed);
        std::vector<Vec3> hull;
        for (const float x : {-1.f, 1.f}) {
            for (const float z : {-1.f, 1.f}) {
                // Three points per corner, 12 in all: the underside at 0.25, the waist at 0.85,
                // and a roof at 1.4 that is narrower and shorter.
                hull.insert(hull.end(),
                            {{0.9f * x, 0.25f, 2.2f * z}, {0.9f * x, 0.85f, 2.2f * z}, {0.7f * x, 1.4f, z}});
            }
        }
        object.Add<engine::MeshCollider>().SetTriangles(hull);
        for (size_t i = 0; i < wheels.size(); ++i) {
            // Odd wheels sit at x 0.8 and even ones at -0.8; the first two are in front, which
            // Drive relies on for steering.
            const Vec3 mount{i % 2 ? 0.8f : -0.8f, 0.5f, i < 2 ? 1.35f : -1.35f};
            wheels[i] = &object.AddChild("Wheel", mount).Add<engine::WheelCollider>();
            // The wheels start at the car's speed, so they need not be spun up by the ground
            // first.
            wheels[i]->SetRollingSpeed(speed);
        }
    }

    /// `torque` is shared by all four wheels.
    void Drive(float torque, float steerAngle = 0, float brakeTorque = 0) const {
        for (size_t i = 0; i < wheels.size(); ++i) {
            // A torque of 400 gives each wheel 100, while the brake torque goes to every wheel in
            // full.
            wheels[i]->motorTorque = torque / 4;
            wheels[i]->brakeTorque = brakeTorque;
            wheels[i]->steerAngle = i < 2 ? steerAngle : 0;
        }
    }

    // Never negative, even in reverse, and falling counts too.
    float Speed() const { return engine::Length(body.Velocity()); }
};

}  // namespace test
