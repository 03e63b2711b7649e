/*
 * Small menu components that react to being enabled or to events from elsewhere: they scale
 * objects in, toggle a banner and two glows, press a button on Escape, open a link or log. They
 * share no state.
 */
#include "game/garage/menu/menu_widgets.h"

#include "engine/core/log.h"
#include "engine/tween/tween.h"
#include "engine/ui/control.h"
#include "game/framework/core/key_listener.h"
#include "game/garage/paint/skin_ui_controller.h"
#include "game/multiplayer/network_manager.h"
#include "platform/device/device.h"

namespace game {

using namespace engine;

void ObjectScaler::OnEnable() {
    // Enabling again in the middle of a pop would otherwise leave two routines scaling the same
    // objects.
    _popping.Stop();
    _popping = StartRoutine(PopIn());
}

Routine ObjectScaler::PopIn() {
    constexpr float kSeconds = 0.3f;
    // The routine walks its own copy, since the member could change while it is suspended.
    const std::vector<Ref<SceneObject>> objects = _objects;
    // All shrink to nothing before the first one grows, so later objects stay hidden until their
    // turn.
    for (const Ref<SceneObject>& object : objects) {
        Tween::KillAllOf(*object);
        object->SetLocalScale({});
    }
    for (const Ref<SceneObject>& object : objects) {
        Tween::Scale(*object, Vec3{1}, kSeconds);
        co_await Seconds(_delay);
    }
}

void MenuBannerController::OnEnable() {
    _banner->SetActive(true);
    Listen(NetworkManager::OnConnectedServer, [this] { _banner->SetActive(false); });
    Listen(NetworkManager::OnDisconnectedServer, [this] { _banner->SetActive(true); });
}

void MenuGlowController::OnEnable() {
    Listen(SkinUiController::OnShowSkinPreview, [this](bool preview) {
        _startButtonGlow->SetActive(!preview);
        _buySkinButtonGlow->SetActive(preview);
    });
}

void BackKey::OnEnable() {
    Listen(KeyListener::OnKeyPressed(), [this](Key key) {
        if (key == Key::Escape) Object().Get<ui::Button>()->Click();
    });
}

void RateMeButton::Rate() { platform::Device::OpenLink(_url); }

void OnEnableDebug::OnEnable() { Log::Info("{} was enabled", Object().Path()); }

void OnEnableDebug::OnDisable() { Log::Info("{} was disabled", Object().Path()); }

}  // namespace game
