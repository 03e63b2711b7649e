#include <gtest/gtest.h>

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
