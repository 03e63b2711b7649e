#pragma once

#include "engine/scene/component.h"
#include "game/multiplayer/event_type.h"
#include "platform/realtime/room.h"

namespace game {

/// Sends the game's events to the room. While one is enabled in the scene, it also hands every received event on
/// through `OnGetEvent`; a receiver that must not depend on that listens to `Realtime::Client().OnEvent`.
class RaiseEventSender : public engine::Component {
public:
    static inline engine::Event<EventType, const platform::RoomEvent&> OnGetEvent;

    /// Always reliable. Does nothing outside a room.
    static void SendRequest(EventType eventType, platform::Payload data = {},
                            platform::Receivers receiverGroup = platform::Receivers::Others,
                            platform::Caching eventCaching = platform::Caching::DoNotCache);

    /// The last one made.
    static inline engine::Ref<RaiseEventSender> _instance;

private:
    void OnCreate() override { _instance = this; }
    void OnEnable() override;
};

}  // namespace game
