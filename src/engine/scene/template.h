#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace engine {

class SceneObject;

/// A recipe for a scene object: a name, and a function that fills a new object. It is cheap to copy.
///
/// An instance is built whole and placed before any of its components wakes. To set more of its fields before that,
/// instantiate it inside a Construction.
class Template {
public:
    using Builder = std::function<void(SceneObject& root)>;

    Template() = default;
    Template(std::string name, Builder build);

    explicit operator bool() const { return _recipe != nullptr; }
    /// Also the name of its instances. This and the rest throw for an empty template.
    const std::string& Name() const { return Recipe().name; }

    /// A root of the active scene, or the last child of `parent`, in the local pose that the builder gives it.
    SceneObject& Instantiate(Ref<SceneObject> parent = {}) const;
    /// The same, at a pose in the world.
    SceneObject& Instantiate(Vec3 position, Quat rotation = kNoRotation, Ref<SceneObject> parent = {}) const;

    friend bool operator==(const Template&, const Template&) = default;

private:
    struct Data {
        std::string name;
        Builder build;
    };

    const Data& Recipe() const;

    std::shared_ptr<const Data> _recipe;
};

/// A fresh instance of the template that `original` was made from, with its name, parent, pose and switch.
SceneObject& Copy(const SceneObject& original);

}  // namespace engine
