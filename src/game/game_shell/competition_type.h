/*
 * Lists the ways to win a battle and pairs each with its text name, for code that converts between
 * the two.
 */
#pragma once

#include "game/framework/core/enum_names.h"

namespace game {

/// The rule by which a battle is won.
enum class CompetitionType {
    None,
    Time,
    DeathMatch,
    Roguelike,
    TillNumberScore,
    TillNumberKills,
    FirstReachTarget,
    CollectItems,
    Sandbox,
    Halloween,
};

inline std::span<const EnumName<CompetitionType>> NamesOf(CompetitionType) {
    using enum CompetitionType;
    // Static, so the returned span stays valid. Nothing here ties the table to the enum: a new
    // value needs its own row.
    static constexpr EnumName<CompetitionType> kNames[]{
        {None, "None"},
        {Time, "Time"},
        {DeathMatch, "DeathMatch"},
        {Roguelike, "Roguelike"},
        {TillNumberScore, "TillNumberScore"},
        {TillNumberKills, "TillNumberKills"},
        {FirstReachTarget, "FirstReachTarget"},
        {CollectItems, "CollectItems"},
        {Sandbox, "Sandbox"},
        {Halloween, "Halloween"},
    };
    return kNames;
}

}  // namespace game
