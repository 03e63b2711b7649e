#pragma once

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/scene/resources.h"
#include "engine/scene/scene_object.h"

namespace game {

/// The object that carries the framework's agents through every scene, and the canvas of its panels.
/// Both are made when first needed.
class ServiceContainer {
public:
    static engine::SceneObject& gameObject();
    static engine::SceneObject& canvas();

    template <typename T>
    static T& AddComponent() {
        return gameObject().Add<T>();
    }
    template <typename T>
    static T& AddComponentUI() {
        return canvas().Add<T>();
    }
    static engine::SceneObject& Instantiate(const engine::Template& prefab) { return prefab.Instantiate(gameObject()); }
    /// With `add_beginning` it is drawn below the others.
    static engine::SceneObject& InstantiateUI(const engine::Template& prefab, bool add_beginning);

    /// Destroys any object but the container.
    static void Destroy(engine::Ref<engine::SceneObject> object, float delay = 0);
};

/// Base of a component of which there is one. The first wins; a later one removes itself.
template <typename T>
class AgentObject : public engine::Component {
public:
    static engine::Ref<T> Instance() { return static_cast<T*>(agent.Get()); }

    /// Adds a T to the container when there is none.
    static T& CheckAgent() { return agent ? *Instance() : ServiceContainer::AddComponent<T>(); }
    /// Makes the agent from a template when there is none. False when the template is missing.
    static bool CheckAgent(std::string_view path) {
        return CheckFromTemplate(path, [](const engine::Template& prefab) { ServiceContainer::Instantiate(prefab); });
    }
    static bool CheckUIAgent(std::string_view path, bool add_beginning = false) {
        return CheckFromTemplate(
            path, [=](const engine::Template& prefab) { ServiceContainer::InstantiateUI(prefab, add_beginning); });
    }

protected:
    /// Claims the place at once, so that the agent can be used while a scene is still being built.
    AgentObject() {
        if (!agent) agent = this;
    }

    /// For an agent of which several may live, to say which one is current.
    static void SetAgent(engine::Ref<AgentObject> current) { agent = current; }

    /// The OnCreate of the one that won.
    virtual void OnAgentCreate() {}

private:
    static inline engine::Ref<AgentObject> agent;

    void OnCreate() final {
        if (!agent) agent = this;
        if (agent == this) return OnAgentCreate();
        engine::DestroyNow(this);
    }

    template <typename Make>
    static bool CheckFromTemplate(std::string_view path, Make make) {
        if (agent) return true;
        if (const engine::Template prefab = engine::Resources::FindTemplate(path)) {
            make(prefab);
            return true;
        }
        engine::Log::Warning("{}: Prefab not found to path {}", engine::ShortTypeName(typeid(T)), path);
        return false;
    }
};

}  // namespace game
