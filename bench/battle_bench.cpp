#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "content/levels/levels.h"
#include "tests/support/child_process.h"
#include "tests/support/temp_folder.h"

namespace {

using content::LevelInfo;
using nlohmann::json;

constexpr double kFrameMilliseconds = 1000.0 / 60;

/// The whole game at 1280 x 720, in a process of its own so that its memory can be told.
class Game {
public:
    Game() : _process({test::Program("crumple-playtest"), "--data-dir", _folder.Path()}) { Do("until-scene Menu"); }

    json Do(const std::string& command) {
        _process.WriteLine(command);
        const json answer = json::parse(_process.ReadLine().value());
        if (!answer["ok"]) throw std::runtime_error{command + ": " + answer["error"].get<std::string>()};
        return answer;
    }

    /// With seven bots where it has any, up to the first hits. Returns the longest frame of its loading, in ms.
    double Start(const LevelInfo& level) {
        const auto mode = level.kind == content::LevelKind::Wheel ? game::CompetitionType::Time : level.mode;
        const json loading =
            Do(fmt::format("level {} {} vaz2109 {}", level.Name(), ToString(mode), level.HasBots() ? 7 : 0));
        Do(level.HasBots() ? "autopilot on" : "key Up down");
        while (level.HasBots() && !Do("look")["battle"]["started"]) Do("wait 1");
        Do("wait 3");
        return loading["worst_frame_ms"];
    }

    double PeakMebibytes() const {
        std::ifstream status{fmt::format("/proc/{}/status", _process.Id())};
        double kibibytes = 0;
        for (std::string word; status >> word;) {
            if (word == "VmHWM:") status >> kibibytes;
        }
        return kibibytes / 1024;
    }

private:
    test::TempFolder _folder;
    test::ChildProcess _process;
};

/// Plays on, and returns the milliseconds of a mean frame.
double Measure(benchmark::State& state, Game& game, int seconds) {
    json frames;
    for (auto _ : state) frames = game.Do(fmt::format("measure {}", seconds));
    state.counters["worst_frame_ms"] = frames["worst_frame_ms"].get<double>();
    state.counters["peak_MiB"] = game.PeakMebibytes();
    return frames["mean_frame_ms"];
}

/// Four minutes of eight cars in the arena.
void BattleUndrawn(benchmark::State& state) {
    Game game;
    game.Start(*content::FindLevel("Arena"));
    state.counters["times_real_time"] = kFrameMilliseconds / Measure(state, game, 240);
}
BENCHMARK(BattleUndrawn)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

void Drawn(benchmark::State& state, const LevelInfo* level, int quality, int seconds) {
    Game game;
    game.Do(fmt::format("quality {}", quality));
    state.counters["build_ms"] = game.Start(*level);
    game.Do("draw");
    // It paints the textures and compiles the shaders.
    state.counters["first_frame_ms"] = game.Do("wait 0.5")["worst_frame_ms"].get<double>();
    state.counters["frames_a_second"] = 1000 / Measure(state, game, seconds);
}

void RegisterDrawn(const std::string& name, const LevelInfo& level, int quality, int seconds) {
    benchmark::RegisterBenchmark(name.c_str(), Drawn, &level, quality, seconds)
        ->Iterations(1)
        ->UseRealTime()
        ->Unit(benchmark::kSecond);
}

const bool kRegistered = [] {
    for (const int quality : {0, 2, 4})
        RegisterDrawn(fmt::format("BattleDrawn/quality:{}", quality), *content::FindLevel("Arena"), quality, 10);
    for (const LevelInfo& level : content::Levels()) RegisterDrawn("Level/" + level.Name(), level, 0, 4);
    return true;
}();

}  // namespace
