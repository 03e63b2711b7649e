#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/layers.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"
#include "engine/scene/transform.h"

namespace engine {

class Scene;

/// Whether a search looks at inactive objects too.
enum class Inactive { Skip, Include };

/// A named place in a scene that carries components. The scene owns it; everyone else holds a Ref.
class SceneObject final : public Tracked, public Transform {
public:
    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    /// The names from its root down, joined by "/".
    std::string Path() const;

    const std::string& Tag() const { return _tag; }
    bool HasTag(std::string_view tag) const { return _tag == tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }

    int Layer() const { return _layer; }
    void SetLayer(int layer);
    /// Of the object and of everything under it.
    void SetLayerRecursively(int layer);

    /// The object's own switch.
    bool IsActive() const { return _active; }
    /// Whether it and all its ancestors are switched on.
    bool IsActiveInHierarchy() const { return _activeInHierarchy; }
    void SetActive(bool active);

    Scene& OwningScene() const { return *_scene; }
    /// The template it was made from; empty for any other object.
    const Template& Origin() const { return _origin; }

    // The tree

    /// A new last child, on the same layer.
    SceneObject& AddChild(std::string name, Vec3 localPosition = {}, Quat localRotation = kNoRotation);
    Ref<SceneObject> Parent() const { return ParentOrNull(); }
    /// Null for a root. For walks up the tree.
    SceneObject* ParentOrNull() const { return static_cast<SceneObject*>(_parent); }
    /// An empty parent makes it a root. It joins its new parent's scene.
    void SetParent(Ref<SceneObject> parent, bool keepWorldPose = true);
    SceneObject& Root();
    /// True for the object itself too.
    bool IsWithin(const SceneObject& ancestor) const;

    int ChildCount() const { return static_cast<int>(_children.size()); }
    SceneObject& Child(int index) const { return *static_cast<SceneObject*>(_children.at(index)); }
    /// A copy, so the tree may change while it is walked.
    std::vector<Ref<SceneObject>> Children() const;
    /// By a name, or by a path such as "Body/Bonnet".
    Ref<SceneObject> FindChild(std::string_view path) const;
    /// The first with that name, at any depth.
    Ref<SceneObject> FindDescendant(std::string_view name) const;
    int SiblingIndex() const;
    /// An index out of range means the nearer end.
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(INT32_MAX); }

    /// Changes whenever, at or under this object, a child or component comes, goes or moves, or an object is
    /// switched. Compare it with the one last seen to skip work.
    uint32_t TreeVersion() const { return _treeVersion; }

    /// Visits this object and then its descendants, depth first. The tree must not change meanwhile.
    template <typename Visit>
    void ForEachInTree(Inactive inactive, Visit&& visit) {
        if (inactive == Inactive::Skip && !_activeInHierarchy) return;
        visit(*this);
        for (Transform* child : _children) static_cast<SceneObject*>(child)->ForEachInTree(inactive, visit);
    }

    // Components. A search may ask for any base class or interface.

    /// Inside a scene's or template's builder, or a Construction, the component wakes when that ends. Anywhere else
    /// it wakes at once.
    template <std::derived_from<Component> T, typename... Args>
    T& Add(Args&&... args) {
        return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
    }

    template <typename T>
    Ref<T> Get() const {
        for (const Component* component : _components) {
            if (const T* found = dynamic_cast<const T*>(component)) return const_cast<T*>(found);
        }
        return {};
    }
    template <typename T>
    T& GetOrAdd() {
        const Ref<T> found = Get<T>();
        return found ? *found : Add<T>();
    }
    template <typename T>
    std::vector<Ref<T>> GetAll() const {
        std::vector<Ref<T>> found;
        AppendAll(found);
        return found;
    }
    /// On this object or the nearest ancestor that has one.
    template <typename T>
    Ref<T> GetInParents() const {
        const Ref<T> found = Get<T>();
        return found || !_parent ? found : ParentOrNull()->GetInParents<T>();
    }
    /// On this object or a descendant. Inactive::Skip passes over the descendants that are switched off.
    template <typename T>
    Ref<T> GetInChildren(Inactive inactive = Inactive::Skip) const {
        Ref<T> found = Get<T>();
        for (int i = 0; !found && i < ChildCount(); ++i) {
            if (inactive == Inactive::Include || Child(i)._active) found = Child(i).GetInChildren<T>(inactive);
        }
        return found;
    }
    template <typename T>
    std::vector<Ref<T>> GetAllInChildren(Inactive inactive = Inactive::Skip) const {
        std::vector<Ref<T>> found;
        AppendAllInChildren(found, inactive);
        return found;
    }
    std::span<Component* const> Components() const { return _components; }

    /// Calls a notice on each component that has been created: `object.Notify(&Component::OnJointBreak, force)`.
    template <typename... Params, typename... Args>
    void Notify(void (Component::*notice)(Params...), Args&&... args) {
        for (size_t i = 0; i < _components.size();) {
            Component* const component = _components[i];
            if (component->_created) component->Guarded([&] { (component->*notice)(args...); });
            // A component that destroyed itself has left its place to the next one.
            if (i < _components.size() && _components[i] == component) ++i;
        }
    }

private:
    friend class Lifecycle;
    friend class Scene;
    friend class Template;
    friend class World;

    SceneObject(std::string name, Scene& scene) : _name(std::move(name)), _scene(&scene) {}

    Component& Attach(std::unique_ptr<Component> component);
    void MoveToScene(Scene& scene);
    void Unlink();
    void MarkTreeChanged();
    void RefreshActivity();
    void SpreadActivity(std::vector<Ref<Component>>& affected);

    template <typename T>
    void AppendAll(std::vector<Ref<T>>& found) const {
        for (Component* component : _components) {
            if (T* match = dynamic_cast<T*>(component)) found.emplace_back(match);
        }
    }
    template <typename T>
    void AppendAllInChildren(std::vector<Ref<T>>& found, Inactive inactive) const {
        AppendAll(found);
        for (int i = 0; i < ChildCount(); ++i) {
            if (inactive == Inactive::Include || Child(i)._active) Child(i).AppendAllInChildren(found, inactive);
        }
    }

    std::string _name;
    std::string _tag;
    Scene* _scene;
    Template _origin;
    std::vector<Component*> _components;  ///< Owned, like the children: Lifecycle frees them.
    uint32_t _treeVersion = 1;
    int _layer = kDefaultLayer;
    bool _active = true;
    bool _activeInHierarchy = true;
    bool _dying = false;
};

/// Destroys at the end of the frame, or of the one in which `delay` seconds of game time have passed.
/// An empty reference is left alone.
void Destroy(Ref<SceneObject> object, float delay = 0);
void Destroy(Ref<Component> component, float delay = 0);
/// Destroys at once: every Ref reads as empty on return. The memory stays until the end of the frame, so a component
/// may do this to itself.
void DestroyNow(Ref<SceneObject> object);
void DestroyNow(Ref<Component> component);

/// While one lives, new components do not wake, so that their fields can be set first.
class Construction {
public:
    Construction();
    Construction(const Construction&) = delete;
    Construction& operator=(const Construction&) = delete;
    ~Construction();
};

}  // namespace engine
