/*
 * Counts taps and, at the sixth, swaps the running scene for an almost empty one that holds the
 * access gate. The gate's success callback is ShowWindow, which receives the old scene's name so
 * that the menu can load it again.
 */
#include "game/framework/hidden_menu/hidden_information.h"

#include "engine/audio/audio_listener.h"
#include "engine/render/camera.h"
#include "engine/render/environment.h"
#include "engine/scene/world.h"
#include "game/framework/core/coroutine_handler.h"
#include "game/framework/hidden_menu/access_gate_window.h"
#include "game/framework/hidden_menu/hidden_window.h"
#include "platform/storage/settings.h"

namespace game {

using namespace engine;

namespace {

// The name is taken by value because the routine outlives the call that started it.
Routine ReplaceSceneWithGate(std::string scene) {
    World::SetActiveScene(World::CreateEmptyScene("HiddenMenu"));
    const auto unload = World::UnloadScene(scene);
    // A null unload operation counts as finished, otherwise the wait would dereference it.
    co_await Until([&] { return !unload || unload->isDone; });

    SceneObject& camera = World::Create("Camera");
    camera.Add<AudioListener>();
    camera.Add<Camera>();
    Environment::Current() = {.sky = {.visible = false, .horizon = Color::Hex(0x8C3939)}, .fog = {.enabled = false}};
    AccessGateWindow::Open(platform::Settings::GetString("project.access_code"), HiddenInformation::ShowWindow, scene,
                           true);
}

}  // namespace

void HiddenInformation::OnPointerClick(const ui::Pointer&) {
    constexpr int kTaps = 6;
    constexpr float kSeriesSeconds = 8;
    if (!active) return;
    // Only the first tap starts the timer, so all six must fall within 8 seconds of it.
    if (clicksInRow == 0) _reset = After(Seconds(kSeriesSeconds), [this] { ClearCountClicks(); });
    if (++clicksInRow < kTaps) return;
    // A timer left running would clear the count in the middle of the next series.
    _reset.Stop();
    ClearCountClicks();
    ShowAccessWindow();
}

void HiddenInformation::ShowAccessWindow() {
    CoroutineHandler::Start(ReplaceSceneWithGate(World::ActiveScene().Name()));
}

void HiddenInformation::ShowWindow(const std::string& backToSceneName) {
    _isOpened = true;
    HiddenWindow::Open(backToSceneName, CanvasConstructor::CreateSimpleCanvas());
}

}  // namespace game
