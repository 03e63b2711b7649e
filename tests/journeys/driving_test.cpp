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

/// Each hit on a new car, square into the arena's wall or flat onto its floor from a height. A landing comes first to
/// the wheels, whose springs and dampers take part of it before the hull meets the floor; the damage is that of the
/// hull's hit, and so is set beside a wall that the car meets as fast.
TEST_F(Driving, HarmFollowsTheHit) {
    struct Hit {
        std::string place;  ///< Where the car is put, and how fast it rolls.
        double health = 0, dent = 0;
        double speed = 0;  ///< m/s, of the hardest hit on the body.
    };
    const auto crash = [&](const std::string& place) {
        player.Do("level Arena None vaz2109 0");
        player.Wait(1);
        player.Do("place {}", place);
        player.Wait(4);
        const Json car = Car();
        EXPECT_FALSE(car["dead"]) << place;
        return Hit{place, car["health"], car["dent"], car["hardest_hit"]};
    };
    const auto wallAt = [](double speed) { return fmt::format("0 0 106 0 {}", speed); };
    const auto dropFrom = [](double metres) { return fmt::format("0 {} -50 0 0", metres); };
    const std::vector<Hit> walls{crash(wallAt(8)), crash(wallAt(14)), crash(wallAt(28))};
    const std::vector<Hit> drops{crash(dropFrom(1)), crash(dropFrom(10)), crash(dropFrom(20))};

    EXPECT_EQ(drops[0].health, 100) << "a drop of 1 m";
    EXPECT_EQ(drops[0].dent, 0) << "a drop of 1 m";
    for (const std::vector<Hit>& hits : {walls, drops}) {
        for (size_t i = 1; i < hits.size(); ++i) {
            EXPECT_LT(hits[i].health, hits[i - 1].health) << hits[i].place << " after " << hits[i - 1].place;
            EXPECT_GT(hits[i].dent, hits[i - 1].dent) << hits[i].place << " after " << hits[i - 1].place;
        }
    }

    for (const Hit& drop : {drops[1], drops[2]}) {
        const double fall = std::sqrt(2 * 9.81 * std::stod(drop.place.substr(2)));
        EXPECT_GT(drop.speed, fall / 2) << drop.place << ": the wheels took nearly all of the landing";
        // The car loses a little speed as it rolls up to the wall: give that back.
        const Hit first = crash(wallAt(drop.speed));
        const Hit wall = crash(wallAt(2 * drop.speed - first.speed));
        ASSERT_NEAR(wall.speed, drop.speed, drop.speed / 20) << drop.place;
        EXPECT_NEAR(100 - drop.health, 100 - wall.health, (100 - wall.health) / 4)
            << drop.place << " beside " << wall.place;
        EXPECT_NEAR(drop.dent, wall.dent, wall.dent / 3) << drop.place << " beside " << wall.place;
    }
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
