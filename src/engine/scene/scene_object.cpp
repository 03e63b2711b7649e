/*
 * Keeps the object tree consistent as objects are switched, moved and given components. Changes to
 * the structure or to a switch raise the version of the objects from there up to the root, through
 * MarkTreeChanged. A change of activity first spreads down the tree, and only then does Lifecycle
 * act on the components it touched. Roots stand in the scene's list, and SetParent and Unlink keep
 * that list in step with the parent links. Destruction is handed on to Lifecycle.
 */
#include "engine/scene/scene_object.h"

#include "engine/core/log.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/scene.h"

namespace engine {

std::string SceneObject::Path() const { return _parent ? ParentOrNull()->Path() + "/" + _name : _name; }

void SceneObject::SetLayer(int layer) {
    if (layer < 0 || layer >= kLayerCount) return Log::Error("\"{}\" cannot stand on layer {}", Path(), layer);
    if (std::exchange(_layer, layer) != layer) Notify(&Component::OnLayerChanged);
}

void SceneObject::SetLayerRecursively(int layer) {
    ForEachInTree(Inactive::Include, [layer](SceneObject& object) { object.SetLayer(layer); });
}

void SceneObject::SetActive(bool active) {
    if (std::exchange(_active, active) == active) return;
    MarkTreeChanged();
    RefreshActivity();
}

SceneObject& SceneObject::AddChild(std::string name, Vec3 localPosition, Quat localRotation) {
    auto& child = *new SceneObject{std::move(name), *_scene};
    child._layer = _layer;
    // Copied directly, without a refresh, as a new child has no components to enable yet.
    child._activeInHierarchy = _activeInHierarchy;
    child.Link(this, false);
    child.SetLocalPose(localPosition, localRotation);
    MarkTreeChanged();
    return child;
}

void SceneObject::SetParent(Ref<SceneObject> parent, bool keepWorldPose) {
    // Making a root a root again ends here too, and a dying object keeps its place.
    if (parent.Get() == ParentOrNull() || _dying) return;
    if (parent && parent->IsWithin(*this)) return Log::Error("\"{}\" cannot be its own ancestor", Path());

    if (_parent) {
        // The old ancestors are marked before Link, while they can still be reached through the
        // parent.
        ParentOrNull()->MarkTreeChanged();
    } else {
        std::erase(_scene->_roots, this);
    }
    Link(parent.Get(), keepWorldPose);
    if (parent) {
        MoveToScene(*parent->_scene);
    } else {
        _scene->_roots.push_back(this);
    }
    MarkTreeChanged();
    RefreshActivity();

    // Held as Refs from before the first notice, because a hook may move or destroy any of them.
    std::vector<Ref<SceneObject>> moved;
    ForEachInTree(Inactive::Include, [&](SceneObject& object) { moved.emplace_back(object); });
    for (const Ref<SceneObject>& object : moved) {
        if (object) object->Notify(&Component::OnParentChanged);
    }
}

SceneObject& SceneObject::Root() { return _parent ? ParentOrNull()->Root() : *this; }

bool SceneObject::IsWithin(const SceneObject& ancestor) const {
    return this == &ancestor || (_parent && ParentOrNull()->IsWithin(ancestor));
}

std::vector<Ref<SceneObject>> SceneObject::Children() const {
    std::vector<Ref<SceneObject>> children;
    children.reserve(_children.size());
    for (int i = 0; i < ChildCount(); ++i) children.emplace_back(Child(i));
    return children;
}

Ref<SceneObject> SceneObject::FindChild(std::string_view path) const {
    const size_t slash = path.find('/');
    for (int i = 0; i < ChildCount(); ++i) {
        SceneObject& child = Child(i);
        // For "Body/Bonnet" this compares "Body"; without a slash, substr takes the whole name. A
        // Body without a Bonnet does not end the search, as the next sibling of that name is
        // tried.
        if (child._name != path.substr(0, slash)) continue;
        if (slash == path.npos) return child;
        if (const Ref<SceneObject> found = child.FindChild(path.substr(slash + 1))) return found;
    }
    return {};
}

Ref<SceneObject> SceneObject::FindDescendant(std::string_view name) const {
    for (int i = 0; i < ChildCount(); ++i) {
        // A match deep under the first child comes before the second child itself.
        if (Child(i)._name == name) return Child(i);
        if (const Ref<SceneObject> found = Child(i).FindDescendant(name)) return found;
    }
    return {};
}

int SceneObject::SiblingIndex() const {
    const auto indexIn = [this](const auto& list) { return std::ranges::find(list, this) - list.begin(); };
    return static_cast<int>(_parent ? indexIn(ParentOrNull()->_children) : indexIn(_scene->_roots));
}

void SceneObject::SetSiblingIndex(int index) {
    if (_dying || SiblingIndex() == index) return;
    const auto moveIn = [&](auto& list) {
        std::erase(list, this);
        // The index counts places with the object already taken out: in A B C D, moving A to 2
        // gives B C A D, and INT32_MAX is clamped to 3, the end.
        list.insert(list.begin() + std::clamp(index, 0, static_cast<int>(list.size())), this);
    };
    if (_parent) {
        moveIn(ParentOrNull()->_children);
    } else {
        moveIn(_scene->_roots);
    }
    MarkTreeChanged();
}

Component& SceneObject::Attach(std::unique_ptr<Component> component) {
    Component& added = *_components.emplace_back(component.release());
    // Set before Admit, which may wake the component at once, when its hooks can already ask for
    // the object.
    added._object = this;
    MarkTreeChanged();
    Lifecycle::Admit(added);
    return added;
}

void SceneObject::MoveToScene(Scene& scene) {
    // A tree lies in one scene, so looking at its top is enough.
    if (_scene != &scene) ForEachInTree(Inactive::Include, [&](SceneObject& object) { object._scene = &scene; });
}

void SceneObject::Unlink() {
    if (!_parent) {
        std::erase(_scene->_roots, this);
        return;
    }
    ParentOrNull()->MarkTreeChanged();
    // Unlike SetParent, this does not enter the object among the scene's roots.
    Link(nullptr, true);
}

void SceneObject::MarkTreeChanged() {
    for (SceneObject* object = this; object; object = object->ParentOrNull()) ++object->_treeVersion;
}

void SceneObject::RefreshActivity() {
    // The whole tree learns its new state before any hook can ask for it.
    std::vector<Ref<Component>> affected;
    SpreadActivity(affected);
    Lifecycle::RefreshInOrder(affected);
}

void SceneObject::SpreadActivity(std::vector<Ref<Component>>& affected) {
    const bool active = _active && !_dying && (!_parent || ParentOrNull()->_activeInHierarchy);
    // No change here means none below, so the subtree is skipped: switching off a parent leaves a
    // child that was already off alone, with all under it.
    if (std::exchange(_activeInHierarchy, active) == active) return;
    affected.insert(affected.end(), _components.begin(), _components.end());
    for (int i = 0; i < ChildCount(); ++i) Child(i).SpreadActivity(affected);
}

void Destroy(Ref<SceneObject> object, float delay) { Lifecycle::DestroyLater(object, delay); }

void Destroy(Ref<Component> component, float delay) { Lifecycle::DestroyLater(component, delay); }

void DestroyNow(Ref<SceneObject> object) {
    if (object) Lifecycle::DestroyObjects({object});
}

void DestroyNow(Ref<Component> component) {
    if (component) Lifecycle::DestroyComponent(*component);
}

Construction::Construction() { Lifecycle::BeginConstruction(); }

Construction::~Construction() { Lifecycle::EndConstruction(); }

}  // namespace engine
