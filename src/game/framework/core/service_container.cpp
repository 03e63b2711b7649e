/*
 * Makes the framework's container and its canvas on first request and hands out the same ones
 * afterwards. InstantiateUI goes through `canvas()`, which goes through `gameObject()`, so no call
 * order is needed.
 */
#include "game/framework/core/service_container.h"

#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"

namespace game {

using namespace engine;

namespace {

constexpr int kCanvasOrder = 32766;

Ref<SceneObject> container;
Ref<SceneObject> canvas_container;

}  // namespace

SceneObject& ServiceContainer::gameObject() {
    if (!container) {
        container = World::Create("ServiceContainer");
        // Agents live on this object, so it has to outlast the scene in which it was made.
        World::Keep(*container);
    }
    return *container;
}

SceneObject& ServiceContainer::canvas() {
    if (!canvas_container) {
        const Construction construction;
        // As a child of the kept container, the canvas needs no Keep of its own.
        canvas_container = gameObject().AddChild("ServiceCanvas");
        canvas_container->SetLayer(kUiLayer);
        canvas_container->Add<ui::Canvas>().sortingOrder = kCanvasOrder;
        ui::EventSystem::EnsureExists();
    }
    return *canvas_container;
}

SceneObject& ServiceContainer::InstantiateUI(const Template& prefab, bool add_beginning) {
    SceneObject& object = prefab.Instantiate(canvas());
    if (add_beginning) object.SetAsFirstSibling();
    return object;
}

void ServiceContainer::Destroy(Ref<SceneObject> object, float delay) {
    // Calling gameObject() makes the container if need be, so a null `object` never matches one
    // that is not made yet.
    if (object == &gameObject()) return Log::Error("It is impossible to destroy a service container!");
    engine::Destroy(object, delay);
}

}  // namespace game
