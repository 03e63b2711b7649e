/*
 * Drives the stunt levels from the keyboard and checks that their machinery works and that they
 * can be won and lost. The fixture turns lists of points into key presses: Drive polls the look,
 * SteerFor compares the car with the next point, and Hold sends only the changes. Keys stay down
 * in the game until they are let go, so the helpers clear them when they finish, while some tests
 * leave them down on purpose. Other steps put the car straight where a scene begins.
 */
#include <gtest/gtest.h>

#include <map>

#include "engine/core/math.h"
#include "tests/support/player.h"

namespace test {
namespace {

using namespace engine;

Vec3 ToVector(const Json& position) {
    return {position[0].get<float>(), position[1].get<float>(), position[2].get<float>()};
}

/// The first car, driven from the keyboard.
class Stunts : public testing::Test {
protected:
    void TearDown() override { player.ExpectNoErrors(); }

    void Start(const std::string& level) { player.Do("level {} None vaz2109 0", level); }
    Json Car() { return OwnCar(player.Look()); }
    Vec3 Position() { return ToVector(Car()["position"]); }
    std::vector<Vec3> Find(const std::string& name) {
        std::vector<Vec3> found;
        // The answer is named in the loop's header so that it lives as long as the loop. Iterating
        // over the positions of an unnamed answer could leave the loop with a destroyed object.
        for (const Json answer = player.Do("find {}", name); const Json& position : answer["positions"])
            found.push_back(ToVector(position));
        return found;
    }
    bool Await(const std::function<bool()>& done, double seconds) {
        return player.WaitUntil([&](const Json&) { return done(); }, seconds, 0.1);
    }

    void Hold(const std::string& key, bool down = true) {
        // A key not met before counts as up, so letting it go sends nothing. The quotes are needed
        // for names with a space, such as Left Shift.
        if (std::exchange(_held[key], down) != down) player.Do("key \"{}\" {}", key, down ? "down" : "up");
    }
    void LetGo() {
        // Hold only writes to entries that are already in the map, so the loop's iterators stay
        // valid.
        for (const auto& [key, down] : _held) Hold(key, false);
    }
    // Brakes until the car is nearly at rest. Drive merely lets go of the keys, and the car would
    // roll on from its last point.
    void Stop() {
        LetGo();
        Hold("Space");
        EXPECT_TRUE(Await([&] { return Car()["speed"] < 0.3; }, 10));
        LetGo();
    }

    /// Steers for each point in turn, at about `speed` m/s. False when one is not reached.
    bool Drive(const std::vector<Vec3>& points, float speed) {
        // Stops at the first point not reached within its 30 s, so the later ones are not tried.
        const bool arrived = std::ranges::all_of(points, [&](const Vec3& point) {
            return player.WaitUntil([&](const Json& look) { return SteerFor(OwnCar(look), point, speed); }, 30, 0.1);
        });
        LetGo();
        return arrived;
    }

    void ExpectWayOnTo(const std::string& level) {
        // A failed ASSERT leaves only this helper and not the test, so it belongs at the end of
        // one.
        ASSERT_TRUE(Await([&] { return player.CanTap("NEXT LEVEL"); }, 20));
        EXPECT_FALSE(player.CanTap("Accelerate"));
        player.Tap("NEXT LEVEL");
        player.Do("until-scene {}", level);
    }

    Player player;

private:
    bool SteerFor(const Json& car, const Vec3& point, float speed) {
        // Height is dropped, so a point counts as reached from above or below as well. Errors
        // within 3 degrees are not steered, and between the wanted speed and 4 above it the car
        // coasts. The distance that counts as reached grows with speed: 2.8 at 4 m/s, 11.2 at 16
        // and 18.2 at 26, but at least 2.
        const Vec3 way = WithY(point - ToVector(car["position"]), 0);
        const float error = DeltaAngle(car["yaw"], SignedAngle(kForward, way, kUp));
        Hold("Right", error > 3);
        Hold("Left", error < -3);
        Hold("Up", car["speed"] < speed);
        Hold("Down", car["speed"] > speed + 4);
        return Length(way) < std::max(speed * 0.7f, 2.f);
    }

    std::map<std::string, bool> _held;
};

TEST_F(Stunts, TheTrailerHitchesAndFollows) {
    Start("Crash");
    Hold("Down");
    ASSERT_TRUE(Await([&] { return Position().z < -73.5; }, 5));
    Stop();
    player.Do("key T press");
    player.Wait(1);
    ASSERT_TRUE(Drive({{0, 0, -45}, {45, 0, -31}}, 9));
    EXPECT_LT(Distance(Find("Trailer").at(0), Position()), 6);
}

TEST_F(Stunts, TheCrashLabDentsBreaksAndShreds) {
    constexpr float kSoftWall = 70;
    Start("Crash");
    Hold("Up");
    player.Wait(12);
    // The position lies behind the nose, so anything past 68.7 has the front of the car beyond the
    // wall's face at 70.
    EXPECT_GT(Position().z, kSoftWall - 1.3) << "the nose is deep in the wall";
    EXPECT_GT(Car()["dent"], 0.05);

    player.Do("place -66 0.3 -20 0 10");
    ASSERT_TRUE(Drive({{-66, 0, 30}}, 16));
    EXPECT_EQ(Find("WholeWall").size(), 2);
    EXPECT_GT(std::ranges::max(Find("WallBlock"), {}, &Vec3::z).z, 15);

    player.Do("place 66 0.3 70 0 10");
    ASSERT_TRUE(Await([&] { return Car()["dead"]; }, 5));
    player.Tap("RESTART");
    EXPECT_TRUE(Await([&] { return Car()["health"] == 100; }, 10));
}

TEST_F(Stunts, HammersKeepSwinging) {
    Start("Crash");
    // Two minutes pass first, so hammers that slowly lost their swing would be still by now. The
    // car is then put down at rest with no key held, and only a blow can bring it above 8.
    player.Wait(120);
    player.Do("place -32 0.3 10 0 0");
    EXPECT_TRUE(Await([&] { return Car()["speed"] > 8; }, 8));
}

TEST_F(Stunts, SlowMotionIsSmoothOutlastsAPauseAndEndsWithTheLevel) {
    Start("Crash");
    player.Do("place 0 0.1 -60 0 20");
    player.Wait(0.5);
    player.Tap("SlowMotion");
    // Fewer than one frame in three has a physics step, and yet each shows the car further on.
    for (int frame = 0; frame < 12; ++frame) {
        const Json before = Car();
        player.Wait(1 / 60.0);
        // At a scale of 0.3, a frame of 1/60 s is 0.005 s of the game: at 20 m/s the car moves
        // 0.1. A frame in which it stood still would miss that by ten times the tolerance.
        EXPECT_NEAR(Position().z - ToVector(before["position"]).z, before["speed"].get<float>() * 0.3 / 60, 0.01);
    }
    player.Tap("Pause");
    EXPECT_EQ(player.Look()["time_scale"], 0);
    player.Tap("RESUME");
    // Resuming must bring back the slow motion that the pause replaced, and not normal speed.
    EXPECT_NEAR(player.Look()["time_scale"], 0.3, 1e-6);
    player.Tap("Pause");
    player.Tap("GARAGE");
    player.Do("until-scene Menu");
    EXPECT_EQ(player.Look()["time_scale"], 1);
}

TEST_F(Stunts, TheBigJumpEndsInTheLakeOrWithNitroOnTheIsland) {
    Start("Big_Tramplin");
    Hold("Up");
    ASSERT_TRUE(Await([&] { return Position().z > 40; }, 20));
    EXPECT_GT(Position().y, 50);
    EXPECT_FALSE(player.Look()["fog"]);
    ASSERT_TRUE(Await([&] { return Position().y < -10; }, 15));
    EXPECT_TRUE(Car()["dead"]);
    EXPECT_TRUE(player.Look()["fog"]);

    player.Tap("RESTART");
    // Up is still held from the first run, so the car sets off by itself after the restart. The
    // nitro is added only on the height, for the part where the first run fell short.
    ASSERT_TRUE(Await([&] { return Position().z > -240 && Position().y > 50; }, 20));
    Hold("Left Shift");
    ExpectWayOnTo("ShortSandBox");
}

TEST_F(Stunts, InTheParkCratesFloatTrainsCrossAndTheCatapultThrows) {
    Start("ShortSandBox");
    ASSERT_TRUE(Drive({{0, 0, -20}}, 12));
    Stop();
    EXPECT_GT(std::ranges::max(Find("Crate"), {}, &Vec3::y).y, 9);

    const auto trainIsNear = [&] {
        return std::ranges::any_of(Find("Train"), [](const Vec3& nose) { return std::abs(nose.x) < 80; });
    };
    ASSERT_TRUE(Await(trainIsNear, 10));
    // Waiting for a train to come and then to be gone gives the car the time just after one to
    // cross, and not an unknown rest of a gap.
    ASSERT_TRUE(Await(std::not_fn(trainIsNear), 10));
    ASSERT_TRUE(Drive({{0, 0, 60}}, 20));
    ASSERT_TRUE(Drive({{0, 0, 95}}, 4));
    Stop();
    EXPECT_TRUE(player.CanTap("LAUNCH"));
    player.Do("key F press");  // The button's key.
    EXPECT_TRUE(Await([&] { return Position().y > 20 && Position().z < 50; }, 6));
}

TEST_F(Stunts, ThePlatformCarriesTheCarAcross) {
    Start("ShortSandBox");
    player.Do("place 62 0.2 -112 0 0");
    ASSERT_TRUE(Drive({{62, 0, -79}}, 4));
    Stop();
    // The platform is first seen far off and only then near, so the car boards just after it
    // arrives and not as it is about to leave.
    ASSERT_TRUE(Await([&] { return Find("MovingPlatform").at(0).z > -40; }, 30));
    ASSERT_TRUE(Await([&] { return Find("MovingPlatform").at(0).z < -71; }, 30));
    ASSERT_TRUE(Drive({{62, 0, -68}}, 4));
    // The brake stays on for the ride, so the car gets past z = -42 by being carried and not by
    // driving.
    Hold("Space");
    EXPECT_TRUE(Await([&] { return Position().z > -42; }, 15));
    EXPECT_GT(Position().y, 3.5);
}

TEST_F(Stunts, TheSkyDropFallsThroughCloudsOntoADeckAndOnToTheGround) {
    Start("LongSandBoxTop");
    Hold("Up");
    ASSERT_TRUE(Await([&] { return Position().y > 2900; }, 15));
    LetGo();
    player.Wait(12);
    EXPECT_NEAR(Position().y, Find("SkyDeck").at(0).y, 1);
    EXPECT_EQ(Car()["health"], 100);
    EXPECT_TRUE(Find("LaunchPad").empty());

    Hold("Up");
    ASSERT_TRUE(Await([&] { return Find("CloudLayer").size() == 3; }, 20));
    // Far to the side of the level, so the final distance below 400 can be met only if the car is
    // brought back during the fall.
    player.Do("place 900 1900 0 0 0");
    ASSERT_TRUE(Await([&] { return Position().y < 100; }, 40));
    EXPECT_LT(Length(WithY(Position(), 0)), 400) << "a car that strays is put back over the level";
}

TEST_F(Stunts, TheDescentPutsAFallenCarBackAndEndsAtItsFinish) {
    Start("LongSandboxDown");
    ASSERT_TRUE(Drive({{0, 0, 180}}, 14));
    Hold("Right");
    Hold("Up");
    ASSERT_TRUE(Await([&] { return Position().x > 12; }, 5));
    LetGo();
    // Having gone over the right edge beyond z = 180, the car must turn up in the middle of the
    // road again, and further back.
    ASSERT_TRUE(Await([&] { return std::abs(Position().x) < 3 && Position().z < 160; }, 5));

    Start("LongSandboxDown");
    std::vector<Vec3> road;
    for (float z = 0; const float x : {0, 24, 0, -24, 0, 0}) {
        z += 210;
        // A section comes every 210, with one point 45 before its middle and one 45 after. That
        // holds the car straight on it and leaves 120 to change sides: from x = 0 at z = 255 to x
        // = 24 at z = 375.
        road.insert(road.end(), {{x, 0, z - 45}, {x, 0, z + 45}});
    }
    // Drops the point at z = 1305, so after 1215 the car just goes straight on until the finish
    // takes it.
    road.pop_back();
    ASSERT_TRUE(Drive(road, 26));
    Hold("Up");
    ExpectWayOnTo("Plane");
}

TEST_F(Stunts, TheDescentIsLostWhenTheTimeRunsOut) {
    Start("LongSandboxDown");
    player.Wait(91);
    EXPECT_TRUE(player.Sees("TIME IS UP"));
    player.Tap("GARAGE");
    player.Do("until-scene Menu");
}

TEST_F(Stunts, TheAeroplaneOpensAndFliesOffAndThreeStonesWin) {
    Start("Plane");
    EXPECT_FALSE(player.CanTap("ResetCar"));
    player.Wait(5);
    ASSERT_TRUE(Drive({{0, 0, 260}}, 25));
    EXPECT_LT(Find("Flight").at(0).z, -300);
    EXPECT_LT(Find("Door").at(0).z, -300);
    EXPECT_TRUE(player.CanTap("ResetCar"));

    constexpr Vec3 kHole{-34, 0, 410};
    // The positions are read once, before the first push, so stones moved later do not change the
    // list.
    for (const Vec3& stone : Find("Stone")) {
        // The car starts 12 behind the stone on the line through the hole, and faces the hole. For
        // a stone at x = -34, z = 380 that means starting at z = 368 with a heading of 0.
        const Vec3 inward = Normalized(kHole - WithY(stone, 0)), from = stone - inward * 12.f;
        player.Do("place {} 0.2 {} {} 8", from.x, from.z, SignedAngle(kForward, inward, kUp));
        Hold("Up");
        // The car turns back 29 from the middle of the hole and lets the stone slide on alone, as
        // it would fall through the ice itself if it followed. The 3 s at the end give the stone
        // time to arrive.
        ASSERT_TRUE(Await([&] { return Distance(Position(), kHole) < 29; }, 5));
        LetGo();
        Hold("Down");
        player.Wait(1);
        LetGo();
        player.Wait(3);
    }
    ExpectWayOnTo("DriftTrack");
}

TEST_F(Stunts, ACarThatFallsThroughTheIceHasLost) {
    Start("Plane");
    player.Do("place -34 0.3 392 0 8");
    EXPECT_TRUE(Await([&] { return player.Sees("UNDER THE ICE"); }, 5));
    EXPECT_TRUE(player.CanTap("RESTART"));
}

TEST_F(Stunts, ThePlayersCarHoldsADrift) {
    Start("DriftTrack");
    Hold("Up");
    ASSERT_TRUE(Await([&] { return Position().z > 72; }, 15));
    Hold("Right");
    // A short pull of the handbrake starts the slide, after which throttle and steering alone must
    // keep it for 2 s. Below 15 degrees the drift has ended, and above 80 the car has spun.
    Hold("Space");
    player.Wait(0.4);
    Hold("Space", false);
    for (int i = 0; i < 8; ++i) {
        player.Wait(0.25);
        EXPECT_GT(std::abs(Car()["slide"].get<float>()), 15);
        EXPECT_LT(std::abs(Car()["slide"].get<float>()), 80);
        EXPECT_GT(Car()["speed"], 8);
    }
}

TEST_F(Stunts, ThreeLapsWinAndTheBarrelsLose) {
    Start("DriftTrack");
    const std::vector<Vec3> lap = Find("Waypoint");
    for (const char* count : {"1 / 3", "2 / 3", "3 / 3"}) {
        ASSERT_TRUE(Drive({{0, 0, 30}}, 15));
        EXPECT_TRUE(player.Sees(count));
        // The first three waypoints are left out, as the point on the start straight has taken
        // their place.
        ASSERT_TRUE(Drive({lap.begin() + 3, lap.end()}, 15));
    }
    Hold("Up");
    ASSERT_TRUE(Await([&] { return player.Sees("FINISHED!"); }, 5));
    LetGo();

    player.Tap("RESTART");
    ASSERT_TRUE(Await([&] { return player.Sees("1 / 3"); }, 10));
    player.Do("place 173 0.2 12 180 8");
    EXPECT_TRUE(Await([&] { return player.Sees("DISQUALIFIED"); }, 3));
}

TEST_F(Stunts, BothRivalsLapForFiveMinutes) {
    Start("DriftTrack");
    std::map<std::string, float> turned, lastYaw;
    for (int second = 0; second < 300; ++second) {
        player.Wait(1);
        for (const Json look = player.Look(); const Json& car : look["cars"]) {
            if (car["player"]) continue;
            // The exchange stores the new yaw and hands back the one of a second ago, so the turns
            // add up to 360 degrees a lap. The sum is signed, so laps in the other direction would
            // not count. More than 6.5 laps in 300 s means less than about 46 s for each.
            turned[car["name"]] += DeltaAngle(std::exchange(lastYaw[car["name"]], car["yaw"]), car["yaw"]);
        }
    }
    ASSERT_EQ(turned.size(), 2);
    for (const auto& [name, degrees] : turned) EXPECT_GT(degrees / 360, 6.5) << name << "'s laps";
    EXPECT_TRUE(player.Sees("1 / 3")) << "their laps are not the player's";
}

}  // namespace
}  // namespace test
