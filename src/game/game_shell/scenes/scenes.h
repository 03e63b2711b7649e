#pragma once

#include "game/framework/core/enum_names.h"

namespace game {

/// The game's scenes. A value's name is its scene's.
enum class Scenes {
    None = 0,
    MainMenu = 1,
    RateMeScene = 2,
    Menu = 4,
    ShortSandBox = 5,
    WAR = 6,
    LongSandBoxTop = 7,
    LongSandboxDown = 8,
    Plane = 9,
    Init = 10,
    Arena = 11,
    Awards = 12,
    Big_Tramplin = 13,
    Crash = 14,
    BlockBattle = 15,
    BlockPress = 16,
    Gift = 17,
    Garage = 18,
    Tranp = 19,
    Halloween = 20,
    DriftTrack = 21,
};

inline std::span<const EnumName<Scenes>> NamesOf(Scenes) {
    using enum Scenes;
    static constexpr EnumName<Scenes> kNames[]{
        {None, "None"},
        {MainMenu, "MainMenu"},
        {RateMeScene, "RateMeScene"},
        {Menu, "Menu"},
        {ShortSandBox, "ShortSandBox"},
        {WAR, "WAR"},
        {LongSandBoxTop, "LongSandBoxTop"},
        {LongSandboxDown, "LongSandboxDown"},
        {Plane, "Plane"},
        {Init, "Init"},
        {Arena, "Arena"},
        {Awards, "Awards"},
        {Big_Tramplin, "Big_Tramplin"},
        {Crash, "Crash"},
        {BlockBattle, "BlockBattle"},
        {BlockPress, "BlockPress"},
        {Gift, "Gift"},
        {Garage, "Garage"},
        {Tranp, "Tranp"},
        {Halloween, "Halloween"},
        {DriftTrack, "DriftTrack"},
    };
    return kNames;
}

/// The key of a level's title in the text tables, as its card and the room list show it.
inline std::string TitleKeyOf(Scenes scene) { return "level_" + ToString(scene); }

}  // namespace game
