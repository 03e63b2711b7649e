/*
 * Builds the library's collision shapes from sizes, point clouds, meshes and height maps, and
 * answers rays, bounds and triangle requests about them. Each builder returns an empty geometry
 * when its input cannot be used. Shapes are built around their own origin, with the offset kept
 * apart as the centre, so rays and planes are relative to that centre. Boxes and hulls also carry
 * their face planes, and a ray is clipped against those; without planes it goes to the triangles
 * or to the round shapes. Meshes and land share ownership with the arrays that the library only
 * points to.
 */
#include "engine/physics/simulation/geometry.h"

#include <BulletCollision/CollisionShapes/btConvexPolyhedron.h>
#include <BulletCollision/CollisionShapes/btHeightfieldTerrainShape.h>
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <btBulletCollisionCommon.h>

#include "engine/core/log.h"
#include "engine/core/terrain_data.h"

namespace engine::simulation {
namespace {

// The least box side and radius, also used as the hull's margin and as the distance by which a
// flat cloud is moved to each side.
constexpr float kThinnest = 0.01f;
constexpr size_t kMostHullPoints = 64;

// The points must not be empty, as the result is dereferenced at once. Among equal scores the
// first wins.
template <typename Score>
Vec3 Best(std::span<const Vec3> points, Score score) {
    return *std::ranges::max_element(points, {}, score);
}

void RemoveDuplicates(std::vector<Vec3>& points) {
    // Sorted first, because only equal neighbours are removed. Points must match exactly to count
    // as duplicates.
    std::ranges::sort(points, {}, [](Vec3 p) { return std::tuple(p.x, p.y, p.z); });
    points.erase(std::ranges::unique(points).begin(), points.end());
}

/// The points that reach furthest in directions spread evenly over the cloud's own proportions.
std::vector<Vec3> Outermost(std::span<const Vec3> points) {
    constexpr float kGoldenAngle = 2.39996323f;
    Bounds bounds;
    for (const Vec3& point : points) bounds.Include(point);
    // A flat cloud has no size along one axis, and the directions are divided by it below.
    const Vec3 size = glm::max(bounds.Size(), Vec3(kThinnest));

    std::vector<Vec3> kept;
    for (size_t i = 0; i < kMostHullPoints; ++i) {
        // Height runs evenly from 1 down to -1 while each direction turns by the golden angle,
        // which spreads them over the sphere without clumps.
        const float y = 1 - 2 * static_cast<float>(i) / (kMostHullPoints - 1);
        const float ring = std::sqrt(1 - y * y);
        const float angle = kGoldenAngle * static_cast<float>(i);
        // Dividing by the size has the effect of searching the cloud squeezed into a cube.
        // Otherwise the length of a long thin plank would decide nearly every choice.
        const Vec3 direction = Vec3{ring * std::cos(angle), y, ring * std::sin(angle)} / size;
        kept.push_back(Best(points, [&](Vec3 p) { return Dot(p, direction); }));
    }
    // Many directions can pick the same corner, so fewer than the maximum may remain.
    RemoveDuplicates(kept);
    return kept;
}

/// Thickens a flat cloud into a thin slab. False for a point or a line, which cannot be mended.
bool EnsureVolume(std::vector<Vec3>& points) {
    if (points.size() < 3) return false;
    const Vec3 a = points.front();
    // The widest triangle is sought: the point furthest from the first, then the one furthest from
    // the line through both. If even that has no area, all points lie on one line.
    const Vec3 b = Best(points, [&](Vec3 p) { return LengthSquared(p - a); });
    const Vec3 c = Best(points, [&](Vec3 p) { return LengthSquared(Cross(b - a, p - a)); });
    const Vec3 normal = Normalized(Cross(b - a, c - a));
    if (normal == Vec3{}) return false;

    const auto height = [&](Vec3 p) { return std::abs(Dot(p - a, normal)); };
    // One point more than 0.0025 off the plane is volume enough.
    if (height(Best(points, height)) > kThinnest / 4) return true;
    Log::Warning("A flat collision mesh was given a thickness");
    // The count is taken before the list grows. Every point becomes two, 0.01 to either side of
    // the plane, so 64 points leave as 128.
    for (size_t i = 0, count = points.size(); i < count; ++i) {
        points.push_back(points[i] + normal * kThinnest);
        points[i] -= normal * kThinnest;
    }
    return true;
}

/// Owns the arrays that a triangle shape only points to.
struct ShellStorage {
    // The order of these members matters: the triangle array points into both vectors, and the
    // shape is built from the triangle array. The vectors must not change afterwards.
    std::vector<Vec3> vertices;
    std::vector<int> indices;
    btTriangleIndexVertexArray triangles;
    btBvhTriangleMeshShape shape;

    ShellStorage(std::vector<Vec3> ownVertices, std::vector<int> ownIndices)
        : vertices(std::move(ownVertices)),
          indices(std::move(ownIndices)),
          triangles(static_cast<int>(indices.size() / 3), indices.data(), 3 * sizeof(int),
                    static_cast<int>(vertices.size()), &vertices[0].x, sizeof(Vec3)),
          shape(&triangles, true) {}
};

struct TerrainStorage {
    // The shape reads the heights in place, so the data is held for as long as the shape lives.
    std::shared_ptr<const TerrainData> data;
    btHeightfieldTerrainShape shape;

    TerrainStorage(std::shared_ptr<const TerrainData> land, float lowest, float highest)
        : data(std::move(land)),
          shape(data->Resolution(), data->Resolution(), data->Heights().data(), lowest, highest, 1, false) {}
};

template <typename Storage>
std::shared_ptr<btCollisionShape> ShapeOf(const std::shared_ptr<Storage>& storage) {
    // The pointer leads to the shape but owns the whole storage, so the arrays live as long as
    // anyone holds the shape.
    return {storage, &storage->shape};
}

std::optional<SurfaceHit> CastAtPlanes(std::span<const Vec4> planes, const Ray& ray, float reach, float skin) {
    // The negative distance means that no face has been entered yet. A ray that starts inside the
    // solid ends up negative too, and misses.
    SurfaceHit entry{-1, {}};
    float skinDepth = 0;
    float exit = reach;
    for (const Vec4& plane : planes) {
        const Vec3 normal{plane};
        // The skin moves every face outward, which lets a ray that barely passes an edge still
        // hit. The distance is carried on to the real face at the end: from 1 above with a skin of
        // 0.1, straight down, entry is at 0.9 and the result is 1.
        const float height = Dot(normal, ray.origin) + plane.w - skin;
        const float descent = -Dot(normal, ray.direction);
        // A ray parallel to a face can only miss because of it, or be unaffected by it.
        if (std::abs(descent) < 1e-7f) {
            if (height > 0) return {};
        } else if (descent < 0) {
            // The ray leaves through this face. The solid lies between the last entry and the
            // first exit; if the entry comes later, the ray passes by.
            exit = std::min(exit, height / descent);
        } else if (height / descent > entry.distance) {
            entry = {height / descent, normal};
            skinDepth = skin / descent;
        }
    }
    if (entry.distance < 0 || entry.distance > exit) return {};
    return SurfaceHit{entry.distance + skinDepth, entry.normal};
}

std::optional<SurfaceHit> CastAtTriangles(btCollisionShape& shape, const Ray& ray, float reach) {
    struct Nearest : btTriangleRaycastCallback {
        using btTriangleRaycastCallback::btTriangleRaycastCallback;
        std::optional<Vec3> normal;

        btScalar reportHit(const btVector3& faceNormal, btScalar fraction, int, int) override {
            normal = FromBullet(faceNormal);
            // The returned fraction becomes the new limit, so only nearer triangles are reported
            // after this one.
            return fraction;
        }
    };
    const btVector3 from = ToBullet(ray.origin);
    const btVector3 to = ToBullet(ray.At(reach));
    Nearest nearest(from, to);
    if (shape.getShapeType() == TERRAIN_SHAPE_PROXYTYPE) {
        static_cast<btHeightfieldTerrainShape&>(shape).performRaycast(&nearest, from, to);
    } else {
        static_cast<btBvhTriangleMeshShape&>(shape).performRaycast(&nearest, from, to);
    }
    if (!nearest.normal) return {};
    // The library gives a fraction of the segment: 0.2 of a reach of 50 is a distance of 10.
    return SurfaceHit{nearest.m_hitFraction * reach, *nearest.normal};
}

/// Spheres and capsules: steps along the ray by the distance to their core, which can never overshoot.
std::optional<SurfaceHit> CastAtRound(const btCollisionShape& shape, const Ray& ray, float reach) {
    Vec3 halfCore;
    if (shape.getShapeType() == CAPSULE_SHAPE_PROXYTYPE) {
        const auto& capsule = static_cast<const btCapsuleShape&>(shape);
        // The core is the segment between the centres of the two caps; for a sphere it is just the
        // centre.
        halfCore[capsule.getUpAxis()] = capsule.getHalfHeight();
    }
    // For both of these shapes the library's margin is the radius.
    const float radius = shape.getMargin();
    for (float distance = 0; distance <= reach;) {
        const Vec3 point = ray.At(distance);
        const Vec3 outward = point - glm::clamp(point, -halfCore, halfCore);
        const float gap = Length(outward) - radius;
        // A start inside is a miss. So is a ray that moves away from the core, since the shape is
        // convex and the gap can only grow from there.
        if ((distance == 0 && gap < 0) || Dot(outward, ray.direction) > 0) return {};
        // Near enough to count as touching. This also bounds the loop, because each step onward is
        // at least this long.
        if (gap < 1e-3f) return SurfaceHit{distance + gap, Normalized(outward)};
        distance += gap;
    }
    return {};
}

void AppendFaces(const btConvexPolyhedron& solid, const btTransform& place, std::vector<Vec3>& corners) {
    for (int f = 0; f < solid.m_faces.size(); ++f) {
        const btAlignedObjectArray<int>& ring = solid.m_faces[f].m_indices;
        // Each face is cut into a fan from its first corner: four corners give 0, 1, 2 and 0, 2,
        // 3.
        for (int i = 2; i < ring.size(); ++i) {
            for (const int corner : {0, i - 1, i}) corners.push_back(FromBullet(place(solid.m_vertices[ring[corner]])));
        }
    }
}

}  // namespace

Geometry Geometry::Box(Vec3 size, Vec3 center) {
    if (!IsFinite(size)) return {};
    // Negative sizes are mirrored and thin ones widened: -2, 0, 4 gives the halves 1, 0.005, 2.
    const Vec3 half = glm::max(glm::abs(size), Vec3(kThinnest)) / 2.f;
    auto box = std::make_shared<btBoxShape>(ToBullet(half));
    // Works out the faces, without which there would be no polyhedron to take triangles from.
    box->initializePolyhedralFeatures();
    return {box,
            center,
            {{kRight, -half.x},
             {-kRight, -half.x},
             {kUp, -half.y},
             {-kUp, -half.y},
             {kForward, -half.z},
             {-kForward, -half.z}}};
}

Geometry Geometry::Sphere(float radius, Vec3 center) {
    if (!std::isfinite(radius)) return {};
    return {std::make_shared<btSphereShape>(std::max(radius, kThinnest)), center};
}

Geometry Geometry::Capsule(float radius, float height, int axis, Vec3 center) {
    if (!std::isfinite(radius + height)) return {};
    radius = std::max(radius, kThinnest);
    // The height includes both caps, while the library wants only the part between them: height 2
    // and radius 0.5 leave 1. A height below two radii makes a sphere.
    const float core = std::max(height - 2 * radius, 0.f);
    if (axis == 0) return {std::make_shared<btCapsuleShapeX>(radius, core), center};
    if (axis == 2) return {std::make_shared<btCapsuleShapeZ>(radius, core), center};
    return {std::make_shared<btCapsuleShape>(radius, core), center};
}

Geometry Geometry::Hull(std::vector<Vec3> points) {
    if (!std::ranges::all_of(points, [](Vec3 p) { return IsFinite(p); })) return {};
    RemoveDuplicates(points);
    // Duplicates go first so that they don't count towards the limit, and flatness is judged last,
    // on the points that are really used.
    if (points.size() > kMostHullPoints) points = Outermost(points);
    if (!EnsureVolume(points)) return {};

    Geometry geometry;
    // The mean of the points that are left, not the centre of the volume. The points are then
    // stored relative to it.
    for (const Vec3& point : points) geometry.center += point / static_cast<float>(points.size());
    for (Vec3& point : points) point -= geometry.center;
    auto hull = std::make_shared<btConvexHullShape>(&points[0].x, static_cast<int>(points.size()), sizeof(Vec3));
    hull->setMargin(kThinnest);
    // The cached bounds include the margin, so they must be worked out again after it changes.
    hull->recalcLocalAabb();
    // With its faces known, a flat hit gives all its corners at once instead of one point that spins the body.
    hull->initializePolyhedralFeatures();
    const btAlignedObjectArray<btFace>& faces = hull->getConvexPolyhedron()->m_faces;
    for (int i = 0; i < faces.size(); ++i) {
        const btScalar* plane = faces[i].m_plane;
        geometry.planes.emplace_back(plane[0], plane[1], plane[2], plane[3]);
    }
    geometry.shape = std::move(hull);
    return geometry;
}

Geometry Geometry::Shell(std::vector<Vec3> vertices, std::span<const uint32_t> indices) {
    std::vector<int> kept;
    // One or two indices left over at the end are ignored.
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        const std::span<const uint32_t> triangle = indices.subspan(i, 3);
        // One index out of range rejects the whole mesh, as does a corner that is not finite in
        // any triangle.
        if (std::ranges::max(triangle) >= vertices.size()) return {};
        const Vec3 area =
            Cross(vertices[triangle[1]] - vertices[triangle[0]], vertices[triangle[2]] - vertices[triangle[0]]);
        if (!IsFinite(area)) return {};
        // Drops triangles with next to no area, whose normal would be meaningless. The vertices
        // all stay, so the remaining indices keep their meaning.
        if (LengthSquared(area) > 1e-12f) kept.insert(kept.end(), triangle.begin(), triangle.end());
    }
    if (kept.empty()) return {};
    return {ShapeOf(std::make_shared<ShellStorage>(std::move(vertices), std::move(kept)))};
}

Geometry Geometry::Terrain(std::shared_ptr<const TerrainData> data, Vec3 scale) {
    if (!data) return {};
    const auto [lowest, highest] = std::ranges::minmax(data->Heights());
    const auto squares = static_cast<float>(data->Resolution() - 1);
    // The library centres the land on the middle of this range. Widening both ends equally leaves
    // the middle in place, and gives level land some height.
    const auto storage = std::make_shared<TerrainStorage>(data, lowest - 1, highest + 1);
    // The library's grid has a spacing of 1. With 129 samples over a width of 256, each square
    // must become 2 wide.
    storage->shape.setLocalScaling(ToBullet(Vec3{data->Width() / squares, 1, data->Length() / squares} * scale));
    // The land starts at its corner, so its centre is half its size away. Heights from 2 to 10 put
    // it at 6, before scaling.
    return {ShapeOf(storage), Vec3{data->Width(), lowest + highest, data->Length()} / 2.f * scale};
}

// The place is that of the shape's own centre; the geometry's offset is not added here.
Bounds Geometry::BoundsAt(const btTransform& place) const {
    if (!shape) return {};
    btVector3 min, max;
    shape->getAabb(place, min, max);
    return {FromBullet(min), FromBullet(max)};
}

std::optional<SurfaceHit> Geometry::CastRay(const Ray& ray, float reach, float skin) const {
    // Only faces known as planes make use of the skin. A geometry without a shape must not be
    // asked.
    if (!planes.empty()) return CastAtPlanes(planes, ray, reach, skin);
    return shape->isConcave() ? CastAtTriangles(*shape, ray, reach) : CastAtRound(*shape, ray, reach);
}

void Geometry::AppendTriangles(const btTransform& place, std::vector<Vec3>& corners) const {
    struct Collector : btTriangleCallback {
        btTransform place;
        std::vector<Vec3>* corners;

        void processTriangle(btVector3* triangle, int, int) override {
            for (int i = 0; i < 3; ++i) corners->push_back(FromBullet(place(triangle[i])));
        }
    };
    if (!shape) return;
    const Bounds own = BoundsAt(btTransform::getIdentity());
    if (shape->isPolyhedral()) {
        // Boxes and hulls both had their features worked out when built, so the polyhedron is
        // there.
        AppendFaces(*static_cast<btPolyhedralConvexShape&>(*shape).getConvexPolyhedron(), place, corners);
    } else if (shape->isConcave()) {
        Collector collector;
        collector.place = place;
        collector.corners = &corners;
        static_cast<btConcaveShape&>(*shape).processAllTriangles(&collector, ToBullet(own.min), ToBullet(own.max));
    } else {
        // Spheres and capsules are given as their bounding box, which is polyhedral, so this goes
        // only one level deep.
        Box(own.Size(), {}).AppendTriangles(place, corners);
    }
}

}  // namespace engine::simulation
