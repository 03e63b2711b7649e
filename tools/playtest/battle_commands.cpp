/*
 * Starts a level on command and adds the state of the battle to what the session reports. The
 * command checks its arguments, plays until the game is free to change scene, sets the game's
 * static fields and switches. Those fields outlast the command: the observer later reads SpawnBot
 * to decide whether there is a battle to describe.
 */
#include "engine/scene/world.h"
#include "game/battle/competitions/start_battle_countdown.h"
#include "game/battle/game_controller.h"
#include "game/battle/pickups/heal.h"
#include "game/battle/roster/enemy_config.h"
#include "game/battle/statistics/battle_statistics.h"
#include "game/game_shell/save_manager.h"
#include "game/game_shell/scenes/scene_loader.h"
#include "game/game_shell/var_static.h"
#include "game/garage/cars/car_ownership.h"
#include "tools/playtest/commands.h"

namespace playtest {

using namespace engine;
using namespace game;

namespace {

// Turns the result back into a name and compares it with the one given, so a name that ToEnum
// cannot match is refused whatever it returns for it. Case does not matter.
CompetitionType ModeNamed(const std::string& name) {
    const auto mode = Utils::ToEnum<CompetitionType>(name);
    if (!EqualsIgnoringCase(ToString(mode), name)) throw std::runtime_error{"there is no mode named \"" + name + "\""};
    return mode;
}

/// The game's own start leads to the menu, which resets the mode: a level is started from there or later.
void WaitUntilFree(Session& session) {
    const auto isFree = [] {
        return !SceneLoader::IsLoadingLevel() && SceneLoader::GetCurrentSceneName() != SceneLoader::zero_scene &&
               SceneLoader::GetCurrentScene() != Scenes::MainMenu;
    };
    if (!session.RunUntil(isFree, kSceneTimeout)) throw std::runtime_error{"another scene is still being loaded"};
}

// Takes the scene, the mode, the car and the number of bots, in that order. Whatever can be
// refused is refused before the first static field changes, so a rejected command leaves the
// game's setup as it was.
void StartLevel(Session& session, const Arguments& args) {
    const std::string& scene = args.Text(0);
    const CompetitionType mode = ModeNamed(args.Text(1));
    const int bots = args.Integer(3);
    if (!World::CanLoad(scene)) throw std::runtime_error{"there is no scene named \"" + scene + "\""};
    if (bots < 0 || bots > EnemyConfig::kMost) throw std::runtime_error{"a level takes 0 to 7 bots"};
    if (VarStatic::Multyplayer) throw std::runtime_error{"the game is online"};

    // This plays frames, in which the menu may still reset the mode, so the fields below must be
    // set after it.
    WaitUntilFree(session);
    SaveManager::instance->currentCarName = args.Text(2);
    BuyCarsDataHolder::Lend(args.Text(2));  // A developer's drive, whether or not the player owns the car.
    SaveManager::SetCompetitionType(mode);
    // Only mode None with 0 bots turns this off: None with 3 bots turns it on, and so does another
    // mode with 0.
    VarStatic::SpawnBot = mode != CompetitionType::None || bots > 0;
    EnemyConfig::IsEnemyCountConfig = true;
    EnemyConfig::EnemyCount = bots;
    // The count and its flag must be set before the switch, and the flag stays up until the new
    // scene is active and its fade is over.
    SceneLoader::SwitchToScene(scene);
    RunUntilScene(session, scene);
    EnemyConfig::IsEnemyCountConfig = false;
}

Json DescribeHeals() {
    Json heals = Json::array();
    for (const Ref<Heal>& heal : World::FindAll<Heal>()) {
        const Vec3 position = heal->Object().Position();
        heals.push_back({position.x, position.y, position.z});
    }
    return heals;
}

Json DescribeBattle() {
    // Null stands for no battle, as in a level started with mode None and no bots.
    if (!GameController::Instance || !(VarStatic::SpawnBot || VarStatic::Multyplayer)) return nullptr;
    Json standings = Json::array();
    for (const auto& car : World::FindFirst<BattleStatistics>()->BandtleCarContainers()) {
        // Pairs that each begin with a string make a JSON object, whereas the three bare numbers
        // of a heal make an array.
        standings.push_back({{"name", car->_name},
                             {"kills", car->_kills},
                             {"score", car->_score},
                             {"dealt", car->_dealtDamage},
                             {"received", car->_receivedDamage},
                             {"race_index", car->_raceIndex},
                             {"dead", car->_dead},
                             {"deaths", car->_deaths}});
    }
    return {{"started", StartBattleCountdown::_isCounntdounEnd},
            {"over", GameController::Instance->IsBattleEnd()},
            {"standings", standings},
            {"heals", DescribeHeals()}};
}

}  // namespace

void AddBattleCommands(Session& session) {
    session.AddCommand("level", [&](const Arguments& args, Json& answer) {
        StartLevel(session, args);
        session.ReportFrames(answer);
    });
    session.AddObserver([](Json& answer) { answer["battle"] = DescribeBattle(); });
}

}  // namespace playtest
