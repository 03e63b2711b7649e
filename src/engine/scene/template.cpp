/*
 * Builds scene objects from a shared, read-only recipe. One overload of Instantiate does the work:
 * it creates the root, runs the builder on it and destroys it again if the builder throws. The
 * posed overload and Copy call that one and then adjust what it returns.
 */
#include "engine/scene/template.h"

#include "engine/scene/world.h"

namespace engine {

Template::Template(std::string name, Builder build)
    : _recipe(std::make_shared<const Data>(std::move(name), std::move(build))) {}

const Template::Data& Template::Recipe() const {
    if (!_recipe) throw std::logic_error{"an empty template was used"};
    return *_recipe;
}

SceneObject& Template::Instantiate(Ref<SceneObject> parent) const {
    const Data& recipe = Recipe();
    const Construction construction;
    SceneObject& root = parent ? parent->AddChild(recipe.name) : World::Create(recipe.name);
    root._origin = *this;
    try {
        recipe.build(root);
    } catch (...) {
        DestroyNow(root);
        throw;
    }
    return root;
}

SceneObject& Template::Instantiate(Vec3 position, Quat rotation, Ref<SceneObject> parent) const {
    // Held around the inner call too, so that nothing wakes until the pose is set.
    const Construction construction;
    SceneObject& root = Instantiate(parent);
    root.SetPose(position, rotation);
    return root;
}

SceneObject& Copy(const SceneObject& original) {
    const Construction construction;
    // This starts from the recipe, so children or component values changed since then are not
    // carried over.
    SceneObject& copy = original.Origin().Instantiate(original.Parent());
    copy.SetName(original.Name());
    copy.SetLocalPose(original.LocalPosition(), original.LocalRotation());
    copy.SetLocalScale(original.LocalScale());
    copy.SetActive(original.IsActive());
    return copy;
}

}  // namespace engine
