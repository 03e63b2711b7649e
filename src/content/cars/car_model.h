#pragma once

#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace content {

/// What a piece of the body is, which decides how it breaks, swings and lights up.
enum class CarRole {
    Body,    ///< The shell that stays: one piece, with the floor and whatever is bolted to it.
    Cabin,   ///< Seats and dashboard.
    Engine,  ///< The block under the bonnet: one piece. It smokes from the middle of its top.
    Bonnet,
    Boot,
    Door,
    FrontBumper,
    RearBumper,
    Glass,  ///< Hidden once it shatters; so are lamps, which therefore need a dark recess behind them.
    HeadLamp,
    BrakeLamp,
    ReverseLamp,
    LeftTurnLamp,
    RightTurnLamp,
};

/// One way in which a loose piece can hang.
struct CarHinge {
    engine::Vec3 anchor{};
    engine::Vec3 axis{0, 1, 0};
    /// Degrees. `AngleAxis(swing, axis)` about the anchor takes the piece from shut to wide open.
    float swing = 60;
};

/// A mesh that dents. Its vertices are in car space, about a hand apart.
struct CarPiece {
    std::string name;
    CarRole role = CarRole::Body;
    engine::MeshPtr mesh;
    /// One for each sub-mesh. A slot with `Shading::Paint` takes the car's colour and skin. A lamp has one slot, whose
    /// colour is that of its lens; the template makes the lit copy.
    std::vector<engine::MaterialPtr> materials;
    std::vector<CarHinge> hinges;  ///< A piece with any comes loose, on one of them picked at random, and tears off.
    std::string carrier;           ///< The name of an earlier piece that this one goes with: a window's door.
};

struct CarWheel {
    engine::Vec3 centre{};  ///< With the car at rest, so its height is the radius.
    float radius = 0.3f;
    float width = 0.2f;
    bool rear = false;
    engine::MeshPtr mesh;  ///< About its own centre, turning round x, its rim facing away from the car.
    std::vector<engine::MaterialPtr> materials;
};

struct CarSteeringWheel {
    engine::Vec3 centre{};
    float tilt = 20;       ///< Degrees about x.
    engine::MeshPtr mesh;  ///< About its own centre, turning round z.
    std::vector<engine::MaterialPtr> materials;
};

/// The shape of a car. Car space has +z ahead, and its origin on the ground midway between the axles.
struct CarModel {
    /// A hit costs the mean over the pieces, so all cars have the same 19. Lamps of one kind share a piece,
    /// except the two head lamps.
    std::vector<CarPiece> pieces;
    std::vector<CarWheel> wheels;  ///< Axle by axle from the front, left before right.
    CarSteeringWheel steeringWheel;
    /// The points of three convex hulls, 12 to 24 each: the front half and the rear half up to the waist (bumpers
    /// included, blunt at the ends, at least 0.2 m off the ground), and the cabin.
    std::vector<std::vector<engine::Vec3>> hulls;
    engine::Vec3 driverEye{};
    std::vector<engine::Vec3> exhausts;  ///< The mouths of the pipes, which blow backwards.
};

/// Builds a car from the "look" of its sheet.
CarModel BuildCarModel(const nlohmann::json& look);

}  // namespace content
