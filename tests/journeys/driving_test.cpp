#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "engine/core/assets.h"
#include "tests/support/player.h"

namespace {

using namespace test;

constexpr double kHundred = 100 / 3.6;

/// The samples of a 16-bit WAV file, all channels interleaved.
std::vector<int16_t> ReadWave(const std::filesystem::path& file) {
    const std::string bytes = engine::ReadFile(file).value();
    const size_t data = bytes.find("data");
    if (data == std::string::npos) throw std::runtime_error{"no samples in " + file.string()};
    std::vector<int16_t> samples((bytes.size() - data - 8) / 2);
    std::memcpy(samples.data(), bytes.data() + data + 8, samples.size() * 2);
    return samples;
}

/// The first car, alone in the arena's clear lane.
class Driving : public testing::Test {
protected:
    Driving() {
        player.Do("level Arena None vaz2109 0");
        player.Wait(3);
    }
    ~Driving() override { player.ExpectNoErrors(); }

    Json Car() { return OwnCar(player.Look()); }
    Json HitWall(double speed, double yaw = 0) {
        player.Do("place 0 0 102 {} {}", yaw, speed);
        player.Wait(2);
        return Car();
    }

    Player player;
};

TEST_F(Driving, TheFirstCarSprintsAndStopsAsASmallCarDoes) {
    player.Do("place 0 0 -100 0 0");
    player.Do("key Up down");
    player.Wait(6);
    EXPECT_LT(Car()["speed"], kHundred);
    EXPECT_TRUE(player.WaitUntil([](const Json& look) { return OwnCar(look)["speed"] > kHundred; }, 6, 0.1));
    player.Do("key Up up");

    player.Do("place 0 0 0 0 {}", kHundred);
    player.Do("key Down down");
    EXPECT_TRUE(player.WaitUntil([](const Json& look) { return OwnCar(look)["speed"] < 1; }, 5, 0.05));
    EXPECT_LT(Car()["position"][2], 60);
    EXPECT_EQ(Car()["health"], 100);
}

TEST_F(Driving, TheWallDentsTheCarTheButtonMendsItAndMoreHitsWreckIt) {
    const Json whole = Car();
    const Json bumped = HitWall(30 / 3.6);
    EXPECT_GT(bumped["dent"], 0.1);
    EXPECT_GE(bumped["health"], 90);

    player.Tap("Repair");
    for (const char* key : {"health", "dent", "parts_lost", "mass"}) EXPECT_EQ(Car()[key], whole[key]) << key;

    const Json crashed = HitWall(kHundred);
    EXPECT_GE(crashed["health"], 50);
    EXPECT_LE(crashed["health"], 85);
    EXPECT_GE(crashed["parts_lost"], 1);

    for (int hit = 0; hit < 12 && Car()["dead"] == false; ++hit) HitWall(kHundred, hit % 2 ? 25 : -25);
    EXPECT_EQ(Car()["dead"], true);
    EXPECT_GE(Car()["parts_lost"], 4);
}

/// Each hit on a new car, square into the arena's wall or flat onto its floor from a height.
TEST_F(Driving, HarmFollowsTheHit) {
    struct Hit {
        const char* place;  ///< Where the car is put, and how fast it rolls.
        double speed;       ///< m/s, as the car meets the wall or the floor.
        double health = 0, dent = 0;
    };
    const auto fall = [](double metres) { return std::sqrt(2 * 9.81 * metres); };
    std::vector<Hit> walls{{"0 0 102 0 8", 8}, {"0 0 102 0 14", 14}, {"0 0 102 0 28", 28}};
    std::vector<Hit> drops{{"0 1 -50 0 0", fall(1)}, {"0 10 -50 0 0", fall(10)}, {"0 20 -50 0 0", fall(20)}};
    for (std::vector<Hit>* hits : {&walls, &drops}) {
        for (Hit& hit : *hits) {
            player.Do("level Arena None vaz2109 0");
            player.Wait(1);
            player.Do("place {}", hit.place);
            player.Wait(4);
            const Json car = Car();
            hit.health = car["health"], hit.dent = car["dent"];
            EXPECT_FALSE(car["dead"]) << hit.place;
        }
    }

    EXPECT_EQ(drops[0].health, 100) << "a drop of 1 m";
    EXPECT_EQ(drops[0].dent, 0) << "a drop of 1 m";
    for (const std::vector<Hit>& hits : {walls, drops}) {
        for (size_t i = 1; i < hits.size(); ++i) {
            EXPECT_LT(hits[i].health, hits[i - 1].health) << hits[i].place << " after " << hits[i - 1].place;
            EXPECT_GT(hits[i].dent, hits[i - 1].dent) << hits[i].place << " after " << hits[i - 1].place;
        }
    }
    // At 14 m/s, from 10 m up. The springs take part of a landing before the hull touches, so the floor costs a little
    // less.
    const Hit& wall = walls[1];
    const Hit& floor = drops[1];
    ASSERT_NEAR(floor.speed, wall.speed, 0.1);
    EXPECT_NEAR(100 - floor.health, 100 - wall.health, (100 - wall.health) / 2);
    EXPECT_NEAR(floor.dent, wall.dent, wall.dent / 3);
}

TEST_F(Driving, AHundredKilometreCrashIsLoudButNeverReachesFullScale) {
    player.Do("record");
    player.Do("place 0 1 80 0 {}", kHundred);
    player.Wait(3);
    player.Do("save-recording {}", (player.DataFolder() / "crash.wav").string());

    const std::vector<int16_t> mix = ReadWave(player.DataFolder() / "crash.wav");
    const auto loudest = std::ranges::max(mix, {}, [](int16_t sample) { return std::abs(sample); });
    EXPECT_LT(std::abs(loudest), 32767);
    EXPECT_GT(std::abs(loudest), 32768 / 2);
}

}  // namespace
