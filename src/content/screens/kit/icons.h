#pragma once

#include <functional>

#include "content/screens/kit/drawing.h"
#include "engine/ui/sprite.h"

namespace content {

// clang-format off
enum class Icon {
    None,
    // White, to be tinted.
    Play, Pause, Close, Check, Plus, Minus, Left, Right, Up, Down, Arrow, Home, Settings, Restart, Power,
    Lock, Pencil, Video, Globe, Person, People, Sound, Music, Monitor, NoNetwork, Ring,
    Star, Trophy, Skull, Swords, Target, Flag, Clock, Hourglass, Heart, Shield, Gift,
    Car, Wheel, SteeringWheel, Engine, Gauge, Bolt, Flame, Wrench, FourWheelDrive, Paint, Palette,
    Pedal, HandBrake, Camera, Lights, Hazard, TurnLeft, TurnRight, Hitch,
    // In colours of their own.
    Dollar, Pumpkin, GoldMedal, SilverMedal, BronzeMedal, English, Russian,
    Count,
};
// clang-format on

/// Empty for Icon::None. The two flags are named after their languages.
engine::ui::SpritePtr SpriteOf(Icon icon);

/// A square sprite that is painted when it is first shown.
engine::ui::SpritePtr DrawnSprite(int pixels, std::function<std::vector<drawing::Layer>()> layers,
                                  std::string name = "");

}  // namespace content
