/*
 * Supplies the table that pairs every AliasNames value with its own spelling, which serves as the
 * key in the text tables.
 */
#include "game/framework/localization/alias_names.h"

namespace game {

// The argument is unnamed because only its type matters: it picks this overload. The table is
// static, so the returned span stays valid after the call. Entries have to be searched by value
// rather than indexed by it: NONE is -1, so PLAY, which is 0, stands at index 1, and the enum
// skips 14, 18, 33, 59 and 60. Spelling must match the enumerator exactly, including case, since
// Quality (20) and QUALITY (31) are different texts. A new enumerator needs its own entry here.
std::span<const EnumName<AliasNames>> NamesOf(AliasNames) {
    using enum AliasNames;
    // clang-format off
    static constexpr EnumName<AliasNames> kNames[]{
        {NONE, "NONE"}, {PLAY, "PLAY"}, {ROOMS, "ROOMS"}, {CREATE, "CREATE"}, {NAME, "NAME"}, {PASSWORD, "PASSWORD"},
        {ENTER_CODE, "ENTER_CODE"}, {WAITING_FOR_PLAYERS, "WAITING_FOR_PLAYERS"}, {START, "START"},
        {SELECT_LEVEL, "SELECT_LEVEL"}, {LOADING, "LOADING"}, {CAR_FOR_AD, "CAR_FOR_AD"}, {RESTART, "RESTART"},
        {MENU, "MENU"}, {DAY, "DAY"}, {DAILY_PASS, "DAILY_PASS"}, {LOADED, "LOADED"}, {CARS, "CARS"},
        {Max_FPS, "Max_FPS"}, {Quality, "Quality"}, {Very_Low, "Very_Low"}, {Low, "Low"}, {Medium, "Medium"},
        {High, "High"}, {Very_High, "Very_High"}, {Ultra, "Ultra"}, {ERROR, "ERROR"}, {JOIN, "JOIN"},
        {WRONG_PASSWORD, "WRONG_PASSWORD"}, {WAITING_FOR_OTHERS, "WAITING_FOR_OTHERS"}, {QUALITY, "QUALITY"},
        {GARAGE, "GARAGE"}, {AUDIO, "AUDIO"}, {leader_board, "leader_board"}, {CONNECTION, "CONNECTION"},
        {CONNECTED, "CONNECTED"}, {RESPAWN, "RESPAWN"}, {KILLS, "KILLS"}, {SCORE, "SCORE"}, {ITEMS, "ITEMS"},
        {KILLED, "KILLED"}, {NEXT, "NEXT"}, {Damage_Dealt, "Damage_Dealt"}, {Damage_Received, "Damage_Received"},
        {Distance, "Distance"}, {Deaths, "Deaths"}, {WATCH_AD, "WATCH_AD"}, {GET, "GET"}, {Take_off, "Take_off"},
        {BATTLE_MODE, "BATTLE_MODE"}, {DEATH_MATCH, "DEATH_MATCH"}, {TIME_BATTLE, "TIME_BATTLE"},
        {NUMBER_SCORE, "NUMBER_SCORE"}, {NUMBER_KILLS, "NUMBER_KILLS"}, {SANDBOX, "SANDBOX"}, {MEGA, "MEGA"},
        {BONUS, "BONUS"}, {NicknameExists, "NicknameExists"}, {RATE_US, "RATE_US"}, {LAUNCH, "LAUNCH"}, {BUY, "BUY"},
        {TRY_AGAIN, "TRY_AGAIN"}, {GET_COIN, "GET_COIN"}, {REPAIR_YOUR_CAR, "REPAIR_YOUR_CAR"}, {WATCH, "WATCH"},
        {COLLECTED, "COLLECTED"}, {HalloweenText, "HalloweenText"}, {HalloweenText1, "HalloweenText1"},
    };
    // clang-format on
    return kNames;
}

}  // namespace game
