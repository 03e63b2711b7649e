/*
 * Owns the loaded scenes and moves them in and out. LoadScene and UnloadScene only queue a
 * closure; RunOperations carries out at most one per call, which ends in LoadSceneNow or Unload.
 * Unloading destroys the objects, raises the event and then erases the scene itself. Objects given
 * to Keep move to a separate scene that stays out of the loaded list, so loads leave it alone
 * while searches still walk it.
 */
#include "engine/scene/world.h"

#include <deque>

#include "engine/core/clock.h"
#include "engine/core/text.h"
#include "engine/scene/lifecycle.h"

namespace engine {
namespace {

// Stands for an unknown name, and for scenes that were never registered: the kept one and the
// empty ones.
constexpr int kNoBuildIndex = -1;
constexpr float kReadyProgress = 0.9f;

struct Registration {
    std::string name;
    World::SceneBuilder build;
};

struct Request {
    std::shared_ptr<SceneOperation> operation;
    std::function<void()> carryOut;
};

// A position in this list is the build index, so entries are only ever appended.
std::vector<Registration> registrations;
// Held by pointer, so a Scene keeps its address while the list grows and references to it stay
// good.
std::vector<std::unique_ptr<Scene>> loaded;
std::deque<Request> requests;
Ref<Scene> active;
double loadTime = 0;

Scene& KeptScene() {
    static Scene kept{"Kept", kNoBuildIndex};
    return kept;
}

int BuildIndexOf(std::string_view name) {
    const auto found = std::ranges::find_if(
        registrations, [name](const Registration& scene) { return EqualsIgnoringCase(scene.name, name); });
    return found == registrations.end() ? kNoBuildIndex : static_cast<int>(found - registrations.begin());
}

std::shared_ptr<SceneOperation> Enqueue(std::function<void()> carryOut) {
    // The caller and the queue share the operation, so the caller can still read its result after
    // the request has left the queue.
    return requests.emplace_back(std::make_shared<SceneOperation>(), std::move(carryOut)).operation;
}

/// Hooks of the dying may leave new objects behind; those go too.
void Empty(Scene& scene) {
    for (auto roots = scene.Roots(); !roots.empty(); roots = scene.Roots()) Lifecycle::DestroyObjects(roots);
}

// Lets a load or unload go on when a builder or listener throws. Only exceptions derived from
// std::exception are caught; others pass through.
template <typename Call>
void Guarded(const Scene& scene, Call call) {
    try {
        call();
    } catch (const std::exception& error) {
        ReportFailure("the scene " + scene.Name(), error);
    }
}

}  // namespace

void World::RegisterScene(std::string name, SceneBuilder build) {
    // Case is ignored here as in every lookup, so "Menu" and "menu" clash.
    if (CanLoad(name)) throw std::logic_error{"two scenes are named " + name};
    registrations.push_back({std::move(name), std::move(build)});
}

bool World::CanLoad(std::string_view name) { return BuildIndexOf(name) != kNoBuildIndex; }

std::vector<std::string> World::SceneNames() {
    std::vector<std::string> names;
    for (const Registration& scene : registrations) names.push_back(scene.name);
    return names;
}

std::shared_ptr<SceneOperation> World::LoadScene(std::string_view name, LoadMode mode) {
    if (!CanLoad(name)) return nullptr;
    // The name is copied because the view may not outlive the call, while the request runs later.
    return Enqueue([name = std::string{name}, mode] { LoadSceneNow(name, mode); });
}

Scene& World::LoadSceneNow(std::string_view name, LoadMode mode) {
    const int index = BuildIndexOf(name);
    if (index == kNoBuildIndex) throw std::invalid_argument{"there is no scene named " + std::string{name}};

    // A Single load destroys this scene, after which `before` tests as null. The name is saved
    // first because the event still needs it.
    const Ref<Scene> before = active;
    const std::string nameBefore = before ? before->Name() : "";
    if (mode == LoadMode::Single) {
        while (!loaded.empty()) Unload(*loaded.back());
        loadTime = Clock::PreciseTime();
    }

    Scene& scene = *loaded.emplace_back(std::make_unique<Scene>(registrations[index].name, index));
    // Active during the build, so that objects the builder makes through World::Create land in
    // this scene. An Additive load gives the place back to the earlier scene below.
    active = scene;
    {
        // This block closes before the events are raised, so listeners meet objects that are
        // already awake.
        const Construction construction;
        Guarded(scene, [&] { registrations[index].build(scene); });
        if (before) active = before;
    }
    // If `before` survived, the active scene is the same as at the start and there is no change to
    // announce.
    if (!before) Guarded(scene, [&] { OnActiveSceneChanged.Raise(nameBefore, scene); });
    Guarded(scene, [&] { OnSceneLoaded.Raise(scene, mode); });
    return scene;
}

std::shared_ptr<SceneOperation> World::UnloadScene(std::string_view name) {
    const Ref<Scene> scene = FindScene(name);
    if (!scene) return nullptr;
    // The request holds a Ref and tests it again when it runs, as an earlier request may have
    // unloaded the scene by then.
    return Enqueue([scene] {
        if (!scene) return;
        const auto other = std::ranges::find_if(loaded, [&](const auto& each) { return scene != each.get(); });
        // Another loaded scene takes over first, while both still exist. If there is none,
        // ActiveScene makes an empty one when next asked.
        if (scene == active && other != loaded.end()) SetActiveScene(**other);
        Unload(*scene);
    });
}

void World::Unload(Scene& scene) {
    Empty(scene);
    Guarded(scene, [&] { OnSceneUnloaded.Raise(scene); });
    // Listeners of the event may have added objects, so the scene is emptied once more. It is
    // destroyed at the end of this method, and `scene` must not be used after that.
    Empty(scene);
    Lifecycle::Sweep();
    std::erase_if(loaded, [&](const auto& each) { return each.get() == &scene; });
}

Scene& World::CreateEmptyScene(std::string name) {
    return *loaded.emplace_back(std::make_unique<Scene>(std::move(name), kNoBuildIndex));
}

Scene& World::ActiveScene() {
    // Falls back to the scene loaded longest, or to a new one without a name, so callers always
    // get a scene. No change event is raised for this.
    if (!active) active = loaded.empty() ? CreateEmptyScene("") : *loaded.front();
    return *active;
}

void World::SetActiveScene(Scene& scene) {
    if (active == &scene) return;
    const std::string nameBefore = active ? active->Name() : "";
    active = scene;
    Guarded(scene, [&] { OnActiveSceneChanged.Raise(nameBefore, scene); });
}

Ref<Scene> World::FindScene(std::string_view name) {
    const auto found =
        std::ranges::find_if(loaded, [name](const auto& scene) { return EqualsIgnoringCase(scene->Name(), name); });
    return found == loaded.end() ? nullptr : found->get();
}

float World::TimeSinceSceneLoad() { return static_cast<float>(Clock::PreciseTime() - loadTime); }

SceneObject& World::Create(std::string name, Vec3 position, Quat rotation) {
    return ActiveScene().Add(std::move(name), position, rotation);
}

void World::Keep(SceneObject& object) {
    // The whole tree moves, so keeping a child keeps its parents and siblings as well.
    SceneObject& root = object.Root();
    if (root._scene == &KeptScene() || root._dying) return;
    root.Unlink();
    root.MoveToScene(KeptScene());
    KeptScene()._roots.push_back(&root);
}

Ref<SceneObject> World::Find(std::string_view name) {
    Ref<SceneObject> found;
    ForEachObject(Inactive::Skip, [&](SceneObject& object) {
        // The walk cannot be stopped early, so later matches are ignored. Kept objects come last
        // and are found only if no loaded scene has a match.
        if (!found && object.Name() == name) found = object;
    });
    return found;
}

Ref<SceneObject> World::FindWithTag(std::string_view tag) {
    const std::vector<Ref<SceneObject>> found = FindAllWithTag(tag);
    return found.empty() ? nullptr : found.front();
}

std::vector<Ref<SceneObject>> World::FindAllWithTag(std::string_view tag) {
    std::vector<Ref<SceneObject>> found;
    ForEachObject(Inactive::Skip, [&](SceneObject& object) {
        if (object.HasTag(tag)) found.emplace_back(object);
    });
    return found;
}

void World::ForEachObject(Inactive inactive, const std::function<void(SceneObject&)>& visit) {
    const auto walk = [&](const Scene& scene) {
        for (SceneObject* root : scene._roots) root->ForEachInTree(inactive, visit);
    };
    for (const auto& scene : loaded) walk(*scene);
    walk(KeptScene());
}

void World::RunOperations() {
    // One a frame, in the order asked, so that every scene starts before the next takes its place.
    if (requests.empty()) return;
    requests.front().operation->progress = kReadyProgress;
    // A request that is held back stays at the front and so holds up all those behind it.
    if (!requests.front().operation->allowActivation) return;

    const Request request = std::move(requests.front());
    // Removed before it runs, because hooks it sets off may queue more requests, and so that one
    // that throws is not run again.
    requests.pop_front();
    request.carryOut();
    request.operation->progress = 1;
    request.operation->isDone = true;
}

void World::DestroyEverything() {
    requests.clear();
    // Hooks of dying kept objects can create objects in a new scene, and unloading can leave new
    // kept ones, so both are cleared until neither has any left.
    while (!loaded.empty() || !KeptScene()._roots.empty()) {
        while (!loaded.empty()) Unload(*loaded.back());
        Lifecycle::DestroyObjects(KeptScene().Roots());
    }
    Lifecycle::Sweep();
}

}  // namespace engine
