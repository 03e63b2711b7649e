#pragma once

#include <functional>
#include <string>
#include <vector>

#include "content/kit/shapes.h"
#include "engine/render/mesh.h"

namespace content {

struct LoftOptions {
    bool closed = true;  ///< Each section is a loop.
    bool capped = true;  ///< The first and the last loop are filled.
    float crease = 35;   ///< Degrees; sharper edges stay sharp, and 0 shows every facet.
};

/// Puts a mesh together from shapes. Each takes the colour, material slot and placement set before it, and gets
/// texture coordinates in metres.
///
///     MeshBuilder hut;
///     hut.Tint(kPlaster).Box({0, 1, 0}, {4, 2, 3});
///     hut.Tint(kTiles).At({0, 2, 0}).Extrude({{-2.2f, 0}, {0, 1.2f}, {2.2f, 0}}, 3.4f);
///     AddMesh(object, hut.Build(), SurfaceMaterial(Surface::Plain));
class MeshBuilder {
public:
    MeshBuilder& Tint(const engine::Color& color);
    /// The sub-mesh that takes the following shapes.
    MeshBuilder& Slot(size_t slot);
    /// Places the following shapes; it replaces the placement before. `At({})` goes back to the origin.
    MeshBuilder& At(const engine::Vec3& position, const engine::Vec3& eulerDegrees = {},
                    const engine::Vec3& scale = {1, 1, 1});
    MeshBuilder& Placed(const engine::Mat4& matrix);
    /// Cuts the faces of boxes, planes and quads into cells about this long, so that they can dent; 0 for none.
    MeshBuilder& Cells(float metres);

    /// Corners run clockwise, seen from the front.
    MeshBuilder& Triangle(const engine::Vec3& a, const engine::Vec3& b, const engine::Vec3& c);
    MeshBuilder& Quad(const engine::Vec3& a, const engine::Vec3& b, const engine::Vec3& c, const engine::Vec3& d);
    /// Faces up; `size` is along x and z.
    MeshBuilder& Plane(const engine::Vec3& centre, const engine::Vec2& size);
    /// Faces -z and shows a texture once, upright: a poster.
    MeshBuilder& Sign(const engine::Vec3& centre, const engine::Vec2& size);
    /// A flat ring facing up; with an inner radius of 0, a disc.
    MeshBuilder& Ring(const engine::Vec3& centre, float innerRadius, float outerRadius, int sides = 24);

    MeshBuilder& Box(const engine::Vec3& centre, const engine::Vec3& size);
    MeshBuilder& BevelledBox(const engine::Vec3& centre, const engine::Vec3& size, float bevel);
    /// A bar of `section` (width, height) between two points.
    MeshBuilder& Beam(const engine::Vec3& from, const engine::Vec3& to, const engine::Vec2& section);
    MeshBuilder& Cylinder(const engine::Vec3& from, const engine::Vec3& to, float radius, int sides = 12);
    MeshBuilder& Cone(const engine::Vec3& from, const engine::Vec3& to, float fromRadius, float toRadius,
                      int sides = 12);
    MeshBuilder& Sphere(const engine::Vec3& centre, float radius, int sides = 12);
    /// Lies flat, round the y axis.
    MeshBuilder& Torus(const engine::Vec3& centre, float radius, float thickness, int sides = 16, int tubeSides = 6);
    /// A faceted lump for rocks and crowns of trees; each seed gives another.
    MeshBuilder& Boulder(const engine::Vec3& centre, const engine::Vec3& size, int seed);
    /// A pipe along a path.
    MeshBuilder& Tube(const Path& path, float radius, int sides = 6);

    /// Turns a profile of (radius, height) round the y axis. Its front is on the right as one walks along it, so a
    /// vase is listed from the bottom up, and the inside of a bowl from the rim down.
    MeshBuilder& Lathe(const Outline& profile, int sides = 16, float crease = 35);
    /// A prism of an outline in (x, y), which may be concave, `depth` long about z = 0.
    MeshBuilder& Extrude(Outline outline, float depth, float crease = 35);
    /// A skin over sections of equal length. Looking from each section toward the next, its points run anticlockwise
    /// round the inside: a road along +z lists its points from right to left.
    MeshBuilder& Loft(const std::vector<Path>& sections, const LoftOptions& options = {});
    /// Carries a profile of (right, up) along a path, upright: roads, kerbs, walls. The profile runs from left to right
    /// over the top.
    MeshBuilder& Sweep(const Outline& profile, const Path& path, bool loop = false, float crease = 35);

    /// Adds a finished mesh at the current placement, with its own colours and slots.
    MeshBuilder& Add(const engine::MeshData& mesh);
    /// Adds the mirror image, across x = 0, of everything so far.
    MeshBuilder& MirrorX();
    /// Gives every vertex so far a new colour from its position, normal and old colour.
    MeshBuilder& Shade(
        const std::function<engine::Color(const engine::Vec3&, const engine::Vec3&, const engine::Color&)>& shade);

    const engine::MeshData& Data() const { return _data; }
    engine::MeshPtr Build(std::string name = {}) const;

private:
    /// Takes a shape that has positions and one triangle list.
    MeshBuilder& AddShape(const engine::MeshData& shape, float crease);
    /// Takes a shape that has normals and texture coordinates too.
    MeshBuilder& AddFinished(engine::MeshData shape);
    int CellsAlong(float length) const;

    engine::MeshData _data;
    engine::Color _color{1, 1, 1, 1};
    engine::Mat4 _placement{1};
    size_t _slot = 0;
    float _cell = 0;
};

}  // namespace content
