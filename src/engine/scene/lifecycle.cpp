/*
 * Decides when component hooks run and when dead objects are freed. Refresh compares what a
 * component should be with what it is and calls OnCreate, OnEnable or OnDisable to close the gap;
 * changes of state come through it. Enable enters components in the lists that RunStarts and
 * RunUpdates walk. Destruction has two steps: SayFarewell runs the last hooks and Bury ends the
 * life, while the memory stays in the graveyard until Sweep. Lists hold references that turn empty
 * on death, so they are tested before use.
 */
#include "engine/scene/lifecycle.h"

#include <bit>

#include "engine/core/clock.h"
#include "engine/scene/routine_scheduler.h"

namespace engine {
namespace {

/// The components that may want one of the repeating hooks, in the order they were added.
struct UpdateList {
    struct Entry {
        uint64_t serial;
        Ref<Component> component;
    };
    std::vector<Entry> entries;
    // Kept apart so that a hook which enables components does not change the entries being walked.
    std::vector<Entry> newcomers;

    void TakeNewcomers() {
        if (newcomers.empty()) return;
        std::ranges::sort(newcomers, {}, &Entry::serial);
        // Both parts are sorted by then, so a merge restores the order: entries 2, 5, 9 and
        // newcomers 7, 3 become 2, 3, 5, 7, 9.
        const auto middle = entries.insert(entries.end(), newcomers.begin(), newcomers.end());
        std::ranges::inplace_merge(entries, middle, {}, &Entry::serial);
        newcomers.clear();
    }
};

struct Sentence {
    Ref<Tracked> target;
    double time;
};

uint64_t nextSerial = 1;
int constructionDepth = 0;
std::vector<Ref<Component>> held;
std::vector<Ref<Component>> unstarted;
std::array<UpdateList, 3> updateLists;
std::vector<Sentence> sentences;
std::vector<std::unique_ptr<Tracked>> graveyard;

}  // namespace

void Lifecycle::Admit(Component& component) {
    component._serial = nextSerial++;
    // While something is being built, its components wait in `held` and get no hooks, so none
    // wakes among half-made neighbours.
    component._held = constructionDepth > 0;
    if (component._held) {
        held.emplace_back(component);
    } else {
        Refresh(component);
    }
}

void Lifecycle::BeginConstruction() { ++constructionDepth; }

void Lifecycle::EndConstruction() {
    // Constructions may nest, and the outermost one lets go. The list is taken away first, so that
    // a hook which builds something fills a new one.
    if (--constructionDepth > 0) return;
    const std::vector<Ref<Component>> built = std::exchange(held, {});
    // All are let go first: a hook that activates an object further down expects it to wake there and then.
    for (const Ref<Component>& component : built) {
        if (component) component->_held = false;
    }
    for (const Ref<Component>& component : built) {
        if (component) Refresh(*component);
    }
}

void Lifecycle::Refresh(Component& component) {
    if (component._held) return;
    // Asked anew after each step, because OnCreate may itself deactivate or destroy the object.
    const auto isActive = [&] { return component._object->_activeInHierarchy && !component._dying; };
    // The mark is set before the hook runs, so a Refresh from inside OnCreate does not create it
    // twice. An inactive component is not marked and gets its OnCreate later.
    if (isActive() && !std::exchange(component._created, true)) component.Guarded([&] { component.OnCreate(); });

    if (!isActive()) component.StopAllRoutines();
    const bool wanted = isActive() && component._switchedOn;
    // Nothing happens if the state already fits, so calling Refresh again does no harm.
    if (wanted == component.IsActiveAndEnabled()) return;
    wanted ? Enable(component) : Disable(component);
}

void Lifecycle::RefreshInOrder(std::vector<Ref<Component>>& components) {
    // The sort reads through each reference, so all must be alive on entry. They may die during
    // the walk.
    std::ranges::sort(components, {}, [](const Ref<Component>& component) { return component->_serial; });
    for (const Ref<Component>& component : components) {
        if (component) Refresh(*component);
    }
}

void Lifecycle::Enable(Component& component) {
    // The spell begins before OnEnable, since Listen ties its handlers to it.
    component._enabledSpell.emplace();
    if (!component._started) unstarted.emplace_back(component);
    for (size_t i = 0; i < updateLists.size(); ++i) {
        // Lists a component just where it wants a hook and has no entry yet. With _updates 7 and
        // _listedUpdates 1, it joins the second and third lists. Without this, switching off and
        // on within a frame would enter it twice.
        if (component._updates & ~component._listedUpdates & 1 << i) {
            updateLists[i].newcomers.push_back({component._serial, component});
        }
    }
    component._listedUpdates |= component._updates;
    component.Guarded([&] { component.OnEnable(); });
}

void Lifecycle::Disable(Component& component) {
    // The spell ends first, so within OnDisable the component already counts as disabled.
    component._enabledSpell.reset();
    component.Guarded([&] { component.OnDisable(); });
}

void Lifecycle::RunStarts() {
    // An OnStart may enable further components, so it goes on until none is left. One that is
    // disabled by its turn is dropped unmarked, and Enable lists it again.
    while (!unstarted.empty()) {
        for (const Ref<Component>& ref : std::exchange(unstarted, {})) {
            Component* const component = ref.Get();
            if (!component || !component->IsActiveAndEnabled() || std::exchange(component->_started, true)) continue;
            component->Guarded([&] { component->OnStart(); });
        }
    }
}

void Lifecycle::RunUpdates(Component::Update update, void (Component::*hook)()) {
    RunStarts();
    // The flag's bit is the list's index: kLateFrame is 4, so it picks list 2.
    UpdateList& list = updateLists[std::countr_zero<unsigned>(update)];
    list.TakeNewcomers();

    size_t kept = 0;
    for (const UpdateList::Entry& entry : list.entries) {
        Component* const component = entry.component.Get();
        if (!component) continue;
        if (!component->IsActiveAndEnabled() || !(component->_updates & update)) {
            // Clearing the bit along with the entry lets Enable list the component again.
            component->_listedUpdates &= ~update;
            continue;
        }
        // Survivors move down over dropped entries as the walk goes on; `kept` never passes the
        // entry being read. A class without the hook loses its flag in the first call and its
        // entry in the next walk.
        list.entries[kept++] = entry;
        // An entry may have been enabled by an earlier hook of this same walk and not have
        // started; it waits for the next RunStarts.
        if (component->_started) component->Guarded([&] { (component->*hook)(); });
    }
    list.entries.resize(kept);
}

void Lifecycle::DestroyLater(Ref<Tracked> target, float delay) {
    // Even without a delay the target lives on until the next DestroyDue.
    if (target) sentences.push_back({target, Clock::PreciseTime() + delay});
}

void Lifecycle::DestroyDue() {
    // By index: a dying component may sentence others.
    for (size_t i = 0; i < sentences.size(); ++i) {
        // A copy, since a hook that sentences another may move the vector's contents.
        const Sentence sentence = sentences[i];
        if (sentence.time > Clock::PreciseTime()) continue;
        DestroyNow(sentence.target.As<SceneObject>());
        DestroyNow(sentence.target.As<Component>());
    }
    // Also drops targets that died in some other way before their time.
    std::erase_if(sentences, [](const Sentence& sentence) { return !sentence.target; });
}

void Lifecycle::DestroyObjects(const std::vector<Ref<SceneObject>>& objects) {
    std::vector<Ref<SceneObject>> dying;
    std::vector<Ref<Component>> components;
    for (const Ref<SceneObject>& object : objects) {
        // If the list names a parent and later its child, the child is already dying by its turn
        // and is passed over.
        if (!object || std::exchange(object->_dying, true)) continue;
        dying.push_back(object);
        object->ForEachInTree(Inactive::Include, [&](SceneObject& member) {
            member._dying = true;
            member._activeInHierarchy = false;
            components.insert(components.end(), member._components.begin(), member._components.end());
        });
    }
    // The whole tree is marked inactive by now, so each enabled component gets OnDisable before
    // the first OnDestroy below. The sort also leaves the list in the order of adding for that
    // second walk.
    RefreshInOrder(components);
    for (const Ref<Component>& component : components) {
        if (component) SayFarewell(*component);
    }
    for (const Ref<SceneObject>& object : dying) {
        if (!object) continue;
        object->Unlink();
        Bury(*object);
    }
}

void Lifecycle::DestroyComponent(Component& component) {
    if (component._dying) return;
    SayFarewell(component);
    if (!component.Id().IsAlive()) return;  // It took its object with it.
    // Taken off the object's list before burial, so that burying the object later does not bury it
    // a second time.
    std::erase(component._object->_components, &component);
    component._object->MarkTreeChanged();
    Bury(component);
}

void Lifecycle::SayFarewell(Component& component) {
    // The mark makes Refresh see the component as inactive, which brings OnDisable before
    // OnDestroy. It also keeps a second call from repeating either.
    if (std::exchange(component._dying, true)) return;
    Refresh(component);
    if (component._created) component.Guarded([&] { component.OnDestroy(); });
}

void Lifecycle::Bury(Component& component) {
    component.StopAllRoutines();
    // From here on references to it are empty, though the memory stays valid until Sweep. The
    // graveyard now owns it.
    component.EndLife();
    graveyard.emplace_back(&component);
}

void Lifecycle::Bury(SceneObject& object) {
    // Children go first, then the components, then the object itself.
    for (int i = 0; i < object.ChildCount(); ++i) Bury(object.Child(i));
    for (Component* component : std::exchange(object._components, {})) Bury(*component);
    object.EndLife();
    graveyard.emplace_back(&object);
}

void Lifecycle::Sweep() {
    RoutineScheduler::Sweep();
    // In the order of burial, so that a component's destructor can still reach its object.
    for (std::unique_ptr<Tracked>& dead : std::exchange(graveyard, {})) dead.reset();
}

}  // namespace engine
