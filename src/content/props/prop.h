#pragma once

#include <string>
#include <vector>

#include "content/kit/mesh_builder.h"
#include "content/kit/surfaces.h"
#include "content/props/places.h"
#include "engine/scene/scene_object.h"
#include "game/vehicle/wheels/ground.h"

namespace content {

/// What a car runs into, besides a prop's blocks.
enum class Solid {
    Blocks,  ///< Only those; without any, nothing.
    Box,     ///< The box round the mesh.
    Hull,    ///< The convex hull round the mesh.
    Exact,   ///< Every triangle, as a hollow shell: for what is driven on.
};

struct PropTraits {
    Solid solid = Solid::Blocks;
    game::GroundType ground = game::GroundType::Default;
    float mass = 0;  ///< Kilograms. With any, it lies loose and can be knocked over.
    bool castsShadow = true;
    float drawDistance = 0;  ///< Metres; 0 for no limit.
};

/// A thing that may stand in a level any number of times. Its origin is on the ground.
struct Prop {
    struct Block {
        engine::Vec3 centre;
        engine::Vec3 size;
        engine::Quat rotation = engine::kNoRotation;
    };

    std::string name;
    engine::MeshPtr mesh;  ///< Null for something unseen.
    std::vector<engine::MaterialPtr> materials;
    std::vector<Block> blocks;
    PropTraits traits;
};

/// Models a prop out of several surfaces.
///
///     PropBuilder hut;
///     hut.Of(Surface::Bricks, tint::kBrick).Box({0, 1, 0}, {4, 2, 3});
///     hut.Of(Surface::Plain, kSlate).At({0, 2, 0}).Extrude({{-2.2f, 0}, {0, 1.2f}, {2.2f, 0}}, 3.4f);
///     scenery.Add(hut.Finish("Hut", {.solid = Solid::Box}), {{10, 0, 40}, 90});
class PropBuilder : public MeshBuilder {
public:
    /// What the following shapes are made of.
    PropBuilder& Of(Surface surface, const engine::Color& color = engine::kWhite);
    /// An unseen solid box, in the prop's own space whatever the placement.
    PropBuilder& Block(const engine::Vec3& centre, const engine::Vec3& size,
                       engine::Quat rotation = engine::kNoRotation);
    /// A box that is both seen and solid. The placement goes back to the origin.
    PropBuilder& SolidBox(const engine::Vec3& centre, const engine::Vec3& size, const engine::Vec3& eulerDegrees = {});
    /// Darkens everything so far toward the ground, up to `height`, which seats it where there are no shadows.
    PropBuilder& Weather(float height);

    Prop Finish(std::string name, PropTraits traits = {}) const;

private:
    std::vector<engine::MaterialPtr> _materials;
    std::vector<Prop::Block> _blocks;
};

/// A prop as an object of its own that may be moved, with its colliders and, if it has a mass, its body.
engine::SceneObject& AddProp(engine::SceneObject& parent, const Prop& prop, const Place& place = {});

/// All that stands in a level. What is fixed is drawn in batches, and bots find their way over and round it.
class Scenery {
public:
    explicit Scenery(engine::Scene& scene);

    engine::SceneObject& Add(const Prop& prop, const Place& place = {}) const;
    void AddAll(const Prop& prop, const Places& places) const;
    /// Takes the props in turn.
    void AddMixed(const std::vector<Prop>& props, const Places& places) const;

    /// Whatever is put under it must never move.
    engine::SceneObject& Fixed() const { return _fixed; }
    engine::SceneObject& Loose() const { return _loose; }

private:
    engine::SceneObject& _fixed;
    engine::SceneObject& _loose;
};

}  // namespace content
