/*
 * Passes game events to the realtime client as one-byte codes, and turns the code of a received
 * event back into an EventType for the listeners of OnGetEvent.
 */
#include "game/multiplayer/raise_event_sender.h"

#include "platform/realtime/realtime.h"

namespace game {

using namespace platform;

void RaiseEventSender::SendRequest(EventType eventType, Payload data, Receivers receiverGroup, Caching eventCaching) {
    Realtime::Client().SendEvent(static_cast<std::uint8_t>(eventType), std::move(data), receiverGroup, eventCaching);
}

void RaiseEventSender::OnEnable() {
    Listen(Realtime::Client().OnEvent,
           [](const RoomEvent& event) { OnGetEvent.Raise(static_cast<EventType>(event.code), event); });
}

}  // namespace game
