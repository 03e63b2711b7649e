/*
 * Assembles the playing part that levels share, out of components that are wired together by
 * assigning their fields. AddLevel makes the object pool first, then the rules, spawn points,
 * heals, network and HUD, which it gathers in a Level; the optional parts follow, most of them
 * chosen by which settings are filled in. The roster comes last and stays inactive until the scene
 * has loaded. The order matters, because the helpers take references to what was made before them.
 */
#include "content/levels/level.h"

#include "content/cars/cars.h"
#include "content/effects/battle_effects.h"
#include "content/props/pickups.h"
#include "content/screens/online/online_dialogs.h"
#include "content/screens/tuning/tuning_panels.h"
#include "engine/navigation/nav_mesh.h"
#include "game/battle/competitions/fight_competitions.h"
#include "game/battle/competitions/time_competitions.h"
#include "game/battle/pickups/gift.h"
#include "game/battle/pickups/heal.h"
#include "game/battle/roster/car_pool.h"
#include "game/battle/roster/car_spawner.h"
#include "game/battle/roster/enemy_car_spawn.h"
#include "game/battle/roster/nickname_setter.h"
#include "game/battle/roster/spawn_point.h"
#include "game/battle/statistics/battle_statistics.h"
#include "game/event_scenes/cube_battle/nav_mesh_enemy_target.h"
#include "game/event_scenes/cube_battle/nav_mesh_field.h"
#include "game/game_shell/settings/quality_followers.h"
#include "game/game_shell/var_static.h"
#include "game/multiplayer/connection_guards.h"
#include "game/multiplayer/network_level_manager.h"
#include "game/multiplayer/network_manager.h"
#include "game/multiplayer/panels/nickname_warning.h"
#include "game/multiplayer/raise_event_sender.h"
#include "game/vehicle/ai/pursuit_ai_control.h"
#include "platform/realtime/network_view.h"

namespace content {

using namespace engine;
using namespace game;

namespace {

/// Cars are dropped from this high, so that none starts inside the ground.
constexpr Vec3 kSpawnLift{0, 0.25f, 0};
/// After a hit a bot drives off by up to so many metres, to come back at speed.
constexpr float kBotRunUp = 28;

std::vector<Ref<SceneObject>> AddMarks(SceneObject& parent, const std::string& name, const std::vector<Vec3>& places) {
    std::vector<Ref<SceneObject>> marks;
    for (const Vec3& place : places) marks.emplace_back(parent.AddChild(name, place));
    return marks;
}

// Damage texts and explosions are pooled in every level, the rest only where the settings call for
// it. A level without gifts gets neither their pool nor the confetti, just as AddLevel then leaves
// out the GiftSpawner.
ObjectPool& AddPools(Scene& scene, const LevelSettings& settings) {
    auto& pool = scene.Add("Pools").Add<ObjectPool>();
    pool._poolGORoot = pool.Object();
    pool._pools = {{"DamageText", DamageTextTemplate(), 8}, {"Explosion", ExplosionTemplate(), 3}};
    if (!settings.heals.empty()) pool._pools.push_back({"Healing", RepairKitTemplate(), 3});
    if (!settings.gifts.empty()) {
        pool._pools.push_back({"Gift", GiftTemplate(), 1});
        pool._pools.push_back({"TakeGiftEffect", ConfettiTemplate(), 2});
    }
    // The pilots' pool takes its name from NavMeshController's own constant, so that the two can't
    // drift apart.
    if (settings.botField)
        pool._pools.push_back(
            {std::string{NavMeshController::_navMeshAgentPoolTag}, {"Pilot", NavMeshEnemyTarget::Build}, 8});
    std::ranges::copy(settings.pools, std::back_inserter(pool._pools));
    return pool;
}

CarSpawner& AddSpawner(Scene& scene, GameController& controller, const std::vector<Vec3>& spawns) {
    auto& spawner = scene.Add("SpawnPoints").Add<CarSpawner>();
    spawner._gameController = controller;
    for (const Vec3& place : spawns) {
        spawner.SpawnPositions.emplace_back(
            spawner.Object().AddChild("SpawnPoint", place + kSpawnLift).Add<SpawnPoint>());
    }
    // One set of points serves all three lists, in the order of the settings, so online cars start
    // from the same places.
    spawner.SafeSpawnPositions = spawner.MultiplayerSpawnPositions = spawner.SpawnPositions;
    return spawner;
}

// Runs for a level without heals as well, because Level holds a reference to the spawner; its list
// of spots is then empty.
HealsSpawner& AddHeals(Scene& scene, ObjectPool& pool, const std::vector<Vec3>& spots) {
    auto& heals = scene.Add("Heals").Add<HealsSpawner>();
    heals._objectPool = pool;
    heals._view = platform::NetworkView::AddToLevel(heals.Object());
    heals._healPoint = AddMarks(heals.Object(), "HealSpot", spots);
    return heals;
}

void AddGifts(Scene& scene, ObjectPool& pool, const std::vector<Vec3>& spots) {
    auto& gifts = scene.Add("Gifts").Add<GiftSpawner>();
    gifts._pool = pool;
    gifts._giftSpawnPoints = AddMarks(gifts.Object(), "GiftSpot", spots);
}

void AddBots(Scene& scene, std::optional<float> speed) {
    auto& bots = scene.Add("Bots").Add<EnemyCarSpawn>();
    bots._pool = scene.Add("SpareCars").Add<CarPool>();
    auto driver = std::make_shared<PursuitAIConfigAsset>();
    // A battle has no hiding: every bot sets off at the start, wherever its prey is.
    driver->PursuitAIConfig.VisibilityAreaIgnoreObstacle = 1000;
    // They slow for bends, so as not to end in the wall, and back out of a pile at once. One that is stuck again soon
    // after is tossed loose. A slow level's top speed is also their least, which would otherwise outrun it.
    const float top = speed.value_or(32);
    // MinSpeed is capped by the top speed: with the usual 32 it is 7, but with a botSpeed of 4.5
    // both become 4.5.
    driver->AIConfig = {
        .MaxSpeed = top, .MinSpeed = std::min(7.f, top), .LookAngleSppedFactor = 80, .ReverceWaitTime = 0.6f};
    bots.PursuitAIConfig = driver;
}

void AddBotField(Scene& scene, ObjectPool& pool, const Bounds& field, float clearance) {
    // The object stands at the field's centre and the builder gets only the size, so both are
    // needed to describe the field.
    SceneObject& object = scene.Add("BotField", field.Center());
    auto& builder = object.Add<NavMeshBuilder>();
    builder.size = field.Size();
    builder.settings.agentRadius = clearance;
    builder.settings.maxClimb = 0.4f;
    auto& size = object.Add<NavMeshFieldSizeController>();
    size._localNavMeshBuilder = builder;
    size._walkRadius = kBotRunUp;
    auto& pilots = object.Add<NavMeshController>();
    pilots._objectPool = pool;
    pilots._agentsAcceleration = 1.6f;
}

// All parts sit on one object, and AddNicknameWarning relies on that: it reaches
// DisconnectsRecovery through the manager's object.
NetworkLevelManager& AddNetwork(Scene& scene) {
    SceneObject& object = scene.Add("Network");
    object.Add<NetworkManager>();
    object.Add<RaiseEventSender>();
    object.Add<NetworkLevelSpawnController>();
    object.Add<DisconnectsRecovery>();
    object.Add<MultiplayerMasterController>();
    return object.Add<NetworkLevelManager>();
}

// Takes the finished Level because it joins the HUD's screen to the network: the warning and the
// manager each hold a reference to the other.
void AddNicknameWarning(const Level& level) {
    auto& warning = level.hud.screen.Add<NicknameWarningLevel>();
    warning._handler = level.network;
    level.network._nicknameWarningLevel = warning;
    AddNicknameDialog(level.hud.screen, warning);
    level.network.Object().Get<DisconnectsRecovery>()->_rejoinNotice = AddRejoinNotice(level.hud.screen).Object();
}

// Time and CollectItems get the HUD's timer, the death match and the modes for scores and kills
// get the statistics, and Sandbox needs nothing beyond what AddCompetition sets.
void AddMode(const Level& level, CompetitionType mode) {
    switch (mode) {
        case CompetitionType::Time: level.AddCompetition<TimeCompetition>()._timerText = level.hud.timer; break;
        case CompetitionType::DeathMatch:
            level.AddCompetition<DeathMatchCompetition>()._battleStatistics = level.statistics;
            break;
        case CompetitionType::TillNumberScore:
            level.AddCompetition<NumberScoreCompetition>()._battleStatistics = level.statistics;
            break;
        case CompetitionType::TillNumberKills:
            level.AddCompetition<NumberKillsCompetition>()._battleStatistics = level.statistics;
            break;
        case CompetitionType::Sandbox: level.AddCompetition<SandBox>(); break;
        case CompetitionType::CollectItems: {
            auto& collect = level.AddCompetition<CollectItemsCompetition>();
            collect._timerText = level.hud.timer;
            collect._pool = level.pool;
            break;
        }
        // FirstReachTarget or Halloween among the modes would end up here and stop the building of
        // the level with an exception. Their competitions have to be added to the finished Level
        // instead.
        default: throw std::invalid_argument{ToString(mode) + " needs more than a level's settings"};
    }
}

void AddRoster(Scene& scene, const Level& level) {
    // at(0) throws std::out_of_range if the settings name no spawn point, so every level needs at
    // least one. The roster stands at the first of them, lifted like the point itself.
    auto& roster = scene.Add("Roster", level.spawner.SpawnPositions.at(0)->Object().Position()).Add<CarManager>();
    roster._spawnInSamePoint = level.spawner.SpawnPositions.size() == 1;
    roster._spawner = level.spawner;
    roster._networkLevelManager = level.network;
    level.network._carManager = roster;

    roster.Object().SetActive(false);
    // The handler keeps a reference to the roster, so the roster must still exist when the event
    // comes. Rules and panels that a level adds after AddLevel returns are in place by then.
    World::OnSceneLoaded.Add(&roster, [&roster] { roster.Object().SetActive(true); });
}

}  // namespace

Level AddLevel(Scene& scene, const LevelSettings& settings) {
    ObjectPool& pool = AddPools(scene, settings);

    SceneObject& rules = scene.Add("Rules");
    auto& competitions = rules.Add<CompetitionController>();
    auto& controller = rules.Add<GameController>();
    controller._objectPool = pool;
    controller._changableField = settings.changingFloor;
    auto& statistics = rules.Add<BattleStatistics>();
    statistics._competitionController = competitions;
    rules.Add<NicknameSetter>();
    rules.Add<QualityDependecies>();

    // Braces guarantee evaluation from left to right, so the spawner is made before the heals, the
    // network and the HUD. Apart from the HUD the members are references: a copy of Level shares
    // the same parts and is valid only while the scene keeps them.
    const Level level{rules,
                      controller,
                      competitions,
                      statistics,
                      AddSpawner(scene, controller, settings.spawns),
                      AddHeals(scene, pool, settings.heals),
                      pool,
                      AddNetwork(scene),
                      AddHud(scene, controller)};
    for (const CompetitionType mode : settings.modes) AddMode(level, mode);
    if (!settings.gifts.empty()) AddGifts(scene, pool, settings.gifts);
    if (settings.botField) AddBotField(scene, pool, *settings.botField, settings.botClearance);
    // A single spawn point means a drive alone, without bots; BuildGift's twelve points bring them
    // in.
    if (settings.spawns.size() > 1) AddBots(scene, settings.botSpeed);
    if (VarStatic::Multyplayer) AddNicknameWarning(level);
    AddTuningPanels(scene);
    AddRoster(scene, level);
    return level;
}

}  // namespace content
