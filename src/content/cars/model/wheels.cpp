/*
 * Builds a wheel's mesh from the measures and styles in a CarLook. WheelMesh has one Wheel add a
 * tyre, then the face that the rim kind calls for, and turns the result from facing up to facing
 * right. The methods append to one shared builder, and their lathe profiles are pairs of distance
 * from the axis and height.
 */
#include "content/cars/model/car_parts.h"

using namespace engine;
using namespace content::finish;

namespace content {

namespace {

constexpr int kSides = 16;
constexpr Color kRubber = Own(0x2a2b30);

/// A wheel lying on its back, so that its face looks up.
struct Wheel {
    // The order of these fields matters: radius is read from look and rim from radius, so each
    // must stay below what it is computed from.
    const CarLook& look;
    float radius = look.wheelRadius;
    float rim = radius * look.rimSize;
    float face = look.wheelWidth / 2;
    Color metal = look.rimColor.WithAlpha(0);
    MeshBuilder mesh;

    void AddTyre() {
        // With radius 0.35 and rim 0.21, the sidewall band ends at 0.21 + 0.14 * 0.45 = 0.273 for
        // a white wall and near 0.311 otherwise.
        const float shoulder = Lerp(rim, radius, look.whiteWalls ? 0.45f : 0.72f);
        const float tread = face * 0.68f;
        mesh.Tint(kRubber).Lathe({{0, -face}, {radius, -tread}, {radius, tread}, {shoulder, face}}, kSides, 50);
        // The band ends at {rim, face - 0.008f}, the very point where AddSpokes and AddDish begin.
        // Move one alone and a gap opens.
        mesh.Tint(look.whiteWalls ? kBone : kRubber.Shaded(1.35f))
            .Lathe({{shoulder, face}, {rim, face - 0.008f}}, kSides);
    }

    /// Calls `add` with the direction of each of `count` places round the hub, and the one square to it.
    void Around(int count, const std::function<void(Vec3 out, Vec3 along)>& add) const {
        for (int i = 0; i < count; ++i) {
            const Quat turn = Euler(0, 360.0f * static_cast<float>(i) / static_cast<float>(count), 0);
            add(turn * kForward, turn * kRight);
        }
    }

    void AddSpokes() {
        mesh.Tint(metal).Lathe({{rim, face - 0.008f}, {rim * 0.88f, face - 0.004f}}, kSides);
        mesh.Tint(kVoid).Lathe({{rim * 0.88f, face - 0.004f}, {0, face - 0.09f}}, kSides);
        // Up to four spokes get the full 0.13 of the rim; five get 0.62 / 5 = 0.124 and ten 0.062,
        // so that many spokes still leave gaps.
        const float half = rim * std::min(0.13f, 0.62f / static_cast<float>(look.spokes));
        mesh.Tint(metal);
        Around(look.spokes, [&](Vec3 out, Vec3 along) {
            const Vec3 root = kUp * (face - 0.02f);
            const Vec3 tip = out * (rim * 0.9f) + kUp * (face - 0.002f);
            // Both sides drop 0.012 below the line from root to tip, which makes that line a ridge
            // shared by the two quads.
            const Vec3 side = along * half - kUp * 0.012f;
            const Vec3 other = -along * half - kUp * 0.012f;
            mesh.Quad(root + other * 1.3f, tip + other * 0.8f, tip, root)
                .Quad(root, tip, tip + side * 0.8f, root + side * 1.3f);
        });
        mesh.Tint(metal.Shaded(0.7f)).Lathe({{rim * 0.24f, face - 0.014f}, {0, face}}, 8);
    }

    void AddDish(float depth) {
        mesh.Tint(metal).Lathe({{rim, face - 0.008f}, {rim * 0.82f, face - depth}, {0, face - depth}}, kSides, 25);
        mesh.Tint(kVoid);
        Around(look.spokes, [&](Vec3 out, Vec3 along) {
            // The holes are dark quads laid 0.004 above the plate, not openings, and they narrow
            // toward the hub.
            const Vec3 hole = out * (rim * 0.63f) + kUp * (face - depth + 0.004f);
            const Vec3 a = out * (rim * 0.11f);
            const Vec3 b = along * (rim * 0.11f);
            mesh.Quad(hole - a - b * 0.7f, hole + a - b, hole + a + b, hole - a + b * 0.7f);
        });
        // With no spokes Around draws nothing, so a plain ring takes the place of the holes.
        if (look.spokes == 0) mesh.Tint(kIron).Ring(kUp * (face - depth + 0.004f), rim * 0.66f, rim * 0.78f, kSides);
        const Color cap = look.rims == RimKind::OffRoad ? kIron : kChrome;
        mesh.Tint(cap).Lathe({{rim * 0.4f, face - depth}, {rim * 0.28f, face + 0.008f}, {0, face + 0.015f}}, 8, 50);
    }

    void AddLugs() {
        mesh.Tint(kRubber.Shaded(0.62f));
        // Eight lugs, 45 degrees apart: one quad lies on the sidewall and the next folds over the
        // shoulder toward the tread.
        Around(kSides / 2, [&](Vec3 out, Vec3 along) {
            const Vec3 side = along * (radius * 0.15f);
            const Vec3 low = out * Lerp(rim, radius, 0.55f) + kUp * (face + 0.008f);
            const Vec3 edge = out * (radius * 0.95f) + kUp * (face + 0.004f);
            const Vec3 crown = out * (radius + 0.004f) + kUp * (face * 0.5f);
            mesh.Quad(low - side * 0.7f, edge - side, edge + side, low + side * 0.7f)
                .Quad(edge - side, crown - side, crown + side, edge + side);
        });
    }
};

}  // namespace

MeshData WheelMesh(const CarLook& look) {
    Wheel wheel{look};
    wheel.AddTyre();
    if (look.rims == RimKind::Spokes) wheel.AddSpokes();
    if (look.rims == RimKind::Steel) wheel.AddDish(0.03f);
    if (look.rims == RimKind::Disc) wheel.AddDish(0.002f);
    if (look.rims == RimKind::OffRoad) {
        wheel.AddDish(0.06f);
        wheel.AddLugs();
    }
    return MeshBuilder().Placed(Compose({}, FromToRotation(kUp, kRight))).Add(wheel.mesh.Data()).Data();
}

}  // namespace content
