#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/scene/scene_object.h"

namespace game {

/// A component that wants to hear when its object is handed out.
class IPoolObject {
public:
    virtual ~IPoolObject() = default;
    virtual void OnObjectSpawn() = 0;
};

/// Ready-made instances of templates, by tag. An instance is given back by switching it off; a pool with none free
/// grows by one.
class ObjectPool : public engine::Component {
public:
    struct Pool {
        std::string _tag;
        engine::Template _prefab;
        int _size = 0;                           ///< How many are made at once.
        engine::Ref<engine::SceneObject> _root;  ///< Their parent; left empty, one is made.
    };

    /// The first of those that live.
    static inline engine::Ref<ObjectPool> instance;

    // Set by the template.
    std::vector<Pool> _pools;
    engine::Ref<engine::SceneObject> _poolGORoot;  ///< Parent of all the pools' roots, if any.

    /// Both answer nothing for a tag without a pool. An empty `root` is the top of the scene.
    engine::Ref<engine::SceneObject> SpawnFromPool(std::string_view tag, engine::Vec3 position, engine::Quat rotation,
                                                   engine::Ref<engine::SceneObject> root = {});
    engine::Ref<engine::SceneObject> SpawnFromPool(std::string_view tag, engine::Ref<engine::SceneObject> root = {});

    /// Does nothing when the tag has a pool already.
    void AddObjToPool(const std::string& Tag, const engine::Template& Prefab, int Size);

private:
    struct Stock {
        engine::Template prefab;
        engine::Ref<engine::SceneObject> root;
        std::vector<engine::Ref<engine::SceneObject>> instances;  ///< In the order they were made.

        engine::SceneObject& Grow();
    };

    void OnCreate() override;
    void Build(const Pool& pool);
    engine::Ref<engine::SceneObject> TakeFree(std::string_view tag, engine::Ref<engine::SceneObject> root);

    std::map<std::string, Stock, std::less<>> _poolDictionary;
};

}  // namespace game
