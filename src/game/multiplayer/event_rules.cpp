#include "game/multiplayer/event_rules.h"

#include "engine/core/log.h"
#include "game/multiplayer/event_type.h"
#include "game/multiplayer/standings_message.h"

namespace game {

using namespace engine;
using Text = std::string;

namespace {

bool FollowsRules(const platform::RoomEvent& event) {
    const platform::Payload& data = event.data;
    const bool fromMaster = event.sender.isMaster;
    const auto fromOwnerOfCarAt = [&](std::size_t index) {
        return platform::Sender{.number = event.sender.number}.Owns(data.Get<int>(index));  // Never a level's view.
    };

    using enum EventType;
    switch (static_cast<EventType>(event.code)) {
        case SPAWN_PLAYER:  // Position, car, view id, nickname, colour, skin.
            return data.Is<Vec3, Text, int, Text, int, int>() && fromOwnerOfCarAt(2);
        case RESPAWN:  // View id, position.
            return data.Is<int, Vec3>() && fromOwnerOfCarAt(0);
        case UPDATE_HEALTH:  // View id, health, whether it was repaired.
            return data.Is<int, float, bool>() && fromOwnerOfCarAt(0);
        case SEND_HEALTH:  // View id, health, position, Euler angles.
            return data.Is<int, float, Vec3, Vec3>() && fromOwnerOfCarAt(0);
        case UPDATE_NICKNAME_IN_LEVEL:  // View id, nickname.
            return data.Is<int, Text>() && fromOwnerOfCarAt(0);
        case UPDATE_BATTLE_STATS:  // Its figures are the owner's claim, which the statistics check for themselves.
            return StandingsMessage::IsWellFormed(data) && fromOwnerOfCarAt(StandingsMessage::kViewIdItem);
        case HIT_PUMPKIN_CHAIN:  // View ids of the pumpkin and of the car.
            return data.Is<int, int>() && fromOwnerOfCarAt(1);

        case SPAWN_GIFT:  // Spawn point.
            return data.Is<int>() && fromMaster;
        case BATTLE_PRESS_CUBE_DISCONNECT:  // Grid indices.
            return data.Is<Vec2>() && fromMaster;
        case BATTLE_SPAWN_PRESS:  // Position, view id and cube of a press that is shown, or the index of a hidden one.
            return (data.Is<Vec3, int, int>() || data.Is<int>()) && fromMaster;
        case BATTLE_COUNTDOWN:
        case BATTLE_BLOCK_CUBE_DISCONNECT:
        case START_LEVEL: return data.Is<>() && fromMaster;

        case PRESS_READY:  // The sender's own number.
            return data.Is<int>() && data.Get<int>(0) == event.sender.number;
        case GET_HEALTH:  // View id.
            return data.Is<int>();
        case HIT_PUMPKIN:  // Lives left, view id, x, y, z.
            return data.Is<int, int, float, float, float>();
        case DISABLE_PUMPKIN_CHAIN_ON_CAR:  // View ids of the car and of the pumpkin.
            return data.Is<int, int>();
        case PICK_UP_GIFT:
        case UPDATE_UI_REQUEST:
        case END_BATTLE: return data.Is<>();
        default: return false;
    }
}

}  // namespace

bool IsLegitimate(const platform::RoomEvent& event) {
    if (FollowsRules(event)) return true;
    // Everyone who holds a copy of a car answers `GET_HEALTH` in good faith, though only its owner is believed.
    const bool isSecondHandAnswer = event.code == EventType::SEND_HEALTH && event.data.Is<int, float, Vec3, Vec3>();
    if (!isSecondHandAnswer) {
        Log::Warning("Dropped event {} from player {}: wrong payload or sender", event.code, event.sender.number);
    }
    return false;
}

}  // namespace game
