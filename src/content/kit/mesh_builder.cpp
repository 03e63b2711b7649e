/*
 * Collects simple shapes into one mesh. Tint, Slot, At, Placed and Cells set a state that holds
 * for the shapes added after them, until it is set again. Most shapes are reduced to rings of
 * points, placed in space by Across or Turned, which Loft skins. AddShape then creases the result
 * and works out its texture placement, and AddFinished colours it and appends it to _data. MirrorX
 * and Shade work on what has been collected so far, so their place in the chain matters.
 */
#include "content/kit/mesh_builder.h"

#include <algorithm>

#include "engine/render/noise.h"

using namespace engine;

namespace content {

namespace {

constexpr float kTurn = 2 * kPi;
constexpr float kRounded = 62;  ///< A crease angle at which even six sides look round.

/// Two axes square to `along`, the second as nearly upward as can be.
struct Across {
    Vec3 right;
    Vec3 up;

    // `along` must not be zero. Within about 2.6 degrees of nearlyUp the cross product would all
    // but vanish, so -z steps in: for `along` = +y, right is +x and up is -z. For +z, right and up
    // are simply +x and +y.
    explicit Across(const Vec3& along, const Vec3& nearlyUp = {0, 1, 0}) {
        const Vec3 forward = glm::normalize(along);
        right = glm::normalize(
            glm::cross(std::abs(glm::dot(forward, nearlyUp)) > 0.999f ? Vec3(0, 0, -1) : nearlyUp, forward));
        up = glm::cross(forward, right);
    }

    Path Place(const Outline& outline, const Vec3& centre) const {
        Path points;
        for (const Vec2& point : outline) points.push_back(centre + right * point.x + up * point.y);
        return points;
    }
};

// The half step puts a flat side, not a corner, across the +x axis. Four sides have their corners
// at 45, 135, 225 and 315 degrees. The radius reaches to the corners.
Outline Circle(float radius, int sides) {
    Outline circle;
    for (int i = 0; i < sides; ++i) {
        const float angle = kTurn * (static_cast<float>(i) + 0.5f) / static_cast<float>(sides);
        circle.push_back(radius * Vec2(std::cos(angle), std::sin(angle)));
    }
    return circle;
}

// Runs from the bottom pole to the top. The sine of a rounded pi is not quite zero, so the last x
// is set to 0 to close the top in a single point.
Outline HalfCircle(float radius, int steps) {
    Outline profile;
    for (int i = 0; i <= steps; ++i) {
        const float angle = kTurn / 2 * static_cast<float>(i) / static_cast<float>(steps);
        profile.emplace_back(i == steps ? 0 : radius * std::sin(angle), -radius * std::cos(angle));
    }
    return profile;
}

// Reads x of the profile as a radius and y as a height. An x of 0 gives a ring whose points all
// coincide, which is how poles close.
std::vector<Path> Turned(const Outline& profile, const Vec3& centre, int sides) {
    const Across level({0, 1, 0});
    std::vector<Path> rings;
    for (const Vec2& point : profile)
        rings.push_back(level.Place(Circle(point.x, sides), centre + Vec3(0, point.y, 0)));
    return rings;
}

// Adds unit vectors, so a long segment weighs no more than a short one: a bend from +x to +z gives
// (1, 0, 1), halfway between. At an open end the missing neighbour is the point itself, and only
// the other segment should count. The sum is not of unit length; Across normalizes it.
Vec3 Tangent(const Path& path, size_t at, bool loop) {
    const size_t count = path.size();
    const Vec3& before = path[at > 0 ? at - 1 : loop ? count - 1 : 0];
    const Vec3& after = path[at + 1 < count ? at + 1 : loop ? 0 : at];
    return Normalized(path[at] - before) + Normalized(after - path[at]);
}

}  // namespace

MeshBuilder& MeshBuilder::Tint(const Color& color) {
    _color = color;
    return *this;
}

MeshBuilder& MeshBuilder::Slot(size_t slot) {
    _slot = slot;
    return *this;
}

MeshBuilder& MeshBuilder::At(const Vec3& position, const Vec3& eulerDegrees, const Vec3& scale) {
    return Placed(Compose(position, Euler(eulerDegrees), scale));
}

// Replaces the last placement rather than adding to it.
MeshBuilder& MeshBuilder::Placed(const Mat4& matrix) {
    _placement = matrix;
    return *this;
}

MeshBuilder& MeshBuilder::Cells(float metres) {
    _cell = metres;
    return *this;
}

MeshBuilder& MeshBuilder::Triangle(const Vec3& a, const Vec3& b, const Vec3& c) {
    MeshData shape;
    shape.positions = {a, b, c};
    shape.subMeshes = {{0, 1, 2}};
    return AddShape(shape, 0);
}

// The front is where the cross product of a-b and a-d points. With cells of 2 m, a quad of 5 by 3
// m gets 3 columns and 2 rows. Opposite edges share their count even if their lengths differ, so
// the grid stays regular.
MeshBuilder& MeshBuilder::Quad(const Vec3& a, const Vec3& b, const Vec3& c, const Vec3& d) {
    const int columns = CellsAlong(glm::distance(a, b));
    const int rows = CellsAlong(glm::distance(a, d));
    std::vector<Path> grid(rows + 1);
    for (int row = 0; row <= rows; ++row) {
        const float down = static_cast<float>(row) / static_cast<float>(rows);
        for (int column = 0; column <= columns; ++column) {
            grid[row].push_back(glm::mix(glm::mix(a, d, down), glm::mix(b, c, down),
                                         static_cast<float>(column) / static_cast<float>(columns)));
        }
    }
    return Loft(grid, {.closed = false});
}

MeshBuilder& MeshBuilder::Plane(const Vec3& centre, const Vec2& size) {
    const Vec3 x(size.x / 2, 0, 0);
    const Vec3 z(0, 0, size.y / 2);
    return Quad(centre - x - z, centre - x + z, centre + x + z, centre + x - z);
}

// Brings its own normals and a texture that fills it once, so it skips AddShape, which would work
// out both anew. It faces -z and is not split into cells.
MeshBuilder& MeshBuilder::Sign(const Vec3& centre, const Vec2& size) {
    MeshData sign;
    sign.uvs = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    for (const Vec2& uv : sign.uvs) sign.positions.push_back(centre + Vec3((uv - 0.5f) * size, 0));
    sign.normals.assign(4, Vec3(0, 0, -1));
    sign.subMeshes = {{0, 1, 2, 0, 2, 3}};
    return AddFinished(std::move(sign));
}

MeshBuilder& MeshBuilder::Ring(const Vec3& centre, float innerRadius, float outerRadius, int sides) {
    return Loft(Turned({{outerRadius, 0}, {innerRadius, 0}}, centre, sides), {.capped = false});
}

MeshBuilder& MeshBuilder::Box(const Vec3& centre, const Vec3& size) {
    for (int axis = 0; axis < 3; ++axis) {
        for (const float side : {-1.0f, 1.0f}) {
            Vec3 middle = centre, u(0), v(0);
            middle[axis] += side * size[axis] / 2;
            // Only u changes sign with the side. That turns the corners round, so that both faces
            // of a pair look outward: u cross v is +x on one side and -x on the other.
            u[(axis + 1) % 3] = side * size[(axis + 1) % 3] / 2;
            v[(axis + 2) % 3] = size[(axis + 2) % 3] / 2;
            Quad(middle - u - v, middle + u - v, middle + u + v, middle - u + v);
        }
    }
    return *this;
}

MeshBuilder& MeshBuilder::BevelledBox(const Vec3& centre, const Vec3& size, float bevel) {
    const Vec3 outer = size / 2.0f;
    // A box of 1 m with a bevel of 0.1 has an outer half of 0.5 and an inner half of 0.4. A bevel
    // deeper than half a side stops at 0 instead of turning the corners inside out.
    const Vec3 inner = glm::max(outer - bevel, Vec3(0));
    const auto section = [&](const Vec3& half, float z) {
        const Outline octagon = {{half.x, -inner.y}, {half.x, inner.y},   {inner.x, half.y},   {-inner.x, half.y},
                                 {-half.x, inner.y}, {-half.x, -inner.y}, {-inner.x, -half.y}, {inner.x, -half.y}};
        return Across({0, 0, 1}).Place(octagon, centre + Vec3(0, 0, z));
    };
    const Path back = section(inner, -outer.z);
    const Path front = section(inner, outer.z);
    // In the two end sections, `half` is the inner size itself, so the octagon's points coincide
    // in pairs and 0, 2, 4 and 6 are the corners of a rectangle. These quads close the ends, which
    // is why the loft is not capped.
    Quad(back[6], back[4], back[2], back[0]);
    Quad(front[0], front[2], front[4], front[6]);
    return Loft({back, section(outer, -inner.z), section(outer, inner.z), front}, {.capped = false, .crease = 0});
}

// Is cut into cells along its length only. The two ends must differ, since they give Across its
// direction.
MeshBuilder& MeshBuilder::Beam(const Vec3& from, const Vec3& to, const Vec2& section) {
    const Vec2 half = section / 2.0f;
    const Outline rectangle = {{half.x, -half.y}, half, {-half.x, half.y}, -half};
    const Across across(to - from);
    const int cells = CellsAlong(glm::distance(from, to));
    std::vector<Path> sections;
    for (int i = 0; i <= cells; ++i)
        sections.push_back(
            across.Place(rectangle, glm::mix(from, to, static_cast<float>(i) / static_cast<float>(cells))));
    return Loft(sections);
}

MeshBuilder& MeshBuilder::Cylinder(const Vec3& from, const Vec3& to, float radius, int sides) {
    return Cone(from, to, radius, radius, sides);
}

MeshBuilder& MeshBuilder::Cone(const Vec3& from, const Vec3& to, float fromRadius, float toRadius, int sides) {
    const Across across(to - from);
    return Loft({across.Place(Circle(fromRadius, sides), from), across.Place(Circle(toRadius, sides), to)},
                {.crease = kRounded});
}

MeshBuilder& MeshBuilder::Sphere(const Vec3& centre, float radius, int sides) {
    // Twelve sides give six steps from pole to pole. At least two are needed, or there would be no
    // ring between the poles.
    return Loft(Turned(HalfCircle(radius, std::max(sides / 2, 2)), centre, sides),
                {.capped = false, .crease = kRounded});
}

MeshBuilder& MeshBuilder::Torus(const Vec3& centre, float radius, float thickness, int sides, int tubeSides) {
    Outline profile = Circle(thickness / 2, tubeSides);
    for (Vec2& point : profile) point.x += radius;
    // Repeats the first point, so that the last ring meets the first and the tube closes.
    profile.push_back(profile.front());
    return Loft(Turned(profile, centre, sides), {.capped = false, .crease = kRounded});
}

MeshBuilder& MeshBuilder::Boulder(const Vec3& centre, const Vec3& size, int seed) {
    std::vector<Path> rings = Turned(HalfCircle(0.5f, 4), {}, 7);
    for (size_t ring = 0; ring < rings.size(); ++ring) {
        const bool pole = ring == 0 || ring + 1 == rings.size();
        for (size_t i = 0; i < rings[ring].size(); ++i) {
            // Every point of a pole shares one key and so moves by the same jitter; otherwise the
            // pole would tear open. With 7 points to a ring, steps of 8 keep keys apart: ring 2,
            // point 3 gives 19.
            const int key = static_cast<int>(ring * 8 + (pole ? 0 : i));
            const Vec3 jitter = Vec3(Hash(key, 0, seed), Hash(key, 1, seed), Hash(key, 2, seed)) - 0.5f;
            rings[ring][i] = centre + (rings[ring][i] + jitter * 0.2f) * size;
        }
    }
    return Loft(rings, {.capped = false, .crease = 0});
}

MeshBuilder& MeshBuilder::Tube(const Path& path, float radius, int sides) {
    std::vector<Path> sections;
    Vec3 up(0, 1, 0);
    for (size_t i = 0; i < path.size(); ++i) {
        const Across across(Tangent(path, i, false), up);
        up = across.up;  // Carried from bend to bend, so that the pipe does not twist.
        sections.push_back(across.Place(Circle(radius, sides), path[i]));
    }
    // The crease must exceed the angle between neighbouring sides for the pipe to look round. Four
    // sides meet at 90 degrees and get 90.5; from six sides on, kRounded is the larger.
    return Loft(sections, {.crease = std::max(kRounded, 362.0f / static_cast<float>(sides))});
}

// Turns about the y axis and adds no caps, so a profile must begin and end at x = 0 to be closed.
// For a surface that faces outward it runs from bottom to top, as HalfCircle does.
MeshBuilder& MeshBuilder::Lathe(const Outline& profile, int sides, float crease) {
    return Loft(Turned(profile, {}, sides), {.capped = false, .crease = crease});
}

MeshBuilder& MeshBuilder::Extrude(Outline outline, float depth, float crease) {
    // Brings outlines drawn either way round to the same direction, so the sides face outward in
    // both cases. The outline is a copy, and the caller's stays as it was.
    if (SignedArea(outline) < 0) std::ranges::reverse(outline);
    const Across across({0, 0, 1});
    return Loft({across.Place(outline, {0, 0, -depth / 2}), across.Place(outline, {0, 0, depth / 2})},
                {.crease = crease});
}

MeshBuilder& MeshBuilder::Loft(const std::vector<Path>& sections, const LoftOptions& options) {
    return AddShape(Skin(sections, options.closed, options.capped), options.crease);
}

MeshBuilder& MeshBuilder::Sweep(const Outline& profile, const Path& path, bool loop, float crease) {
    // Reversed so that a flat profile, given from left to right, faces up when swept along +z.
    // Unlike Tube, each section starts from world up, which keeps the profile upright.
    const Outline rightToLeft(profile.rbegin(), profile.rend());
    std::vector<Path> sections;
    for (size_t i = 0; i < path.size(); ++i)
        sections.push_back(Across(Tangent(path, i, loop)).Place(rightToLeft, path[i]));
    if (loop && !sections.empty()) sections.push_back(sections.front());
    return Loft(sections, {.closed = false, .crease = crease});
}

// Takes the placement, but neither the tint nor the slot.
MeshBuilder& MeshBuilder::Add(const MeshData& mesh) {
    _data.Append(mesh, _placement);
    return *this;
}

MeshBuilder& MeshBuilder::MirrorX() {
    // Copies the data first, as a mesh cannot be read safely while it is being appended to. The
    // mirror is the mesh's own x = 0, whatever the placement: a point at x = 2 gets a twin at -2.
    _data.Append(MeshData(_data), Compose({}, kNoRotation, {-1, 1, 1}));
    return *this;
}

MeshBuilder& MeshBuilder::Shade(const std::function<Color(const Vec3&, const Vec3&, const Color&)>& shade) {
    // Points that have no colour yet start out white, so that `shade` gets a colour for each.
    _data.colors.resize(_data.positions.size(), Color{1, 1, 1, 1});
    for (size_t i = 0; i < _data.colors.size(); ++i)
        _data.colors[i] = shade(_data.positions[i], _data.normals[i], _data.colors[i]);
    return *this;
}

MeshPtr MeshBuilder::Build(std::string name) const { return MakeMesh(_data, std::move(name)); }

MeshBuilder& MeshBuilder::AddShape(const MeshData& shape, float crease) {
    // The texture turns with the shape, but keeps its size and runs on across shapes that are merely shifted.
    Mat4 toTexture(1);
    // The length of a matrix column is the scale on that axis, whatever the rotation: (2, 0, 0)
    // turned into (0, 0, -2) still gives 2.
    for (int axis = 0; axis < 3; ++axis) toTexture[axis][axis] = glm::length(_placement[axis]);
    toTexture[3] = _placement[3];
    return AddFinished(Creased(shape, crease, toTexture));
}

MeshBuilder& MeshBuilder::AddFinished(MeshData shape) {
    shape.colors.assign(shape.positions.size(), _color);
    _data.AppendSubMesh(shape, 0, _placement, _slot);
    return *this;
}

// With cells of 2 m, 5 m gives 3 cells and 0.5 m gives 1. It never returns less than 1, because
// Quad and Beam divide by it. A cell size of 0 or less turns the splitting off.
int MeshBuilder::CellsAlong(float length) const {
    return _cell > 0 ? std::max(static_cast<int>(std::round(length / _cell)), 1) : 1;
}

}  // namespace content
