#pragma once

#include <optional>
#include <vector>

#include "content/screens/level/hud.h"
#include "engine/scene/scene.h"
#include "game/battle/competitions/competition_controller.h"
#include "game/battle/game_controller.h"
#include "game/game_shell/pool/object_pool.h"

namespace game {
class BattleStatistics;
class CarSpawner;
class HealsSpawner;
class NetworkLevelManager;
}  // namespace game

namespace content {

/// The modes of the mode wheel, and free play for online rooms.
inline const std::vector<game::CompetitionType> kWheelModes{
    game::CompetitionType::Time, game::CompetitionType::DeathMatch, game::CompetitionType::TillNumberScore,
    game::CompetitionType::TillNumberKills, game::CompetitionType::Sandbox};

struct LevelSettings {
    /// Of kWheelModes and CollectItems. Any other competition is added to the level afterwards.
    std::vector<game::CompetitionType> modes;
    /// On the ground, and clear toward +z. A level with only one is a drive alone that starts there.
    std::vector<engine::Vec3> spawns;
    std::vector<engine::Vec3> heals;
    std::vector<engine::Vec3> gifts;
    /// Where bots find their way, over the colliders that stand under a NavMeshSource. Without it they drive straight.
    std::optional<engine::Bounds> botField;
    std::optional<float> botSpeed;  ///< Their top speed in m/s, where the usual is too fast.
    float botClearance = 3;         ///< Metres that their way keeps from walls and holes.
    bool changingFloor = false;
    /// Besides those that every level has.
    std::vector<game::ObjectPool::Pool> pools;
};

/// What all levels share, for each to add its own rules and panels to.
struct Level {
    engine::SceneObject& rules;
    game::GameController& controller;
    game::CompetitionController& competitions;
    game::BattleStatistics& statistics;
    game::CarSpawner& spawner;  ///< Its lists hold the spawn points, in the order given.
    game::HealsSpawner& heals;  ///< Likewise its spots.
    game::ObjectPool& pool;
    game::NetworkLevelManager& network;
    Hud hud;

    template <std::derived_from<game::CompetitionBase> Competition>
    Competition& AddCompetition() const {
        engine::SceneObject& object = rules.AddChild("Competition");
        object.SetActive(false);
        auto& competition = object.Add<Competition>();
        competition._gameController = controller;
        competitions._compressionBases.emplace_back(competition);
        return competition;
    }
};

/// Adds the controller, the roster with its spawn points and bots, the pools, the HUD and the online parts. The
/// player's car spawns once everything else in the scene is awake, whatever is added after this.
Level AddLevel(engine::Scene& scene, const LevelSettings& settings);

}  // namespace content
