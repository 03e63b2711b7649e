/*
 * Builds solids of known volume with the mesh builder and measures them by summing signed
 * tetrahedra, so one number catches missing faces, reversed winding and wrong size together.
 * Further tests look at normals recalculated on a finished mesh and at input that must throw.
 * EnclosedVolume reads the mesh data through its index list.
 */
#include "content/kit/mesh_builder.h"

#include <gtest/gtest.h>

using namespace content;
using namespace engine;

namespace {

/// Negative when the faces look inward, and wrong when some are missing, since the sum is taken from afar.
float EnclosedVolume(const MeshData& mesh) {
    const std::vector<uint32_t> indices = mesh.AllIndices();
    // Each corner is taken relative to a point away from the solids. A closed surface gives the
    // same sum from there as from anywhere; an open one does not.
    const auto corner = [&](size_t at) { return mesh.positions[indices[at]] - Vec3(7, 5, -9); };
    float volume = 0;
    // A triangle and the far point span a tetrahedron of signed volume a·(b×c)/6. Parts outside
    // the solid cancel between near and far faces.
    for (size_t i = 0; i < indices.size(); i += 3) volume += Dot(corner(i), Cross(corner(i + 1), corner(i + 2))) / 6;
    return volume;
}

TEST(MeshBuilder, SolidsAreClosedAndFaceOutward) {
    const Outline ell = {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};
    // The first point is repeated at the end, so the sweep must accept an outline that is already
    // closed.
    const Outline square = {{-0.5f, 0}, {-0.5f, 1}, {0.5f, 1}, {0.5f, 0}, {-0.5f, 0}};
    Path circuit;
    for (int i = 0; i < 60; ++i) circuit.push_back(Euler(0, i * 6.0f, 0) * Vec3(0, 0, 3));

    // Expected volumes come from geometry: the L outline has area 3, times depth 2 is 6; the torus
    // has ring radius 2 and tube radius 0.5, so 2π²·2·0.25 = π². The mirrored box is 1·2·1 = 2 and
    // its mirror image doubles that to 4, while the negative scale must not turn it inside out.
    const std::vector<std::tuple<std::string, MeshBuilder, float>> solids = {
        {"box", MeshBuilder().Box({1, 2, 3}, {1, 2, 3}), 6},
        {"box in cells", MeshBuilder().Cells(0.3f).Box({}, {1, 2, 3}), 6},
        {"bevelled box", MeshBuilder().BevelledBox({}, Vec3(2), 0.05f), 7.97f},
        {"beam", MeshBuilder().Beam({}, {0, 3, 0}, {1, 2}), 6},
        {"cylinder", MeshBuilder().Cylinder({}, {2, 0, 0}, 1, 48), 2 * kPi},
        {"cone", MeshBuilder().Cone({}, {0, -3, 0}, 1, 0, 48), kPi},
        {"sphere", MeshBuilder().Sphere({}, 1, 48), 4 * kPi / 3},
        {"torus", MeshBuilder().Torus({}, 2, 1, 48, 32), kPi * kPi},
        {"tube", MeshBuilder().Tube({{0, 0, 0}, {0, 1, 0}, {0, 2, 0}}, 1, 48), 2 * kPi},
        {"lathe", MeshBuilder().Lathe({{0, 0}, {1, 0}, {1, 1}, {0, 1}}, 48), kPi},
        {"concave prism", MeshBuilder().Extrude(ell, 2), 6},
        {"the same, listed backward", MeshBuilder().Extrude({ell.rbegin(), ell.rend()}, 2), 6},
        {"sweep", MeshBuilder().Sweep(square, circuit, true), 6 * kPi},
        {"scaled and mirrored", MeshBuilder().At({2, 0, 0}, {0, 30, 0}, {-1, 2, 1}).Box({}, Vec3(1)).MirrorX(), 4},
    };
    // The 1.5% allowance is for facets: a 48-sided disc has about 0.3% less area than the circle.
    for (const auto& [name, builder, volume] : solids)
        EXPECT_NEAR(EnclosedVolume(builder.Data()), volume, volume * 0.015f) << name;
}

TEST(MeshBuilder, CreasesStaySharpAndCurvesSmoothThroughADent) {
    const MeshPtr drum = MeshBuilder().Cylinder({}, {0, 1, 0}, 1, 24).Build();
    drum->RecalculateNormals();
    for (size_t i = 0; i < drum->VertexCount(); ++i) {
        const Vec3 normal = drum->Data().normals[i];
        const bool onLid = std::abs(normal.y) > 0.999f;
        // The axis is x = z = 0, so a position with y cleared points straight outward. With 24
        // sides a facet leans 7.5 degrees from its corners, within the limit of 8; a normal
        // blended with the lid's would lean far more.
        EXPECT_TRUE(onLid || Angle(normal, WithY(drum->Positions()[i], 0)) < 8);
    }
}

TEST(MeshBuilder, BrokenInputIsRefused) {
    EXPECT_THROW(MeshBuilder().Loft({Path(3), Path(4)}), std::invalid_argument);
    // Two positions allow indices 0 and 1, so index 2 points past the end.
    EXPECT_THROW(MakeMesh({.positions = Path(2), .subMeshes = {{0, 1, 2}}}), std::invalid_argument);
}

}  // namespace
