/*
 * Plays a car over a local relay and checks both directions of its network stream: what the owner
 * sends to the rival, and how a copy follows the records fed to it. The fixture lets the rival
 * enter the room before the game does, then the tests go online, add a car and give it a view id
 * that decides who owns it. Copies are driven by handing records straight to ReadStream and
 * running one fixed step.
 */
#include "game/multiplayer/car_network.h"

#include "app/game.h"
#include "content/cars/cars.h"
#include "engine/core/clock.h"
#include "game/multiplayer/network_manager.h"
#include "game/multiplayer/raise_event_sender.h"
#include "game/vehicle/drive/car_controller.h"
#include "platform/realtime/realtime.h"
#include "tests/support/plain_car.h"
#include "tests/support/relay_fixture.h"
#include "tests/support/temp_folder.h"

namespace game {
namespace {

using namespace engine;
using namespace platform;

/// The game is player 2, in a room with one other player.
class CarStream : public test::RelayFixture {
protected:
    // View ids are dealt out in blocks, one block per player, so this is the first id after the
    // start of player 1's block. That makes the car the rival's and leaves the game with a copy.
    static constexpr int kRivalsCar = kViewIdsPerPlayer + 1;

    // Members are initialised before this body runs, so the game is built and the rival is a
    // member by the time the ground is added.
    CarStream() {
        gameRuns = true;
        test::AddGround();
        World::Create("Services").Add<RaiseEventSender>();
    }

    // Joining has to wait until the client is ready, and callers rely on being in the room on
    // return.
    void GoOnline() {
        NetworkManager::ConnectToServer();
        Until([] { return Realtime::Client().IsReady(); });
        NetworkManager::JoinRoom("room");
        Until([] { return Realtime::Client().InRoom(); });
    }

    // The control is added by hand so that tests can set its parameters, or read back what a
    // record put there.
    static CarController& AddCar() {
        SceneObject& object = content::CarTemplate("vaz2109").Instantiate();
        object.Get<CarController>()->CarControl = object.Add<MultiplayerControl>();
        return *object.Get<CarController>();
    }

    /// Online, the copy of the rival's car, settled on the ground.
    CarController& AddRivalsCopy() {
        GoOnline();
        CarController& car = AddCar();
        car.NetworkView()->SetViewId(kRivalsCar);
        test::RunSeconds(1);
        return car;
    }

    /// Of a car at rest there, with the controls in their order on the wire.
    static Payload Record(Vec3 position, float acceleration = 0, float horizontal = 0, float brakeReverse = 0,
                          Vec3 velocity = {}) {
        return {velocity, Vec3(), position, kNoRotation, acceleration, horizontal, brakeReverse, 0.f, false, false};
    }

    // The order of these three matters: the game takes its data folder from the first.
    test::TempFolder folder;
    app::Game game{{.dataFolder = folder.Path(), .settings = {"relay.address=" + Address()}}};
    test::Peer& rival = Member();
};

TEST_F(CarStream, OfflineItRemovesItselfAndTheView) {
    const SceneObject& car = AddCar().Object();
    test::RunFrames(2);
    EXPECT_FALSE(car.Get<CarNetwork>() || car.Get<NetworkView>());
}

TEST_F(CarStream, TheOwnerSendsBodyAndControlsAndTakesTheCarAwayWhenItIsDisabled) {
    GoOnline();
    CarController& car = AddCar();
    car.NetworkView()->AllocateViewId();
    // The third argument arrives at index 5, where Record puts the horizontal control, so the
    // order of arguments here is not the order on the wire.
    car.CarControl->SetParameters(1, 0, -0.5f, 0, false, false);
    // Waiting for a speed above 3 shows that the body's real velocity is sent, not only the
    // controls.
    Until([&] { return !rival.records.empty() && Length(rival.records.back().values.Get<Vec3>(0)) > 3; });
    EXPECT_EQ(rival.records.back().values.Get<float>(4), 1);
    EXPECT_EQ(rival.records.back().values.Get<float>(5), -0.5f);

    const int id = car.NetworkView()->ViewId();
    car.Object().SetActive(false);
    Until([&] { return rival.destroyed == std::vector{id}; });
}

TEST_F(CarStream, ACopyIsPulledOrSnappedToItsOwnersPlaceAndLetsGoWhenTheOwnerFallsSilent) {
    CarController& car = AddRivalsCopy();
    const Ref<RigidBody> body = car.Object().Get<RigidBody>();
    const Vec3 start = body->Position();
    const auto receive = [&](const Payload& record) {
        car.Object().Get<CarNetwork>()->ReadStream(record, Realtime::Client().ServerTime());
        FrameLoop::RunFrame(Clock::kFixedDelta);
        return (body->Position() - start).x;
    };
    // A gap of 9 m is closed by 18% in one step, which is 1.62 m.
    EXPECT_NEAR(receive(Record(start + Vec3(9, 0, 0))), 9 * 0.18f, 0.05f);
    // The remaining gap of 28.38 m is too wide to pull, so the car lands on the spot within one
    // step.
    EXPECT_NEAR(receive(Record(start + Vec3(30, 0, 0), 1, 0.5f, 0.25f)), 30, 0.05f);
    EXPECT_EQ(car.CarControl->Horizontal(), 0.5f);
    EXPECT_EQ(car.CarControl->BrakeReverse(), 0.25f);
    // A position that is no number must leave the body where it was.
    EXPECT_NEAR(receive(Record({NAN, 0, 0})), 30, 0.05f);
    test::RunSeconds(0.2);
    EXPECT_EQ(car.CarControl->Acceleration(), 0);

    // This event carries a place and a rotation as well as health. A yaw of 90 degrees turns the
    // copy to face along x, which the last check reads.
    rival.SendEvent(static_cast<std::uint8_t>(EventType::SEND_HEALTH),
                    {kRivalsCar, 1.f, start + Vec3(30, 0, 20), Vec3(0, 90, 0)});
    Until([&] { return body->Position().z - start.z > 19; });
    EXPECT_GT(car.Object().Forward().x, 0.9f);
}

TEST_F(CarStream, ARecordWhoseTimeIsNoNumberIsTakenAsJustSent) {
    CarController& car = AddRivalsCopy();
    const Ref<RigidBody> body = car.Object().Get<RigidBody>();
    const Vec3 start = body->Position();
    float metres = 0;
    for (const double sentAt : {std::nan(""), HUGE_VAL, -HUGE_VAL}) {
        metres += 20;
        car.Object().Get<CarNetwork>()->ReadStream(Record(start + Vec3(metres, 0, 0)), sentAt);
        FrameLoop::RunFrame(Clock::kFixedDelta);
        EXPECT_NEAR((body->Position() - start).x, metres, 0.05f) << sentAt;
        EXPECT_TRUE(car.Object().IsActive());
        test::RunSeconds(1);  // So that a car could have come so far.
    }
}

// Ten records claim 600 m in about a second. The limit works out as 43.75 + 96.25 + 10 = 150 m,
// and the body's own speed must stay below 90 although each record claims 600.
TEST_F(CarStream, ACopyGoesNoFasterAndJumpsNoFurtherThanACarCould) {
    CarController& car = AddRivalsCopy();
    const Ref<RigidBody> body = car.Object().Get<RigidBody>();
    const auto receive = [&](Vec3 position, Vec3 velocity = {}) {
        car.Object().Get<CarNetwork>()->ReadStream(Record(position, 0, 0, 0, velocity),
                                                   Realtime::Client().ServerTime());
        FrameLoop::RunFrame(Clock::kFixedDelta);
        return body->Position().x;
    };
    receive({0, 0.5f, 0});
    test::RunSeconds(2);
    // A car cannot cover 60 m in a tenth of a second, ten times in a row.
    float x = 0;
    for (int record = 1; record <= 10; ++record) {
        x = receive({60.f * static_cast<float>(record), 0.5f, 0}, {600, 0, 0});
        test::RunSeconds(0.1);
        EXPECT_LT(Length(body->Velocity()), 90);
    }
    EXPECT_LT(x, 0.5f * 87.5f + 87.5f * 1.1f + 10);
}

}  // namespace
}  // namespace game
