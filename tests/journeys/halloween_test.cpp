/*
 * Drives a running game through its Halloween level with text commands and checks the JSON that
 * comes back. Helpers place the car with a chosen heading and speed, let game time pass, then read
 * positions, health and counts afresh. Start distance, speed and wait belong together, so changing
 * one of them means changing the others.
 */
#include <gmock/gmock.h>

#include "engine/core/math.h"
#include "tests/support/player.h"

namespace test {
namespace {

using namespace engine;

Vec3 ToVector(const Json& triple) { return {triple[0].get<float>(), triple[1].get<float>(), triple[2].get<float>()}; }

class Halloween : public testing::Test {
protected:
    // Runs after the test body, even when an ASSERT ended it early; `player` is a member and still
    // alive here.
    ~Halloween() override { player.ExpectNoErrors(); }

    void Start() { player.Do("level Halloween Halloween vaz2109 3"); }
    /// The same yard without hunters, and without a chain.
    void StartAlone() { player.Do("level Halloween None vaz2109 0"); }

    Json Car() { return OwnCar(player.Look()); }
    Vec3 CarPosition() { return ToVector(Car()["position"]); }
    int Pumpkins() { return player.Look()["pumpkins"]; }
    Vec3 Target() { return ToVector(player.Do("arrow")["target"]); }

    std::vector<Vec3> Find(const std::string& name) {
        std::vector<Vec3> found;
        // `answer` is named in the loop header so that the JSON outlives the loop; a member of a
        // temporary would dangle.
        for (const Json answer = player.Do("find {}", name); const Json& at : answer["positions"])
            found.push_back(ToVector(at));
        return found;
    }

    /// Rolls at it from so far off, along the circle round the middle of the yard.
    void DriveAt(Vec3 target, float distance, float speed) {
        // The cross product gives the circle's tangent at the target. A target at (100, 0, 0)
        // gives heading (0, 0, -1), so from 7 away the car starts at (100, 0, 7). A target on the
        // vertical axis has no tangent.
        const Vec3 heading = Normalized(Cross(kUp, target));
        const Vec3 start = target - heading * distance;
        player.Do("place {} 0.1 {} {} {}", start.x, start.z, SignedAngle(kForward, heading, kUp), speed);
    }

    /// Of the first that pays; the king comes before it.
    Vec3 Pumpkin() { return Find("JackOLantern").at(1); }

    /// Lets that pumpkin roll out after each hit.
    void Ram(int hits) {
        for (int hit = 0; hit < hits; ++hit) {
            // Looked up again for each hit, since the last one moved the pumpkin. At speed 5 the
            // car covers about 2.25 in 0.45 s, and the size of both bodies closes the rest.
            DriveAt(Pumpkin(), 4.6f, 5);
            player.Wait(0.45);
            Dodge(2);
        }
    }

    /// Keeps the hunters running to and fro.
    void Dodge(int seconds) {
        for (int second = 0; second < seconds; ++second) {
            player.Do("place {} 0.1 30 0 0", second % 2 ? 118 : -118);
            player.Wait(1);
        }
    }

    Player player;
};

TEST_F(Halloween, FiveHitsBreakAPumpkinAndTheArrowLeadsToTheNext) {
    StartAlone();
    const size_t standing = Find("Pumpkin").size();
    Ram(4);
    // Stands still 7 short, so the label can be read without a fifth hit; four hits of five leave
    // 1/5.
    DriveAt(Pumpkin(), 7, 0);
    player.Wait(1.2);
    EXPECT_TRUE(player.Sees("1/5"));
    EXPECT_EQ(Pumpkins(), 0);

    DriveAt(Pumpkin(), 4.6f, 5);
    player.Wait(0.5);
    EXPECT_EQ(Pumpkins(), 1);
    EXPECT_TRUE(player.Sees("+1"));
    EXPECT_EQ(Find("Pumpkin").size(), standing - 1);

    player.Do("place -78 0.1 -72 0 0");
    player.Wait(2.5);
    EXPECT_LT(Distance(Target(), {-68, 1, -68}), 1);
    EXPECT_LT(Angle(ToVector(player.Do("arrow")["heading"]), Target() - CarPosition()), 10);
}

TEST_F(Halloween, ATowedPumpkinSwingsBreaksOthersAndIsPutDown) {
    Start();
    const std::vector<Vec3> lying = Find("ChainPumpkin");
    EXPECT_TRUE(Find("Chain").empty());
    DriveAt(lying[0], 6, 10);
    ASSERT_TRUE(player.WaitUntil([&](const Json&) { return player.Sees("01 : 00"); }, 1, 0.1));
    const double taken = player.Look()["time"];
    EXPECT_EQ(Find("ChainPumpkin").size(), lying.size() - 1);

    player.Do("place -80 0.1 -30 0 14");
    player.Do("key Up down");
    float widestSwing = 0;
    for (int step = 0; step < 40; ++step) {
        // Steps 0 to 9 hold Left, 10 to 19 hold Right, and so on: four turns of a second each, the
        // last leaving Right held.
        player.Do("key Left {}", step / 10 % 2 ? "up" : "down");
        player.Do("key Right {}", step / 10 % 2 ? "down" : "up");
        player.Wait(0.1);
        const std::vector<Vec3> links = Find("ChainLink");
        for (size_t i = 1; i < links.size() && step > 3; ++i) ASSERT_LT(Distance(links[i - 1], links[i]), 0.8f);
        const Vec3 right = Euler(0, Car()["yaw"].get<float>(), 0) * kRight;
        // Counts just the sideways part of the line from first to last link; a chain trailing
        // straight behind gives about 0.
        widestSwing = std::max(widestSwing, std::abs(Dot(links.back() - links.front(), right)));
    }
    EXPECT_GT(widestSwing, 1);
    player.Do("key Right up");

    // After a run along +x it is put down crosswise, its back to a pumpkin, and the ball swings on into that.
    player.Do("place -108 0.1 0 90 8");
    player.Wait(2.5);
    player.Do("key Up up");
    // The car will face +z, so the pumpkin lies behind it by the chain's reach plus 0.7, and 2.6
    // towards +x, the way the ball is still moving. A reach of 4 gives the offset (-2.6, 0, 4.7).
    const Vec3 stand = Pumpkin() + Vec3{-2.6f, 0, Distance(Find("ChainLink").back(), CarPosition()) + 0.7f};
    player.Do("place {} 0.1 {} 0 0", stand.x, stand.z);
    player.Wait(0.3);
    DriveAt(Pumpkin(), 14, 0);
    player.Wait(1);
    EXPECT_TRUE(player.Sees("4/5"));

    // The cast drops the fraction, so dodging ends 58.5 to 59.5 s after the pumpkin was taken.
    // Taken at 3 and now at 13 leaves 49.5, hence 49 rounds.
    Dodge(static_cast<int>(taken + 59.5 - player.Look()["time"].get<double>()));
    player.Do("place 118 0.1 -30 0 12");
    player.Do("key Up down");
    ASSERT_TRUE(player.WaitUntil([&](const Json&) { return Find("Chain").empty(); }, 4, 0.1));
    EXPECT_NEAR(player.Look()["time"].get<double>() - taken, 61, 0.3);
    const std::vector<Vec3> now = Find("ChainPumpkin");
    ASSERT_EQ(now.size(), lying.size());
    EXPECT_LT(Distance(now[0], CarPosition()), 12);
}

TEST_F(Halloween, AShieldProtectsForItsTimeAndComesBack) {
    StartAlone();
    const auto ramTheKing = [&] {
        player.Do("place 0 0.1 -15 0 20");
        player.Wait(1);
        return Car()["health"].get<int>();
    };
    const size_t shields = Find("Emblem").size();
    DriveAt(Find("Shield")[0], 3, 5);
    // Each ram takes another second: the first ends about 9 s after the start, the second runs
    // from 10.2 to 11.2 s. The shield must outlast the first and be gone by the second.
    player.Wait(8);
    EXPECT_EQ(Find("Emblem").size(), shields - 1);
    EXPECT_EQ(ramTheKing(), 100);
    player.Wait(1.2);
    EXPECT_LT(ramTheKing(), 100);
    player.Wait(29.5);
    EXPECT_EQ(Find("Emblem").size(), shields);
}

TEST_F(Halloween, ATrainBurstsFromAPortalAtThePlayerAgainAndAgain) {
    StartAlone();
    for (int run = 0; run < 2; ++run) {
        player.Do("place 0 0.1 -95 0 0");
        ASSERT_TRUE(player.WaitUntil([&](const Json&) { return !Find("Portal").empty(); }, 16, 0.1));
        const Vec3 portal = Find("Portal")[0];
        EXPECT_GT(portal.z, -95) << "ahead of the car";
        player.Wait(1.7);
        EXPECT_TRUE(Find("GhostTrain").empty());
        // Read in each run before the train arrives, since the first run has already lowered it.
        const int health = Car()["health"];
        player.Wait(1.3);
        EXPECT_LT(Distance(Find("GhostTrain").at(0), CarPosition()), Distance(portal, CarPosition()) - 10);
        player.Wait(2.2);
        EXPECT_TRUE(Find("Portal").empty());
        EXPECT_LT(Car()["health"], health);
    }
}

TEST_F(Halloween, GatesCarryTheCarAcrossTheYard) {
    StartAlone();
    for (const float yaw : {0, 90, 180, 270}) {
        const Vec3 outward = Euler(0, yaw, 0) * kForward;
        player.Do("place {} 0.1 {} {} 14", outward.x * 102, outward.z * 102, yaw);
        player.Wait(1.2);
        // With yaw 90 the car leaves (102, 0) heading along +x and must turn up near (-92, 0).
        EXPECT_LT(Distance(CarPosition(), outward * -92.f), 6) << yaw;
        EXPECT_GT(Car()["speed"], 10);
    }
    EXPECT_EQ(Car()["health"], 100);
}

TEST_F(Halloween, TheLorryAndThreeWrecksHuntThePlayerAndTheEndCountsTheHarvest) {
    Start();
    Ram(5);
    ASSERT_EQ(Pumpkins(), 1);

    player.Do("place 80 0.1 -20 0 0");
    std::map<std::string, float> nearest;
    const auto hasEnded = [&](const Json& look) {
        for (const Json& car : look["cars"]) {
            const float distance = Distance(ToVector(car["position"]), ToVector(OwnCar(look)["position"]));
            // try_emplace stores a distance just the first time an asset is seen, and min lowers
            // it later, so the predicate also gathers data on each poll.
            float& least = nearest.try_emplace(car["asset"], distance).first->second;
            least = std::min(least, distance);
        }
        return look["battle"]["over"].get<bool>();
    };
    ASSERT_TRUE(player.WaitUntil(hasEnded, 185));
    for (const char* hunter : {"MAD Truck", "Kamikazi 1", "Kamikazi 2", "Kamikazi 3"}) {
        EXPECT_LT(nearest.at(hunter), 15) << hunter;
    }
    EXPECT_EQ(Car()["asset"], "Katafalk");
    EXPECT_TRUE(Car()["dead"]);
    EXPECT_TRUE(player.Sees("1 COLLECTED"));

    player.Tap("Garage");
    player.Do("until-scene Menu");
    EXPECT_EQ(Pumpkins(), 1);
}

TEST_F(Halloween, TheMenusBannerLeadsToTheLevelsAndThenRests) {
    player.Do("until-scene Menu");
    player.Tap("EventBanner");
    player.Wait(1);
    EXPECT_FALSE(player.CanTap("NextCar"));
    player.Restart();
    player.Do("until-scene Menu");
    EXPECT_TRUE(player.CanTap("NextCar"));
    EXPECT_FALSE(player.CanTap("EventBanner"));
}

}  // namespace
}  // namespace test
