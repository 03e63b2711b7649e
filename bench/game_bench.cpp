// The figures of the whole game, as a player meets them: crumple-bench --benchmark_filter=Game/

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "bench/game_process.h"
#include "engine/core/assets.h"

namespace {

using bench::GameProcess;
using content::FindLevel;
using content::LevelInfo;
using nlohmann::json;

constexpr double kFrameMilliseconds = 1000.0 / 60;

/// Plays on, and returns the milliseconds of a mean frame.
double Measure(benchmark::State& state, GameProcess& game, int seconds) {
    json frames;
    for (auto _ : state) frames = game.Do(fmt::format("measure {}", seconds));
    state.counters["worst_frame_ms"] = frames["worst_frame_ms"].get<double>();
    state.counters["peak_MiB"] = game.PeakMebibytes();
    return frames["mean_frame_ms"];
}

/// Eight cars.
void Undrawn(benchmark::State& state, const LevelInfo* level, int seconds) {
    GameProcess game;
    game.Load(*level);
    game.Drive(*level);
    state.counters["times_real_time"] = kFrameMilliseconds / Measure(state, game, seconds);
}

void Drawn(benchmark::State& state, const LevelInfo* level, int quality, int seconds) {
    GameProcess game;
    game.Do(fmt::format("quality {}", quality));
    game.Do("draw");
    // The longest frame builds the level, paints its textures and compiles its shaders.
    state.counters["load_ms"] = game.Load(*level)["worst_frame_ms"].get<double>();
    game.Drive(*level);
    state.counters["frames_a_second"] = 1000 / Measure(state, game, seconds);
}

/// On the wall clock, until the menu's fade is over.
void Launch(benchmark::State& state) {
    std::optional<GameProcess> game;
    for (auto _ : state) game.emplace(std::vector<std::string>{"--draw", "--real-time"});
}

/// Eight rounds through all levels, drawn. The first fills the caches of cars, textures and shaders.
void SceneSwitches(benchmark::State& state) {
    constexpr size_t kRounds = 8;
    GameProcess game{{"--draw"}};
    game.Do("quality 0");
    std::vector<double> mebibytes;
    for (auto _ : state) {
        while (mebibytes.size() < kRounds) {
            for (const LevelInfo& level : content::Levels()) game.Load(level);
            mebibytes.push_back(game.Mebibytes());
        }
    }
    state.counters["switches"] = static_cast<double>(kRounds * content::Levels().size());
    state.SetLabel(fmt::format("MiB after each round: {:.0f}", fmt::join(mebibytes, " ")));
}

/// The program and its assets.
void Size(benchmark::State& state) {
    uintmax_t bytes = 0;
    for (auto _ : state) {
        bytes = std::filesystem::file_size(test::Program("crumple"));
        for (const auto& entry : std::filesystem::recursive_directory_iterator{engine::Assets::Folder()})
            bytes += entry.is_regular_file() ? entry.file_size() : 0;
    }
    state.counters["MiB"] = static_cast<double>(bytes) / (1 << 20);
}

template <typename... Args>
void Register(const std::string& name, Args... args) {
    benchmark::RegisterBenchmark(("Game/" + name).c_str(), args...)
        ->Iterations(1)
        ->UseRealTime()
        ->Unit(benchmark::kSecond);
}

const bool kRegistered = [] {
    Register("Size", Size);
    Register("Launch", Launch);
    for (const char* name : {"Arena", "WAR", "BlockPress"})
        Register(fmt::format("Undrawn/{}", name), Undrawn, FindLevel(name), 240);
    Register("Undrawn/BlockBattle", Undrawn, FindLevel("BlockBattle"), 15);  // It is soon won.
    for (const int quality : {0, 2, 4})
        Register(fmt::format("Battle/quality:{}", quality), Drawn, FindLevel("Arena"), quality, 10);
    for (const LevelInfo& level : content::Levels()) Register("Level/" + level.Name(), Drawn, &level, 0, 4);
    Register("SceneSwitches", SceneSwitches);
    return true;
}();

}  // namespace
