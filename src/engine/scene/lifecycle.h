#pragma once

#include <vector>

#include "engine/scene/scene_object.h"

namespace engine {

/// The one place that calls the hooks of a component's life. Only engine/scene uses it.
class Lifecycle {
public:
    static void Admit(Component& component);
    static void BeginConstruction();
    static void EndConstruction();

    /// Creates, enables or disables a component as its switches now demand.
    static void Refresh(Component& component);
    static void RefreshInOrder(std::vector<Ref<Component>>& components);

    static void RunStarts();
    static void RunPhysicsSteps() { RunUpdates(Component::kPhysicsStep, &Component::OnPhysicsStep); }
    static void RunFrames() { RunUpdates(Component::kFrame, &Component::OnFrame); }
    static void RunLateFrames() { RunUpdates(Component::kLateFrame, &Component::OnLateFrame); }

    /// `target` is an object or a component.
    static void DestroyLater(Ref<Tracked> target, float delay);
    static void DestroyDue();
    /// Everything in these trees is disabled before any of it is destroyed, and can be reached until all of it is.
    static void DestroyObjects(const std::vector<Ref<SceneObject>>& objects);
    static void DestroyComponent(Component& component);
    /// Frees what has been destroyed. Only while no hook is running.
    static void Sweep();

private:
    static void Enable(Component& component);
    static void Disable(Component& component);
    static void RunUpdates(Component::Update update, void (Component::*hook)());
    static void SayFarewell(Component& component);
    static void Bury(Component& component);
    static void Bury(SceneObject& object);
};

}  // namespace engine
