#pragma once

#include <functional>

#include "content/cars/model/car_shape.h"
#include "content/kit/mesh_builder.h"

namespace content {

/// Vertex colours. An alpha of 1 takes the car's paint; everything else keeps its own colour.
namespace finish {
constexpr engine::Color Own(uint32_t rgb) { return engine::Color::Hex(rgb, 0); }

inline constexpr engine::Color kPaint{1, 1, 1, 1};
inline constexpr engine::Color kDarkPaint{0.72f, 0.72f, 0.72f, 1};
inline constexpr engine::Color kSeam{0.3f, 0.3f, 0.3f, 1};
inline constexpr engine::Color kVoid = Own(0x0d0e10);
inline constexpr engine::Color kPlastic = Own(0x2e3036);
inline constexpr engine::Color kLining = Own(0x3d3f45);
inline constexpr engine::Color kIron = Own(0x5c6068);
inline constexpr engine::Color kSteel = Own(0x8b929d);
inline constexpr engine::Color kChrome = Own(0xc3cedb);
inline constexpr engine::Color kRust = Own(0x8a4a28);
inline constexpr engine::Color kBone = Own(0xefe8d4);
inline constexpr engine::Color kGold = Own(0xe3b13c);
inline constexpr engine::Color kAmber = Own(0xffa11f);
inline constexpr engine::Color kRed = Own(0xc8281e);

engine::Color Of(CarTrim trim);
}  // namespace finish

/// The makings of one piece of a car.
struct CarPart {
    using Surface = std::function<engine::Vec3(float u, float v)>;

    MeshBuilder half;   ///< What stands on the right and is mirrored to the left.
    MeshBuilder whole;  ///< What there is only one of.

    /// Adds a surface to the half, cut into cells. It faces the way of cross(along u, along v).
    void Patch(const Surface& surface, const Cuts& us, const Cuts& vs, const engine::Color& color);
    /// Adds the back of such a surface, shifted by `offset` and cut half as often: what shows when it is torn off.
    void Line(const Surface& surface, const Cuts& us, const Cuts& vs, const engine::Vec3& offset,
              const engine::Color& color = finish::kLining);
};

enum class Sides { Both, Right, Left };

/// Joins what meets at less than `crease` degrees and is of one colour, so that it stays smooth when its normals are
/// worked out anew after a dent.
engine::MeshData Weld(const CarPart& part, Sides sides, float crease);

/// A car in the making. Doors, their windows, head lamps and turn lamps are made once, for the right side.
struct CarParts {
    CarPart body, cabin, engine, bonnet, boot, door, frontBumper, rearBumper;
    CarPart windscreen, doorGlass, rearGlass;
    CarPart headLamp, brakeLamps, reverseLamps, turnLamps;
    std::vector<engine::Vec3> exhausts;
};

// The steps of making a car, each in the file of its name.
void AddBodywork(const CarShape& shape, CarParts& parts);
void AddGlasshouse(const CarShape& shape, CarParts& parts);
void AddFascias(const CarShape& shape, CarParts& parts);
void AddInsides(const CarShape& shape, CarParts& parts);
/// Throws std::runtime_error for an extra that does not exist.
void AddExtras(const CarShape& shape, CarParts& parts);

/// A right-hand wheel about its own centre.
engine::MeshData WheelMesh(const CarLook& look);
engine::MeshData SteeringWheelMesh();
engine::Vec3 DriverEye(const CarShape& shape);
engine::Vec3 SteeringWheelCentre(const CarShape& shape);

}  // namespace content
