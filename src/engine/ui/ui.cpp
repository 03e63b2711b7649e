#include "engine/ui/ui.h"

#include "engine/render/overlay.h"
#include "engine/scene/frame_loop.h"
#include "engine/ui/display.h"
#include "engine/ui/event_system.h"
#include "engine/ui/immediate.h"
#include "engine/ui/layout.h"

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

void Draw(Overlay& overlay) {
    Display::Draw(overlay);
    Immediate::Draw(overlay);
}

}  // namespace

void Install() {
    FrameLoop::Add(Stage::Services, DispatchPointers);
    FrameLoop::Add(Stage::Layout, LayOut);
    Overlay::OnCollect.Add(Draw);
}

}  // namespace engine::ui
