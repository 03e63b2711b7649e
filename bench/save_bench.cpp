// What a damaged save costs a player: crumple-bench --benchmark_filter=Save/

#include <chrono>

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "bench/game_process.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/preferences.h"

namespace {

using bench::GameProcess;
using Clock = std::chrono::steady_clock;

constexpr size_t kHugeRecordBytes = 50'000'000;

double SecondsSince(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

/// A saved game whose record of upgrades holds one car's levels, and beside them an unknown text of that many bytes.
void WriteUpgrades(const std::filesystem::path& folder, size_t unknownBytes) {
    const std::string record =
        fmt::format(R"({{"Items": [{{"_carName": "vaz2109", "_note": "{}", "_pumpUpContainers": [)"
                    R"({{"_carCharacteristicType": 1, "_level": 3}}]}}]}})",
                    std::string(unknownBytes, 'n'));
    platform::WriteFileAtomically(folder / "Upgrade.json", record);
    platform::DataFolder::Open(folder);
    platform::Preferences::Open(folder / "preferences.db");
    platform::Preferences::SetInt("JSONDataUpgrade", 1);
    platform::Preferences::Close();
}

/// Three starts on one data folder, the first on a huge record when asked, and then taps on a car.
void Starts(benchmark::State& state, bool hugeRecord) {
    for (auto _ : state) {
        const test::TempFolder folder;
        WriteUpgrades(folder.Path(), hugeRecord ? kHugeRecordBytes : 0);
        for (const char* start : {"first_start_s", "second_start_s", "third_start_s"}) {
            const Clock::time_point begun = Clock::now();
            std::optional<GameProcess> game{std::in_place, folder.Path(), std::vector<std::string>{}};
            state.counters[start] = SecondsSince(begun);
            if (start != std::string_view{"third_start_s"}) continue;
            constexpr int kTaps = 50;
            const Clock::time_point tapped = Clock::now();
            for (int tap = 0; tap < kTaps; ++tap) game->Do(tap % 2 == 0 ? "tap Sparrow" : "tap Pebble");
            state.counters["tap_on_a_car_ms"] = SecondsSince(tapped) * 1000 / kTaps;
            state.counters["record_bytes"] = static_cast<double>(std::filesystem::file_size(folder / "Upgrade.json"));
        }
    }
}

const bool kRegistered = [] {
    for (const bool huge : {false, true}) {
        benchmark::RegisterBenchmark(huge ? "Save/Starts/50MB_record" : "Save/Starts/small_record", Starts, huge)
            ->Iterations(1)
            ->UseRealTime()
            ->Unit(benchmark::kSecond);
    }
    return true;
}();

}  // namespace
