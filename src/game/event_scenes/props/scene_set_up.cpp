/*
 * Prepares scenery once, at start: one component walks the tree below it and duplicates the
 * objects whose names match, the other overwrites the materials of the renderers it finds. How a
 * match is duplicated depends on whether it came from a template.
 */
#include "game/event_scenes/props/scene_set_up.h"

#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene_object.h"

namespace game {

using namespace engine;

namespace {

constexpr std::string_view kTwinSuffix = "_Collider";

/// What is not an instance of a template can be copied only as far as its pose, mesh and mesh collider go.
SceneObject& CopyScenery(const SceneObject& original, SceneObject& parent) {
    SceneObject& copy = parent.AddChild(original.Name(), original.LocalPosition(), original.LocalRotation());
    copy.SetLocalScale(original.LocalScale());
    copy.SetLayer(original.Layer());
    copy.SetTag(original.Tag());
    copy.SetActive(original.IsActive());
    if (const Ref<MeshRenderer> renderer = original.Get<MeshRenderer>())
        AddMesh(copy, renderer->mesh, renderer->materials);
    if (const Ref<MeshCollider> collider = original.Get<MeshCollider>()) {
        copy.Add<MeshCollider>().SetConvex(collider->IsConvex()).SetMesh(collider->SharedMesh());
    }
    for (const Ref<SceneObject>& child : original.Children()) CopyScenery(*child, copy);
    return copy;
}

void AddTwinsBelow(SceneObject& parent) {
    for (const Ref<SceneObject>& child : parent.Children()) {
        // Going down first means that a match nested in another has its twin before CopyScenery()
        // copies the outer one, so the outer twin holds both.
        AddTwinsBelow(*child);
        const std::string& name = child->Name();
        // A twin's name still contains "_ok", as in "rail_ok_Collider", so without the second test
        // it would count as a match itself.
        if (name.find("_ok") == std::string::npos || name.find(kTwinSuffix) != std::string::npos) continue;
        SceneObject& twin = child->Origin() ? Copy(*child) : CopyScenery(*child, parent);
        twin.SetName(name + std::string(kTwinSuffix));
    }
}

}  // namespace

void Add_Coliider::OnStart() { AddTwinsBelow(Object()); }

void null_matrial::OnStart() {
    // Inactive objects are included so that they have the material when they are switched on.
    // Filling replaces what is in the slots and keeps their number.
    for (const Ref<MeshRenderer>& renderer : Object().GetAllInChildren<MeshRenderer>(Inactive::Include)) {
        std::ranges::fill(renderer->materials, standard);
    }
}

}  // namespace game
