/*
 * Makes root objects, adding each to the end of the scene's list before placing it.
 */
#include "engine/scene/scene.h"

namespace engine {

SceneObject& Scene::Add(std::string name, Vec3 position, Quat rotation) {
    SceneObject& object = *_roots.emplace_back(new SceneObject{std::move(name), *this});
    object.SetLocalPose(position, rotation);
    return object;
}

}  // namespace engine
