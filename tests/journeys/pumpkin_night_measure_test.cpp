/*
 * Lets a simple driver play whole pumpkin nights, one fresh game for each seed, and holds the
 * medians of survival time and pumpkins against lower bounds. The test starts a follower for a
 * night, which loops over looking, steering and waiting a tenth of a second until an end condition
 * holds, and then returns its figures. It is skipped unless the environment asks for it.
 */
#include <cstdlib>

#include <gmock/gmock.h>

#include "engine/core/math.h"
#include "tests/support/player.h"

namespace test {
namespace {

using namespace engine;

struct Night {
    double secondsAlive = 0;
    int pumpkins = 0;
};

/// A new driver who only heads for the arrow's pumpkin, backing out when stuck, until wrecked or the night is over.
class ArrowFollower {
public:
    explicit ArrowFollower(int seed) : _player({"--seed", std::to_string(seed)}) {}

    Night Drive() {
        _player.Do("level Halloween Halloween vaz2109 3");
        const double start = _player.Look()["time"];
        for (;;) {
            const Json look = _player.Look();
            const Json car = OwnCar(look);
            const double time = look["time"].get<double>() - start;
            if (car["dead"] || look["battle"]["over"] || time > kNight) return {time, look["pumpkins"]};
            Steer(car);
            _player.Wait(kStep);
        }
    }

private:
    static constexpr double kNight = 200, kStep = 0.1;  // s
    static constexpr double kStuckAfter = 1.5, kBackingOut = 1.2;

    void Steer(const Json& car) {
        const Json arrow = _player.Try("arrow");
        double turn = 0;
        if (arrow["ok"] == true) {
            const double dx = arrow["target"][0].get<double>() - car["position"][0].get<double>();
            const double dz = arrow["target"][2].get<double>() - car["position"][2].get<double>();
            // Zero degrees is straight along +z, hence dx before dz. The remainder folds the
            // difference into -180 to 180: a target at 170 seen from a yaw of -170 gives 340,
            // which becomes -20, a short turn to the left.
            turn = std::remainder(std::atan2(dx, dz) * 180 / std::numbers::pi - car["yaw"].get<double>(), 360);
        }
        // Time below 1 m/s adds up only while the car is not backing out, and any faster moment
        // clears it. Past 1.5 s a bout of 1.2 s in reverse begins. Between bouts _backing runs on
        // below zero, so only its sign matters.
        _stuck = car["speed"] < 1 && _backing <= 0 ? _stuck + kStep : 0;
        if (_stuck > kStuckAfter) _backing = kBackingOut;
        const bool back = (_backing -= kStep) > 0;
        Hold("Up", !back);
        Hold("Down", back);
        // Backing out, the wheels turn the other way.
        Hold("Left", back ? turn > 0 : turn < -6);
        // Going forward, an error of up to 6 degrees either way is left alone, which keeps the car
        // from weaving.
        Hold("Right", back ? turn < 0 : turn > 6);
    }

    void Hold(const std::string& key, bool down) { _player.Do("key {} {}", key, down ? "down" : "up"); }

    Player _player;
    double _stuck = 0, _backing = 0;
};

template <typename T>
T Median(std::vector<T> values) {
    // Works on a copy, so the caller's order stays. An even count takes the mean of the middle
    // two: 3 and 5 give 4.
    std::ranges::sort(values);
    const size_t half = values.size() / 2;
    return values.size() % 2 ? values[half] : (values[half - 1] + values[half]) / 2;
}

/// A measurement of the night's balance, run by hand: CRUMPLE_PUMPKIN_NIGHTS=20 prints the figures of 20 nights, of
/// seeds 1 to 20, or from the seed in CRUMPLE_FIRST_NIGHT on.
TEST(PumpkinNightBalance, ADriverWhoFollowsTheArrowCollectsPumpkinsBeforeTheHuntersCatchIt) {
    const char* nights = std::getenv("CRUMPLE_PUMPKIN_NIGHTS");
    if (!nights) GTEST_SKIP() << "set CRUMPLE_PUMPKIN_NIGHTS to the number of nights to drive";
    const char* first = std::getenv("CRUMPLE_FIRST_NIGHT");
    const int firstSeed = first ? std::atoi(first) : 1;
    std::vector<double> alive;
    std::vector<double> pumpkins;
    for (int seed = firstSeed; seed < firstSeed + std::atoi(nights); ++seed) {
        const Night night = ArrowFollower(seed).Drive();
        alive.push_back(night.secondsAlive);
        pumpkins.push_back(night.pumpkins);
        std::cout << fmt::format("night {}: {:.1f} s alive, {} pumpkins\n", seed, night.secondsAlive, night.pumpkins);
    }
    std::cout << fmt::format("median: {:.1f} s alive, {} pumpkins\n", Median(alive), Median(pumpkins));
    EXPECT_GE(Median(pumpkins), 3);
    EXPECT_GE(Median(alive), 60);
}

}  // namespace
}  // namespace test
