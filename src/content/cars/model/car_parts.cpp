/*
 * Gathers coloured surfaces into the pieces of a car and welds each piece into one mesh. Patch and
 * Line sample a surface into the right half only; Weld adds the mirrored copy where it is wanted,
 * then rebuilds the vertices colour by colour. It sorts triangles by their vertex colours, so
 * whatever is put into a part needs one for each vertex.
 */
#include "content/cars/model/car_parts.h"

#include <map>
#include <unordered_map>

using namespace engine;

namespace content {

namespace {

// The last cut is kept whatever the count, so the edge stays in place: 0 1 2 3 becomes 0 2 3.
// `cuts` must not be empty.
Cuts EveryOther(const Cuts& cuts) {
    Cuts fewer;
    for (size_t i = 0; i + 1 < cuts.size(); i += 2) fewer.push_back(cuts[i]);
    fewer.push_back(cuts.back());
    return fewer;
}

/// The triangles of one colour, with one vertex for each millimetre cube that they use.
struct Shell {
    Color color;
    MeshData mesh{.subMeshes = {{}}};
    std::unordered_map<int64_t, uint32_t> vertexAt;

    void AddCorner(const Vec3& position) {
        const glm::i64vec3 cube = glm::round(position * 1000.0f);
        // Packs the cube into one key, which is unique while y and z stay within 32 m of the
        // origin. The first corner in a cube sets the position for all later ones.
        const auto [vertex, isNew] =
            vertexAt.try_emplace((cube.x * 65536 + cube.y) * 65536 + cube.z, mesh.positions.size());
        if (isNew) mesh.positions.push_back(position);
        mesh.subMeshes[0].push_back(vertex->second);
    }
};

}  // namespace

Color finish::Of(CarTrim trim) { return trim == CarTrim::Paint ? kPaint : trim == CarTrim::Black ? kPlastic : kChrome; }

void CarPart::Patch(const Surface& surface, const Cuts& us, const Cuts& vs, const Color& color) {
    std::vector<Path> rows;
    for (const float v : vs) {
        Path& row = rows.emplace_back();
        for (const float u : us) row.push_back(surface(u, v));
    }
    MeshData patch = Skin(rows, false, false);
    patch.colors.assign(patch.positions.size(), color);
    half.At({}).Add(patch);
}

void CarPart::Line(const Surface& surface, const Cuts& us, const Cuts& vs, const Vec3& offset, const Color& color) {
    // Swapping u and v turns the cross product round, which makes the copy face backwards.
    Patch([&](float v, float u) { return surface(u, v) + offset; }, EveryOther(vs), EveryOther(us), color);
}

MeshData Weld(const CarPart& part, Sides sides, float crease) {
    MeshData loose = part.whole.Data();
    if (sides != Sides::Left) loose.Append(part.half.Data());
    if (sides != Sides::Right) loose.Append(part.half.Data(), Compose({}, kNoRotation, {-1, 1, 1}));

    std::map<uint32_t, Shell> shells;
    for (const uint32_t index : loose.AllIndices()) {
        Shell& shell = shells[loose.colors[index].Packed()];
        shell.color = loose.colors[index];
        shell.AddCorner(loose.positions[index]);
    }
    MeshData welded;
    for (const auto& [packed, shell] : shells) {
        MeshData creased = Creased(shell.mesh, crease, Mat4(0));
        // Coloured only now, because creasing may change the number of vertices.
        creased.colors.assign(creased.positions.size(), shell.color);
        welded.Append(creased);
    }
    welded.RecalculateNormals();
    return welded;
}

}  // namespace content
