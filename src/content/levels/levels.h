#pragma once

#include <optional>
#include <span>
#include <string>

#include "content/props/places.h"
#include "engine/scene/scene.h"
#include "engine/ui/sprite.h"
#include "game/game_shell/competition_type.h"
#include "game/game_shell/scenes/scenes.h"

namespace content {

enum class LevelKind {
    Alone,  ///< A drive without bots.
    Wheel,  ///< A battle whose mode is picked on the wheel.
    Event,  ///< A battle with a mode of its own.
};

/// How a level is photographed for its card.
struct CardView {
    engine::Vec3 eye;
    engine::Vec3 target;
    std::optional<Place> car;  ///< Where the player's car poses; without one it stays at its start.
    float fieldOfView = 50;
    float seconds = 0.5f;           ///< From the pose to the picture.
    const char* model = "Mustang";  ///< The car's asset name.
};

/// A row of the level table.
struct LevelInfo {
    game::Scenes scene;
    void (*build)(engine::Scene&);
    LevelKind kind = LevelKind::Alone;
    game::CompetitionType mode = game::CompetitionType::None;  ///< Of an event.
    bool online = false;                                       ///< Rooms may play it.
    CardView card;

    std::string Name() const { return ToString(scene); }
    /// Keys of the text tables.
    std::string TitleKey() const { return game::TitleKeyOf(scene); }
    std::string DescriptionKey() const { return "about_" + Name(); }
    /// Among the assets. `crumple-level-cards` bakes it.
    std::string CardFile() const { return "cards/" + Name() + ".jpg"; }
    bool HasBots() const { return kind != LevelKind::Alone; }
};

/// In the order of the level strip: the drives alone, then the battles.
std::span<const LevelInfo> Levels();
/// Null for a scene that is no level.
const LevelInfo* FindLevel(std::string_view name);

inline constexpr engine::IVec2 kLevelCardSize{640, 360};

/// Read when it is first shown. A level whose picture is missing gets a plain one.
engine::ui::SpritePtr LevelCard(const LevelInfo& level);

}  // namespace content
