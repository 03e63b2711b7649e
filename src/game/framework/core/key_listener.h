#pragma once

#include "engine/input/keys.h"
#include "game/framework/core/safe_event.h"
#include "game/framework/core/service_container.h"

namespace game {

/// Reports presses of the watched keys, at first only Escape, except during a scene transition or under a fullscreen
/// advert.
/// Every handler hears every watched key.
class KeyListener : public AgentObject<KeyListener> {
public:
    /// Asking for it makes the agent.
    static SafeEvent<engine::Key>& OnKeyPressed();

    static void AddKey(engine::Key key, engine::Handler<engine::Key> on_pressed = {});
    static void RemoveKey(engine::Key key);

private:
    void OnFrame() override;
};

}  // namespace game
