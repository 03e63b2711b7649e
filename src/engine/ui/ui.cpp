#include "engine/ui/ui.h"

#include "engine/core/log.h"
#include "engine/render/overlay.h"
#include "engine/render/renderer.h"
#include "engine/scene/frame_loop.h"
#include "engine/scene/world.h"
#include "engine/ui/display.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/immediate.h"
#include "engine/ui/layout.h"
#include "engine/ui/text/markup.h"

namespace engine::ui {
namespace {

void DispatchPointers() {
    if (const Ref<EventSystem> events = EventSystem::Current(); events && events->IsActiveAndEnabled()) {
        events->Dispatch();
    }
}

void LayOut() {
    Canvas::FitAllToScreen();
    Layout::UpdateAll();
    Immediate::RunPass();
}

/// Shows every picture of the scene, on the screen and in the world, at no size. Those of a panel that opens later are
/// then painted and sent to the device behind the fade, and not in the middle of play.
void Rehearse(Overlay& overlay) {
    DrawList& inWorld = overlay.world.emplace_back().list;
    for (const Ref<Image>& image : World::FindAll<Image>(Inactive::Include)) {
        if (!image->sprite) continue;
        for (DrawList* list : {&overlay.screen, &inWorld}) list->AddQuad({image->sprite->texture}, {}, {}, {}, {});
    }
}

void Draw(Overlay& overlay) {
    if (Renderer::IsRehearsing()) Rehearse(overlay);
    Display::Draw(overlay);
    Immediate::Draw(overlay);
}

}  // namespace

void Install() {
    FrameLoop::Add(Stage::Services, DispatchPointers);
    FrameLoop::Add(Stage::Layout, LayOut);
    Overlay::OnCollect.Add(Draw);
    Log::SetConsoleStyle(ForConsole);
}

}  // namespace engine::ui
