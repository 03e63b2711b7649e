#pragma once

#include <string>
#include <vector>

#include "engine/scene/scene_object.h"

namespace engine {

/// Objects that are loaded and unloaded together.
class Scene final : public Tracked {
public:
    Scene(std::string name, int buildIndex) : _name(std::move(name)), _buildIndex(buildIndex) {}

    const std::string& Name() const { return _name; }
    /// Its place among the registered scenes; -1 for one that was made empty.
    int BuildIndex() const { return _buildIndex; }

    /// A new root object.
    SceneObject& Add(std::string name, Vec3 position = {}, Quat rotation = kNoRotation);
    /// A copy, so the scene may change while it is walked.
    std::vector<Ref<SceneObject>> Roots() const { return {_roots.begin(), _roots.end()}; }

private:
    friend class SceneObject;
    friend class World;

    std::string _name;
    int _buildIndex;
    std::vector<SceneObject*> _roots;
};

}  // namespace engine
