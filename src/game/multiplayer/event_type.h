#pragma once

#include <cstdint>

namespace game {

/// The codes of the events that the players of a room send each other. event_rules.cpp has each one's payload.
enum class EventType : std::uint8_t {
    NONE = 0,
    SPAWN_PLAYER = 1,
    SPAWN_GIFT = 2,
    PICK_UP_GIFT = 3,
    RESPAWN = 4,
    GET_RESPAWN_POINT = 4,
    UPDATE_UI_REQUEST = 6,
    UPDATE_HEALTH = 7,
    BATTLE_COUNTDOWN = 8,
    BATTLE_PRESS_CUBE_DISCONNECT = 9,
    UPDATE_BATTLE_STATS = 10,
    END_BATTLE = 11,
    PRESS_READY = 12,
    PRESS_READY_SANDBOX = 13,
    TRY_TO_GET_SPAWN_POINT = 5,
    GET_SPAWN_POINT = 14,
    BATTLE_BLOCK_CUBE_DISCONNECT = 15,
    BATTLE_SPAWN_PRESS = 16,
    GET_HEALTH = 17,
    SEND_HEALTH = 18,
    UPDATE_NICKNAME_IN_LEVEL = 19,
    START_LEVEL = 20,
    HIT_PUMPKIN = 21,
    HIT_PUMPKIN_CHAIN = 22,
    ENABLE_PUMPKIN_CHAIN_ON_CAR = 23,
    DISABLE_PUMPKIN_CHAIN_ON_CAR = 24,
};

/// So that a receiver can write `event.code == EventType::RESPAWN`.
constexpr bool operator==(std::uint8_t code, EventType type) { return code == static_cast<std::uint8_t>(type); }

}  // namespace game
