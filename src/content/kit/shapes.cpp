/*
 * Turns rows of points into triangle lists, then gives these their normals and texture
 * coordinates. Skin joins neighbouring sections with quads and closes the ends through FillLoop,
 * which cuts a loop into triangles; its result holds positions and indices alone. Creased reads
 * such a shape and makes a new one, copying a vertex where its faces need different normals or
 * coordinates. No state is kept between calls.
 */
#include "content/kit/shapes.h"

#include <algorithm>
#include <numeric>
#include <stdexcept>

using namespace engine;

namespace content {

namespace {

// Its length is twice the triangle's area and its direction follows the order of the corners. Sums
// therefore weigh by area, and the sign of a dot product with the loop's normal tells a convex
// corner from a concave one.
Vec3 AreaNormal(const Vec3& a, const Vec3& b, const Vec3& c) { return glm::cross(b - a, c - a); }

/// Whether the corner `at` of what is left of a loop can be cut off: it is convex, and holds no other point.
bool IsEar(const Path& loop, const std::vector<uint32_t>& left, size_t at, const Vec3& normal) {
    // Adding the size before taking 1 away keeps the unsigned index from wrapping below 0 when
    // `at` is 0.
    const Vec3& a = loop[left[(at + left.size() - 1) % left.size()]];
    const Vec3& b = loop[left[at]];
    const Vec3& c = loop[left[(at + 1) % left.size()]];
    const auto turn = [&](const Vec3& p, const Vec3& q, const Vec3& r) {
        return glm::dot(AreaNormal(p, q, r), normal);
    };
    // A straight corner turns by 0 and is no ear. Points on the border count as inside, but points
    // at the same place as a corner are passed over, so that duplicates don't block the cut.
    return turn(a, b, c) > 0 && std::ranges::none_of(left, [&](uint32_t index) {
               const Vec3& p = loop[index];
               return p != a && p != b && p != c && turn(a, b, p) >= 0 && turn(b, c, p) >= 0 && turn(c, a, p) >= 0;
           });
}

void AddCap(MeshData& shape, const Path& loop, uint32_t first, bool reversed) {
    std::vector<uint32_t> cap = FillLoop(loop);
    // Reversing the whole list also turns each triangle over: 0 1 2, 0 2 3 becomes 3 2 0, 2 1 0.
    if (reversed) std::ranges::reverse(cap);
    for (const uint32_t index : cap) shape.subMeshes[0].push_back(first + index);
}

Vec2 Project(const Vec3& point, const Vec3& normal) {
    const Vec3 size = glm::abs(normal);
    // Drops the axis the face looks along most, so that the texture is stretched least. Ties go to
    // y first, then to z.
    if (size.y >= size.x && size.y >= size.z) return {point.x, point.z};
    return {size.x > size.z ? point.z : point.x, point.y};
}

}  // namespace

float SignedArea(const Outline& outline) {
    float twice = 0;
    for (size_t i = 0; i < outline.size(); ++i) {
        const Vec2& next = outline[(i + 1) % outline.size()];
        twice += outline[i].x * next.y - next.x * outline[i].y;
    }
    return twice / 2;
}

std::vector<uint32_t> FillLoop(const Path& loop) {
    Vec3 normal(0);
    // In a concave loop some of these triangles run backwards and subtract, so the sum still
    // follows the loop's own direction.
    for (size_t i = 1; i + 1 < loop.size(); ++i) normal += AreaNormal(loop[0], loop[i], loop[i + 1]);

    std::vector<uint32_t> left(loop.size());
    std::iota(left.begin(), left.end(), 0);
    std::vector<uint32_t> triangles;
    // `misses` counts the corners refused in a row; after a full lap without an ear the triangles
    // found so far are returned, so a loop on one line gives none. After a cut, `at` passes over
    // the next corner, which spreads the cuts round the loop.
    for (size_t at = 0, misses = 0; left.size() >= 3 && misses < left.size(); at = (at + 1) % left.size()) {
        if (!IsEar(loop, left, at, normal)) {
            ++misses;
            continue;
        }
        triangles.insert(triangles.end(),
                         {left[(at + left.size() - 1) % left.size()], left[at], left[(at + 1) % left.size()]});
        left.erase(left.begin() + static_cast<ptrdiff_t>(at));
        misses = 0;
    }
    return triangles;
}

MeshData Skin(const std::vector<Path>& sections, bool closed, bool capped) {
    if (sections.size() < 2 || sections[0].size() < 2) throw std::invalid_argument("A loft needs two sections");
    const auto count = static_cast<uint32_t>(sections[0].size());
    MeshData shape;
    for (const Path& section : sections) {
        if (section.size() != count) throw std::invalid_argument("The sections of a loft must be equally long");
        shape.positions.insert(shape.positions.end(), section.begin(), section.end());
    }

    std::vector<uint32_t>& indices = shape.subMeshes.emplace_back();
    // The first vertex of the last section: three sections of 4 points give 8, and quads start
    // from rows 0 and 4.
    const auto last = static_cast<uint32_t>(shape.positions.size()) - count;
    for (uint32_t row = 0; row < last; row += count) {
        for (uint32_t i = 0; i < (closed ? count : count - 1); ++i) {
            const uint32_t a = row + i;
            const uint32_t b = row + (i + 1) % count;
            indices.insert(indices.end(), {a, b, b + count, a, b + count, a + count});
        }
    }
    if (closed && capped) {
        AddCap(shape, sections.front(), 0, true);
        AddCap(shape, sections.back(), last, false);
    }
    return shape;
}

MeshData Creased(const MeshData& shape, float crease, const Mat4& toTexture) {
    const std::vector<uint32_t>& indices = shape.subMeshes.at(0);
    std::vector<Vec3> faceNormals(indices.size() / 3, Vec3(0));
    std::vector<std::vector<Vec3>> normalsAround(shape.positions.size());
    for (size_t face = 0; face < faceNormals.size(); ++face) {
        const uint32_t* corners = &indices[face * 3];
        const Vec3 area =
            AreaNormal(shape.positions[corners[0]], shape.positions[corners[1]], shape.positions[corners[2]]);
        // A face without area, as where points of a section coincide, keeps a zero normal. The
        // second pass leaves it out.
        if (glm::dot(area, area) < 1e-16f) continue;
        faceNormals[face] = glm::normalize(area);
        for (int corner = 0; corner < 3; ++corner) {
            // Both triangles of a quad count once, or normals would lean along the diagonals.
            std::vector<Vec3>& around = normalsAround[corners[corner]];
            if (std::ranges::none_of(around, [&](const Vec3& n) { return glm::dot(n, faceNormals[face]) > 0.9999f; }))
                around.push_back(faceNormals[face]);
        }
    }

    // The margin absorbs rounding. Even at a crease of 0 the limit is 0.9998, below the 0.9999
    // that merges normals above, so a face whose own normal was merged into a near twin still
    // finds that twin.
    const float smoothAbove = std::cos(glm::radians(crease)) - 0.0002f;
    MeshData result;
    result.subMeshes.emplace_back();
    std::vector<std::vector<uint32_t>> copies(shape.positions.size());
    for (size_t corner = 0; corner < indices.size(); ++corner) {
        const Vec3& faceNormal = faceNormals[corner / 3];
        if (faceNormal == Vec3(0)) continue;
        const uint32_t source = indices[corner];
        Vec3 normal(0);
        for (const Vec3& other : normalsAround[source]) {
            if (glm::dot(other, faceNormal) >= smoothAbove) normal += other;
        }
        normal = glm::normalize(normal);
        const Vec2 uv = Project(Vec3(toTexture * Vec4(shape.positions[source], 1)), faceNormal);

        // Exact comparison works because faces that smooth over the same normals add them in the
        // same order. A box corner, with faces at 90 degrees and a crease of 35, ends up as three
        // copies.
        auto copy = std::ranges::find_if(
            copies[source], [&](uint32_t index) { return result.normals[index] == normal && result.uvs[index] == uv; });
        if (copy == copies[source].end()) {
            copy = copies[source].insert(copy, static_cast<uint32_t>(result.positions.size()));
            result.positions.push_back(shape.positions[source]);
            result.normals.push_back(normal);
            result.uvs.push_back(uv);
        }
        result.subMeshes[0].push_back(*copy);
    }
    return result;
}

}  // namespace content
