#pragma once

#include "game/framework/core/enum_names.h"

namespace game {

/// The game's standing texts. A value's name is its key in the text tables.
// clang-format off
enum class AliasNames {
    NONE = -1, PLAY, ROOMS, CREATE, NAME, PASSWORD, ENTER_CODE, WAITING_FOR_PLAYERS, START, SELECT_LEVEL, LOADING,
    CAR_FOR_AD, RESTART, MENU, DAY, DAILY_PASS = 15, LOADED, CARS, Max_FPS = 19, Quality, Very_Low, Low, Medium, High,
    Very_High, Ultra, ERROR, JOIN, WRONG_PASSWORD, WAITING_FOR_OTHERS, QUALITY, GARAGE, AUDIO = 34, leader_board,
    CONNECTION, CONNECTED, RESPAWN, KILLS, SCORE, ITEMS, KILLED, NEXT, Damage_Dealt, Damage_Received, Distance,
    Deaths, WATCH_AD, GET, Take_off, BATTLE_MODE, DEATH_MATCH, TIME_BATTLE, NUMBER_SCORE, NUMBER_KILLS, SANDBOX, MEGA,
    BONUS, NicknameExists = 61, RATE_US, LAUNCH, BUY, TRY_AGAIN, GET_COIN, REPAIR_YOUR_CAR, WATCH, COLLECTED,
    HalloweenText, HalloweenText1,
};
// clang-format on

std::span<const EnumName<AliasNames>> NamesOf(AliasNames);

}  // namespace game
