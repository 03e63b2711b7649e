/*
 * Runs the Halloween scene inside the launched game, first offline with a bot and then as master
 * of a network room. Tests look up components in the loaded scene and drive cars at them or call
 * them; pumpkin hits go straight to the contact handler through Hit, which makes the impulse
 * exact. Online, a relay links the game with a Peer as second player: Say sends what a remote game
 * would send, and Heard waits for what this game sent out.
 */
#include "engine/physics/contact.h"
#include "engine/render/camera.h"
#include "game/battle/roster/car_manager.h"
#include "game/event_scenes/halloween/chain_controller.h"
#include "game/event_scenes/halloween/player_portal.h"
#include "game/event_scenes/halloween/portal.h"
#include "game/event_scenes/halloween/pumpkin_spawn.h"
#include "game/event_scenes/halloween/shield.h"
#include "game/game_shell/bank.h"
#include "game/game_shell/save_manager.h"
#include "game/game_shell/var_static.h"
#include "game/multiplayer/network_manager.h"
#include "game/vehicle/damage/vehicle_damage_controller.h"
#include "platform/realtime/realtime.h"
#include "tests/support/relay_fixture.h"
#include "tests/support/running_game.h"

using namespace engine;
using namespace game;
using namespace game::Vantor::Halloween;
using namespace test;
using platform::Payload;

namespace {

class PumpkinNight : public RunningGame {
protected:
    void Start() {
        Launch();
        AwaitScene("Menu");
        Enter();
    }

    static void Enter() {
        SaveManager::SetCompetitionType(CompetitionType::Halloween);
        // The bot that Bot() looks up by name depends on this flag, so it is set before the scene
        // loads.
        VarStatic::SpawnBot = true;
        GoTo("Halloween");
    }

    static CarController& Car() { return *CarManager::Player(); }
    static CarController& Bot() { return *World::Find("Kamikazi 1")->Get<CarController>(); }
    static int Coins() { return Bank::GetCountCurrency(Currency::Pumpkins); }

    static void Hit(Pumpkin& pumpkin, CarController& car, float impulse) {
        pumpkin.OnContactBegin(
            {.otherBody = car.RB(), .otherObject = car.Object(), .impulse = kUp * impulse, .points = {{.point = kUp}}});
    }
};

TEST_F(PumpkinNight, OnlyThePlayersHardHitsCountAndNotTooOften) {
    Start();
    Pumpkin& pumpkin = *World::FindFirst<Pumpkin>();
    // 200 is just too soft, while 201 is enough. The bot's 5000 is ignored for who hits, not for
    // its force.
    Hit(pumpkin, Car(), 200);
    Hit(pumpkin, Bot(), 5000);
    EXPECT_EQ(pumpkin.LivesLeft(), 5);
    // Hits fall at 0, 0.3 and 0.6 seconds. The second comes too soon and is dropped, the third
    // counts, so the pause needed lies between 0.3 and 0.6 seconds.
    for (const int lives : {4, 4, 3}) {
        Hit(pumpkin, Car(), 201);
        EXPECT_EQ(pumpkin.LivesLeft(), lives);
        RunSeconds(0.3);
    }
}

TEST_F(PumpkinNight, TheArrowLeavesOutAPumpkinThrownUpOutOfReach) {
    Start();
    PumpkinSpawn& pumpkins = *World::FindFirst<PumpkinSpawn>();
    const Ref<Pumpkin> nearest = pumpkins.FindNearestPumpkin();
    ASSERT_TRUE(nearest);
    const Vec3 onTheGround = nearest->Object().Position();
    nearest->Object().SetPosition(onTheGround + kUp * 2.f);  // Up on the king's plinth, say.
    EXPECT_NE(pumpkins.FindNearestPumpkin(), nearest);
    nearest->Object().SetPosition(onTheGround + kUp * 0.5f);  // A hop.
    EXPECT_EQ(pumpkins.FindNearestPumpkin(), nearest);
}

TEST_F(PumpkinNight, BotsUseNeitherGatesNorShieldsNorChainPumpkins) {
    Start();
    Car().Place({120, 0, 30}, 0, 0);
    const SceneObject& shield = World::FindFirst<Shield>()->Object();
    const SceneObject& ball = World::FindFirst<ChainPumpkinScene>()->Object();
    for (const SceneObject* thing : {&shield, &ball, &std::as_const(World::FindFirst<PortalTrigger>()->Object())}) {
        Bot().Place(WithY(thing->Position(), 0) - kForward * 5.f, 0, 12);
        RunSeconds(0.6);
    }
    EXPECT_LT(Distance(Car().Object().Position(), {120, 0, 30}), 1);
    EXPECT_FALSE(Car().DamageController()->IsInvulnerable());
    EXPECT_TRUE(shield.FindChild("Look")->IsActive());
    EXPECT_TRUE(ball.IsActive());
}

TEST_F(PumpkinNight, TheCarIsDrawnAfterTheMasksOnlyNearAGate) {
    Start();
    const PlayerPortal& gate = *World::FindFirst<PlayerPortal>();
    // A reference to the material itself, so the loop sees its order change in place and then
    // return to the usual value, which is read before the car nears the gate.
    const Material& body = *Car().Object().GetInChildren<MeshRenderer>()->materials.at(0);
    const int usual = body.renderOrder;
    for (const bool isNear : {true, false}) {
        Car().Place(gate.Object().PointToWorld(kForward * (isNear ? 9.f : 11.f)), 90, 0);
        RunFrames(3);
        EXPECT_EQ(body.renderOrder, isNear ? 3002 : usual);
        EXPECT_FALSE(gate._mask1->IsActive());
        EXPECT_EQ(gate._mask2->IsActive(), isNear) << "the one on the far side";
    }
}

TEST_F(PumpkinNight, ThePortalOpensAtTheNearestPointInViewAndLeavesNoHandlersBehind) {
    Start();
    auto& camera = World::Create("Eye").Add<Camera>();
    camera.priority = 100;
    PortalController& controller = *World::FindFirst<PortalController>();
    SceneObject& first = World::Create("Behind", {0, 0, -30});
    SceneObject& ahead = World::Create("Ahead", {0, 0, 20});
    controller._spawnPoints = {first, World::Create("Unseen", {0, 0, -5}), World::Create("AsFar", {0, 0, 30})};
    // The nearest point, 5 m off, is out of view, and AsFar, though in view, is no nearer than the
    // first at 30 m. So the first in the list stands as the fallback, until Ahead, in view at 20
    // m, beats it.
    EXPECT_EQ(&controller.ChooseSpawnPoint({}), &first);
    controller._spawnPoints.emplace_back(ahead);
    EXPECT_EQ(&controller.ChooseSpawnPoint({}), &ahead);

    Portal& portal = *controller._portal;
    portal._train->_particlePoints.emplace_back(ahead);  // One more than it has effects.
    // Two runs, because a handler left over from the first would make the count 2 in the second.
    for (int run = 0; run < 2; ++run) {
        portal.PastePortal();
        RunSeconds(2.2);
        EXPECT_EQ(portal._train->OnHitWall.Count(), 1);
        portal._train->OnHitWall.Raise();
        EXPECT_FALSE(portal._train->Object().IsActive());
        EXPECT_EQ(portal._train->OnHitWall.Count(), 0);
    }
    EXPECT_EQ(Log::ErrorCount(), 0);
}

/// The game is the master of a room with one other player.
class PumpkinNightOnline : public PumpkinNight {
protected:
    PumpkinNightOnline() {
        // Member initialisers run before this body, so the relay has already started and Port()
        // can tell which port it got for the 0 it asked for.
        const std::string address = fmt::format("127.0.0.1:{}", relay->Port());
        Launch({"relay.address=" + address});
        AwaitScene("Menu");
        GoTo("Empty");
        NetworkManager::ConnectToServer();
        peer.Connect({.address = address, .gameVersion = "1"});
        Until([&] { return platform::Realtime::Client().IsReady() && peer.IsReady(); });
        NetworkManager::CreateRoom("Yard", "", Scenes::Halloween, CompetitionType::Halloween, 2);
        Until([] { return platform::Realtime::Client().InRoom(); });
        // The room must exist before the peer joins, and the peer must be inside before Enter, or
        // it could miss what the scene sends.
        peer.JoinRoom("Yard");
        Until([&] { return peer.InRoom(); });
        Enter();
    }

    void Until(const std::function<bool()>& done) {
        // The comma operator polls the peer at each check before asking done, so the peer makes
        // progress while the game runs.
        AwaitInGame([&] { return peer.Poll(), done(); });
    }

    // Returns the first event of this type and leaves it in the list, so a second call for the
    // same type gives the same payload again.
    Payload Heard(EventType type) {
        const auto isIt = [&](const platform::RoomEvent& event) { return event.code == type; };
        Until([&] { return std::ranges::any_of(peer.events, isIt); });
        return std::ranges::find_if(peer.events, isIt)->data;
    }

    void Say(EventType type, Payload data) { peer.SendEvent(static_cast<uint8_t>(type), std::move(data)); }

    std::unique_ptr<platform::RelayServer> relay = platform::RelayServer::Start({"127.0.0.1", 0}, {});
    Peer peer;
};

TEST_F(PumpkinNightOnline, HitsAreSharedAndOnlyTheLastHitterIsPaid) {
    Pumpkin& pumpkin = *World::FindFirst<Pumpkin>();
    const int id = pumpkin._networkView->ViewId();
    Hit(pumpkin, Car(), 500);
    // Lives left, view id and the contact point, which Hit sets to kUp.
    EXPECT_EQ(Heard(EventType::HIT_PUMPKIN), (Payload{4, id, 0.f, 1.f, 0.f}));

    // Two bad messages go ahead of a good one: too few values, then an unknown id. Had the first
    // been applied, the lives would be 0, so 2/5 shows that it was passed over.
    Say(EventType::HIT_PUMPKIN, {0, id});
    Say(EventType::HIT_PUMPKIN, {0, 999, 0.f, 0.f, 0.f});
    Say(EventType::HIT_PUMPKIN, {2, id, 0.f, 0.f, 0.f});
    Until([&] { return pumpkin.LivesLeft() != 4; });
    EXPECT_EQ(pumpkin._lifesTxt->Text(), "2/5");

    const size_t listed = World::FindFirst<PumpkinSpawn>()->SpawnedPumpkins().size();
    Say(EventType::HIT_PUMPKIN, {0, id, 0.f, 0.f, 0.f});
    Until([&] { return !pumpkin.Object().IsActiveInHierarchy(); });
    EXPECT_EQ(World::FindFirst<PumpkinSpawn>()->SpawnedPumpkins().size(), listed - 1);
    // This game did hit the pumpkin once, but the last hit was the peer's.
    EXPECT_EQ(Coins(), 0);
    EXPECT_EQ(Log::ErrorCount(), 0);
}

TEST_F(PumpkinNightOnline, ATowedPumpkinIsGoneForEverybodyUntilItIsPutDown) {
    ChainPumpkinScene& ball = *World::FindFirst<ChainPumpkinScene>();
    const int id = ball.NetworkView().ViewId();
    const int theirCar = peer.PlayerNumber() * platform::kViewIdsPerPlayer + 1;
    Say(EventType::HIT_PUMPKIN_CHAIN, {id, theirCar});
    Until([&] { return !ball.Object().IsActive(); });
    // The two messages carry the same ids in opposite order: ball then car for hooking, car then
    // ball for putting down.
    Say(EventType::DISABLE_PUMPKIN_CHAIN_ON_CAR, {theirCar, id});
    Until([&] { return ball.Object().IsActive(); });

    const int ownCar = Car().NetworkView()->ViewId();
    Car().Place(WithY(ball.Object().Position(), 0) - kForward * 5.f, 0, 8);
    EXPECT_EQ(Heard(EventType::HIT_PUMPKIN_CHAIN), (Payload{id, ownCar}));
    Car().Object().Get<ChainController>()->UnhookChain();
    EXPECT_EQ(Heard(EventType::DISABLE_PUMPKIN_CHAIN_ON_CAR), (Payload{ownCar, id}));
    EXPECT_EQ(Log::ErrorCount(), 0);
}

}  // namespace
