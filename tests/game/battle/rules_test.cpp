/*
 * Checks the rules of a battle: how cars are ranked, when each mode ends, and what wrecks, repairs
 * and bonuses do. Apart from the ranking test, each launches the game, loads a bare floor with one
 * player and three motionless bots, and waits for the countdown to end. Tests then place or wreck
 * cars directly, or raise the game's own events, and let time run before they look at standings,
 * money or active objects. A battle must also end without logged errors.
 */
#include "content/levels/level.h"
#include "engine/physics/collider.h"
#include "game/battle/competitions/first_reach_target_competition.h"
#include "game/battle/competitions/start_battle_countdown.h"
#include "game/battle/hud/bonus.h"
#include "game/battle/hud/death_buttons.h"
#include "game/battle/hud/repair_button.h"
#include "game/battle/pickups/heal.h"
#include "game/battle/roster/car_spawner.h"
#include "game/battle/roster/enemy_config.h"
#include "game/battle/statistics/battle_statistics.h"
#include "game/battle/statistics/ranking.h"
#include "game/game_shell/bank.h"
#include "game/game_shell/save_manager.h"
#include "game/game_shell/var_static.h"
#include "game/multiplayer/player_name_saver.h"
#include "game/vehicle/ai/pursuit_ai_control.h"
#include "game/vehicle/damage/car_health.h"
#include "game/vehicle/drive/car_controller.h"
#include "tests/support/running_game.h"

namespace test {
namespace {

using namespace engine;
using namespace game;
using enum CompetitionType;
using testing::ElementsAre;

TEST(Ranking, EachModeHasItsOwnOrder) {
    const auto car = [](const char* name, int kills, int score, int raceIndex, bool dead) {
        auto container = std::make_shared<ButtleCarContainer>();
        std::tie(container->_name, container->_kills, container->_score, container->_raceIndex, container->_dead) =
            std::tuple{name, kills, score, raceIndex, dead};
        return container;
    };
    // Names differ in case so that ties show whether it counts: d comes before E, although a plain
    // character comparison would put E first.
    Standings standings{car("E", 0, 10, 0, false), car("d", 0, 10, 0, false), car("C", 1, 90, 1, false),
                        car("B", 3, 50, 2, true), car("A", 3, 70, 0, true)};
    // Time goes by score. DeathMatch puts the living first, then goes by score. TillNumberKills
    // goes by kills, then score. FirstReachTarget takes race indices from 1 upward, then those
    // with 0, the dead last. CollectItems takes the highest race index first, then goes by score.
    for (const auto& [mode, expected] : {std::pair{Time, "CABdE"},
                                         {DeathMatch, "CdEAB"},
                                         {TillNumberKills, "ABCdE"},
                                         {FirstReachTarget, "CBdEA"},
                                         {CollectItems, "BCAdE"}}) {
        // The same list is ranked again in each mode, so the result must not depend on the order
        // left by the previous one.
        Rank(standings, mode);
        std::string order;
        for (const auto& each : standings) order += each->_name;
        EXPECT_EQ(order, expected) << ToString(mode);
    }
}

/// A battle on a bare floor, whose bots stand still.
class Battle : public RunningGame {
protected:
    static constexpr int kBots = 3;
    static constexpr Vec3 kFinish{0, 1, 100};

    ~Battle() override { EXPECT_THAT(log.errors, ElementsAre()); }

    void Start(CompetitionType mode, const std::string& nickname = "Me") {
        Launch();
        World::RegisterScene("Floor", BuildFloor);
        AwaitScene("Menu");
        PlayerNameSaver::SetName(nickname);
        SaveManager::SetCompetitionType(mode);
        // Name, mode and number of bots are set before the scene is loaded, so that the new battle
        // starts with them.
        VarStatic::SpawnBot = EnemyConfig::IsEnemyCountConfig = true;
        EnemyConfig::EnemyCount = kBots;
        GoTo("Floor");
        for (int i = 0; i < kBots; ++i) Bot(i).BlockControl = true;
        // A failed assertion leaves only this method, not the test that called it.
        ASSERT_TRUE(RunUntil([] { return StartBattleCountdown::_isCounntdounEnd; }));
        RunFrames(2);
        // Added after the countdown, so endings counts from the start of the fight.
        GameController::OnEndBattle.Add([this] { ++endings; });
    }

    static CarController& Own() { return *CarManager::Player(); }
    // The list has the player's car in front, so bot 0 is at position 1; a number out of range
    // throws.
    static CarController& Bot(int index) { return *CarManager::GetCarControllers().at(index + 1); }
    static const ButtleCarContainer& StandingOf(CarController& car) {
        const Standings& standings = World::FindFirst<BattleStatistics>()->BandtleCarContainers();
        // The result of the search is used unchecked, so the car must have an entry in the
        // standings.
        return **std::ranges::find(standings, Ref{car}, &ButtleCarContainer::_carController);
    }
    static void Wreck(CarController& car) {
        car.CarHealth()->SetDie();
        // Two frames give the rest of the game time to react to the death.
        RunFrames(2);
    }
    static int Dollars() { return static_cast<int>(Bank::GetCountCurrency(Currency::Dollars)); }
    /// A race in which bot 1 is over the line, and bots 2 and 0 are 40 and 70 m short of it.
    void StartARaceThatOneBotHasFinished() {
        Start(FirstReachTarget);
        Bot(0).Place({20, 0, 30}, 0, 0);
        Bot(2).Place({20, 0, 60}, 0, 0);
        // The finish area is 100 wide, so 10 to the side still counts and leaves the middle free
        // for the player's car.
        Bot(1).Place(WithY(kFinish, 0) + kRight * 10.f, 0, 0);
        RunSeconds(0.5);
    }

    int endings = 0;

private:
    static void BuildFloor(Scene& scene) {
        // The box is 2 thick with its centre at -1, which puts the ground at height 0.
        scene.Add("Floor", {0, -1, 0}).Add<BoxCollider>(Vec3{1000, 2, 1000});
        const content::Level level =
            content::AddLevel(scene, {.modes = content::kWheelModes,
                                      .spawns = {{10, 0, 0}, {20, 0, 0}, {30, 0, 0}, {40, 0, 0}},
                                      .heals = {{-10, 0, 0}, {-20, 0, 0}, {-30, 0, 0}, {-40, 0, 0}}});
        auto& race = level.AddCompetition<FirstReachTargetCompetition>();
        race._finishLine = scene.Add("Finish", kFinish);
        race._finishLine->Add<BoxCollider>(Vec3{100, 4, 2}).SetTrigger(true);
        race._finishLine->Add<FinishCollider>()._competitionController = race;
    }
};

TEST_F(Battle, AWreckDiesOnceForEachLifeAndABotComesBackAlive) {
    Start(Time);
    int deaths = 0;
    GameController::OnDiePlayer.Add([&] { ++deaths; });
    for (int life = 1; life <= 2; ++life) {
        for (CarController* car : {&Own(), &Bot(0)}) {
            Wreck(*car);
            // Both death events are raised a second time for the same wreck, and the count of
            // deaths must not move.
            CarHealth::OnDieCarControllerStatic.Raise(*car);
            car->CarHealth()->OnDieCarController.Raise(*car);
            EXPECT_EQ(StandingOf(*car)._deaths, life);
        }
        EXPECT_EQ(deaths, life);

        const int before = Dollars();
        // Two taps on the button must charge the price of 20 once.
        for (int tap = 0; tap < 2; ++tap) World::FindFirst<RespawnButton>()->OnPointerClick({});
        RunSeconds(1);
        EXPECT_EQ(Dollars(), before - 20);
        EXPECT_FALSE(StandingOf(Own())._dead);
        EXPECT_FALSE(StandingOf(Bot(0))._dead);
    }
}

TEST_F(Battle, TheFifthKillEndsItOnceAndLaterHitsDoNotCount) {
    Start(TillNumberKills);
    // The attacker comes first and the victim second: bot 1 scores 12 and the player receives 12.
    CarHealth::OnTakeDamageFromCar.Raise(Bot(1), Own(), 12);
    for (int kill = 0; kill < 5; ++kill) {
        EXPECT_EQ(endings, 0);
        CarHealth::OnKillStatic.Raise(Bot(1));
    }
    // This sixth kill comes after the end and must change neither the kills nor the number of
    // endings.
    CarHealth::OnKillStatic.Raise(Bot(1));
    EXPECT_EQ(endings, 1);

    const Standings record = BattleRecord::Read();
    ASSERT_EQ(record.size(), kBots + 1u);
    EXPECT_EQ(record[0]->_name, StandingOf(Bot(1))._name);
    // Damage counts one for one and a kill 50, so the score is 12 + 250 = 262.
    EXPECT_EQ(record[0]->_score, 12 + 5 * 50);
    EXPECT_EQ(StandingOf(Bot(1))._kills, 5);
    EXPECT_EQ(StandingOf(Own())._receivedDamage, 12);
}

TEST_F(Battle, ADeathMatchEndsWithTheLastBotAndNobodyComesBack) {
    Start(DeathMatch);
    for (int i = 0; i < kBots; ++i) {
        EXPECT_EQ(endings, 0);
        Wreck(Bot(i));
        // A second would be long enough for a bot to come back in a Time battle; here that would
        // keep the battle from ending.
        RunSeconds(1);
    }
    EXPECT_EQ(endings, 1);
    EXPECT_EQ(StandingOf(Own())._index, 1);
}

TEST_F(Battle, ARacePlacesThoseStillOnTheirWayByTheirDistance) {
    StartARaceThatOneBotHasFinished();
    EXPECT_EQ(endings, 0);
    // The race ends when the player crosses the line, second after bot 1. The two bots still
    // driving are placed by what they have left, 40 m before 70 m.
    Own().Place(WithY(kFinish, 0), 0, 0);
    RunSeconds(0.5);
    EXPECT_EQ(endings, 1);
    for (int place = 1; CarController * car : {&Bot(1), &Own(), &Bot(2), &Bot(0)}) {
        EXPECT_EQ(StandingOf(*car)._index, place++);
    }
}

TEST_F(Battle, ARacerThatHasFinishedKeepsItsPlaceWhenThePlayerIsWrecked) {
    StartARaceThatOneBotHasFinished();
    // The player's wreck ends the race as well. Bot 1 stays first, and the others follow by
    // distance.
    Wreck(Own());
    EXPECT_EQ(endings, 1);
    for (int place = 1; CarController * car : {&Bot(1), &Bot(2), &Bot(0)}) {
        EXPECT_EQ(StandingOf(*car).RaceIndex(), place++);
    }
}

TEST_F(Battle, NoRespawnIsOfferedForMoneyOnceTheBattleIsOver) {
    Start(Time);
    GameController::Instance->EndButtle();
    Wreck(Own());
    const GameController& level = *GameController::Instance;
    EXPECT_FALSE(level.rebornButton->IsActive() || level.moneyForRewardButton->IsActive() ||
                 level.restartButton->IsActive());
}

TEST_F(Battle, WithEveryPointBusyACarGoesToTheOneFurthestFromTheRest) {
    Start(Time);
    for (const Ref<CarController>& car : CarManager::GetCarControllers()) {
        const float x = car->Object().Position().x;
        // Moving this car away frees the point at 40, while the cars at 10, 20 and 30 stay where
        // they are.
        if (std::abs(x - 40) < 1) car->Place({-100, 0, 0}, 0, 0);
    }
    RunSeconds(0.1);
    // The first call takes the free point, so at the second all four are busy. The one at 40 is 10
    // from the nearest car, the others have a car standing on them.
    CarSpawner::Instance->GetSpawnPosition();
    EXPECT_EQ(CarSpawner::Instance->GetSpawnPosition().x, 40);
}

TEST_F(Battle, ThreeRepairKitsLieAtMostAndTheNextComesTenSecondsAfterOneIsTaken) {
    Start(Time);
    const auto kits = [] { return World::FindAll<Heal>(); };
    RunSeconds(60);
    // There are four places for kits, yet a minute brings no more than three.
    ASSERT_EQ(kits().size(), 3u);
    Own().CarHealth()->SetHealth(0.1f);
    const float hurt = Own().CarHealth()->GetHealth();
    Own().Place(kits()[0]->Object().Position(), 0, 0);
    RunSeconds(0.5);
    EXPECT_GT(Own().CarHealth()->GetHealth(), hurt + 0.1f);
    // The car leaves so that it cannot pick up the next kit. Counting the half second above, 9.5 s
    // have passed at the first check and 10.5 s at the second.
    Own().Place({100, 0, 0}, 0, 0);
    RunSeconds(9);
    EXPECT_EQ(kits().size(), 2u);
    RunSeconds(1);
    EXPECT_EQ(kits().size(), 3u);
}

TEST_F(Battle, NoBotTakesThePlayersName) {
    constexpr int kVisits = 12;  // Enough to deal out every name, most likely more than once.
    Start(Time, "James");
    for (int visit = 0; visit < kVisits; ++visit) {
        for (int i = 0; i < kBots; ++i) EXPECT_NE(StandingOf(Bot(i))._name, "James");
        // Loading the scene again deals out new names to the bots.
        World::LoadSceneNow("Floor");
        RunFrames(2);
    }
}

TEST_F(Battle, TheRepairButtonGlowsWhileThePlayersCarIsBadlyHurtAndNoOtherCountsForIt) {
    Start(Time);
    SceneObject& button = World::Create("Repair");
    // The button is inactive while it is put together, so that it has its glow by the time it
    // becomes active.
    button.SetActive(false);
    SceneObject& glow = World::Create("Glow");
    button.Add<RepairButton>()._glow = glow;
    button.SetActive(true);
    const auto hurt = [](CarController& car, float health) {
        car.CarHealth()->SetHealth(health);
        // Setting the health directly is followed by raising the change by hand, so that listeners
        // hear of it.
        car.CarHealth()->OnChangedHealth(nullptr);
    };
    EXPECT_FALSE(glow.IsActive());
    hurt(Bot(0), 0.001f);
    EXPECT_FALSE(glow.IsActive());
    hurt(Own(), 0.001f);
    EXPECT_TRUE(glow.IsActive());
    Own().CarHealth()->FixCar(1, true, false);
    EXPECT_FALSE(glow.IsActive());
}

TEST_F(Battle, TheDamageBonusGrowsToFiveTimes) {
    Start(Time);
    auto& bonus = World::Create("Bonus").Add<BonusController>();
    std::vector<int> paid;
    for (const int damage : {1, 10, 10, 10, 10, 10}) {
        const int before = Dollars();
        bonus.CarHealth_OnTakeDamage(damage);
        paid.push_back(Dollars() - before);
    }
    // The payments fit half the damage, rounded down, times a factor that rises by one with each
    // hit up to five: 1 pays 0 but still raises it, then 5 x 2 = 10, 5 x 3 = 15, and 25 from the
    // fifth hit on.
    EXPECT_THAT(paid, ElementsAre(0, 10, 15, 20, 25, 25));
}

}  // namespace
}  // namespace test
