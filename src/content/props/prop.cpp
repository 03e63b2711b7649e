/*
 * Turns modelled shapes into props and props into scene objects. A PropBuilder gathers a mesh,
 * materials and unseen blocks until Finish copies them into a Prop, which AddProp can then place
 * any number of times, with the renderer, body and colliders its data asks for. Scenery calls
 * AddProp under one of two roots, chosen by whether the prop has a mass.
 */
#include "content/props/prop.h"

#include "content/effects/grounds.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene.h"

namespace content {

using namespace engine;

namespace {

// A block's collider here takes a size and a centre but no rotation, so a turned block gets a
// child of its own, on which the ground is set again. The mesh's shape comes on top of the blocks.
// Every kind but Blocks needs a mesh, so a prop without one must stay with Blocks.
void AddColliders(SceneObject& object, const Prop& prop) {
    const auto setGround = [&](SceneObject& solid) {
        if (prop.traits.ground != game::GroundType::Default) SetGround(solid, prop.traits.ground);
    };
    setGround(object);
    for (const Prop::Block& block : prop.blocks) {
        if (block.rotation == kNoRotation) {
            object.Add<BoxCollider>(block.size, block.centre);
        } else {
            SceneObject& turned = object.AddChild("Block", block.centre, block.rotation);
            turned.Add<BoxCollider>(block.size);
            setGround(turned);
        }
    }
    switch (prop.traits.solid) {
        case Solid::Blocks: break;
        case Solid::Box:
            object.Add<BoxCollider>(prop.mesh->LocalBounds().Size(), prop.mesh->LocalBounds().Center());
            break;
        case Solid::Hull: object.Add<MeshCollider>().SetConvex(true).SetMesh(prop.mesh); break;
        case Solid::Exact: object.Add<MeshCollider>().SetMesh(prop.mesh); break;
    }
}

}  // namespace

PropBuilder& PropBuilder::Of(Surface surface, const Color& color) {
    const auto slot = static_cast<size_t>(std::ranges::find(_materials, SurfaceMaterial(surface)) - _materials.begin());
    // If nothing was found, the slot equals the old size, which is where the new material lands.
    // Slots thus index the list that Finish hands over.
    if (slot == _materials.size()) _materials.push_back(SurfaceMaterial(surface));
    Slot(slot).Tint(color);
    return *this;
}

PropBuilder& PropBuilder::Block(const Vec3& centre, const Vec3& size, Quat rotation) {
    _blocks.push_back({centre, size, rotation});
    return *this;
}

PropBuilder& PropBuilder::SolidBox(const Vec3& centre, const Vec3& size, const Vec3& eulerDegrees) {
    At(centre, eulerDegrees).Box({}, size).At({});
    return Block(centre, size, Euler(eulerDegrees));
}

// Scales the colour from 0.74 at the ground to 1 at `height`: with 1.5, a point at 0.75 m gets
// 0.87. `height` must not be 0.
PropBuilder& PropBuilder::Weather(float height) {
    Shade([=](const Vec3& position, const Vec3&, const Color& color) {
        return color.Shaded(Lerp(0.74f, 1, position.y / height));
    });
    return *this;
}

Prop PropBuilder::Finish(std::string name, PropTraits traits) const {
    // Built before the name is moved away. With no vertices the mesh is null, and AddProp then
    // adds no renderer.
    MeshPtr mesh = Data().positions.empty() ? nullptr : Build(name);
    return {std::move(name), std::move(mesh), _materials, _blocks, traits};
}

SceneObject& AddProp(SceneObject& parent, const Prop& prop, const Place& place) {
    SceneObject& object = parent.AddChild(prop.name, place.position, Euler(0, place.yaw, 0));
    object.SetLocalScale(Vec3(place.scale));
    if (prop.mesh) {
        MeshRenderer& renderer = AddMesh(object, prop.mesh, prop.materials);
        renderer.castShadows = prop.traits.castsShadow;
        renderer.drawDistance = prop.traits.drawDistance;
    }
    if (prop.traits.mass > 0) object.Add<RigidBody>().SetMass(prop.traits.mass).SetDrag(0.15f).SetAngularDrag(0.8f);
    AddColliders(object, prop);
    return object;
}

Scenery::Scenery(Scene& scene) : _fixed(scene.Add("Scenery")), _loose(scene.Add("LooseProps")) {
    _fixed.Add<NavMeshSource>();
}

SceneObject& Scenery::Add(const Prop& prop, const Place& place) const {
    if (prop.traits.mass > 0) return AddProp(_loose, prop, place);
    SceneObject& object = AddProp(_fixed, prop, place);
    // A prop without a mesh has no renderer to mark.
    if (prop.mesh) object.Get<MeshRenderer>()->isStatic = true;
    return object;
}

void Scenery::AddAll(const Prop& prop, const Places& places) const {
    for (const Place& place : places) Add(prop, place);
}

void Scenery::AddMixed(const std::vector<Prop>& props, const Places& places) const {
    // With two props, even places get the first and odd ones the second. `props` may be empty only
    // if `places` is too.
    for (size_t i = 0; i < places.size(); ++i) Add(props[i % props.size()], places[i]);
}

}  // namespace content
