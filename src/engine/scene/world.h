#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "engine/scene/scene.h"

namespace engine {

enum class LoadMode {
    Single,    ///< Takes the place of every loaded scene.
    Additive,  ///< Joins them.
};

/// A load or unload of a scene that has been asked for. It is carried out at the beginning of a frame.
struct SceneOperation {
    /// 0..1. A load that is held back stands at 0.9.
    float progress = 0;
    bool isDone = false;
    /// While this is off, a load waits with the old scene still running.
    bool allowActivation = true;
};

/// The loaded scenes, and the objects that are kept from one to the next.
class World {
public:
    using SceneBuilder = std::function<void(Scene&)>;

    /// After its objects have been created and enabled, and before they start.
    static inline Event<Scene&, LoadMode> OnSceneLoaded;
    /// After its objects are gone.
    static inline Event<Scene&> OnSceneUnloaded;
    /// With the name of the scene that was active before, and the new one.
    static inline Event<const std::string&, Scene&> OnActiveSceneChanged;

    // Scenes. They are found by name whatever its case.

    /// Build indices count up from 0 in the order of registration.
    static void RegisterScene(std::string name, SceneBuilder build);
    static bool CanLoad(std::string_view name);
    /// By build index.
    static std::vector<std::string> SceneNames();

    /// Null when there is no such scene.
    static std::shared_ptr<SceneOperation> LoadScene(std::string_view name, LoadMode mode = LoadMode::Single);
    /// At once, so never from inside a hook: for start-up and tests. Throws when there is no such scene.
    static Scene& LoadSceneNow(std::string_view name, LoadMode mode = LoadMode::Single);
    /// Null when no such scene is loaded.
    static std::shared_ptr<SceneOperation> UnloadScene(std::string_view name);
    static Scene& CreateEmptyScene(std::string name);

    /// Where new root objects go. Before any scene is loaded it is an empty one.
    static Scene& ActiveScene();
    static void SetActiveScene(Scene& scene);
    static Ref<Scene> FindScene(std::string_view name);
    /// Game time since the last single load.
    static float TimeSinceSceneLoad();

    // Objects

    /// A new root object of the active scene.
    static SceneObject& Create(std::string name, Vec3 position = {}, Quat rotation = kNoRotation);
    /// Lets the object's root, with all under it, outlive every scene.
    static void Keep(SceneObject& object);

    /// Searches walk every object, so they are not for each frame. By name and tag they find only active ones.
    static Ref<SceneObject> Find(std::string_view name);
    static Ref<SceneObject> FindWithTag(std::string_view tag);
    static std::vector<Ref<SceneObject>> FindAllWithTag(std::string_view tag);
    template <typename T>
    static std::vector<Ref<T>> FindAll(Inactive inactive = Inactive::Skip) {
        std::vector<Ref<T>> found;
        ForEachObject(inactive, [&](SceneObject& object) { object.AppendAll(found); });
        return found;
    }
    template <typename T>
    static Ref<T> FindFirst(Inactive inactive = Inactive::Skip) {
        Ref<T> found;
        ForEachObject(inactive, [&](SceneObject& object) {
            if (!found) found = object.Get<T>();
        });
        return found;
    }
    /// The scenes must not change meanwhile.
    static void ForEachObject(Inactive inactive, const std::function<void(SceneObject&)>& visit);

private:
    friend class FrameLoop;

    static void RunOperations();
    static void Unload(Scene& scene);
    static void DestroyEverything();
};

}  // namespace engine
