#pragma once

#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "app/game.h"
#include "engine/core/assets.h"
#include "engine/core/text.h"
#include "engine/scene/world.h"
#include "game/framework/scenes/scene_loader_base.h"
#include "tests/support/log_capture.h"
#include "tests/support/temp_folder.h"
#include "tests/support/waiting.h"

namespace test {

/// The analytics events that a game has left in its data folder, oldest first.
inline std::vector<nlohmann::json> AnalyticsRecords(const std::filesystem::path& dataFolder) {
    std::vector<nlohmann::json> records;
    for (const std::string& line : engine::Split(engine::ReadFile(dataFolder / "analytics.jsonl").value_or(""), '\n')) {
        if (!line.empty()) records.push_back(nlohmann::json::parse(line));
    }
    return records;
}

/// The parameters of those of this name.
inline std::vector<nlohmann::json> EventsLogged(const std::filesystem::path& dataFolder, std::string_view name) {
    std::vector<nlohmann::json> found;
    for (const nlohmann::json& record : AnalyticsRecords(dataFolder)) {
        if (record["event"] == name) found.push_back(record["parameters"]);
    }
    return found;
}

/// The whole game inside the test's process, for tests that must reach into it. It also has an empty scene, "Empty".
class RunningGame : public testing::Test {
protected:
    static constexpr const char* kPhone = "device.profile=phone";

    /// `settings` are KEY=VALUE.
    void Launch(std::vector<std::string> settings = {}) {
        game.emplace(app::LaunchOptions{.dataFolder = folder.Path(), .settings = std::move(settings)});
        engine::World::RegisterScene("Empty", [](engine::Scene&) {});
        game->Launch();
    }

    static void AwaitScene(std::string_view name) {
        AwaitInGame(
            [&] { return engine::World::ActiveScene().Name() == name && !game::SceneLoaderBase::IsLoadingLevel(); });
        RunSeconds(1);  // The fade.
    }

    static void GoTo(const std::string& scene) {
        game::SceneLoaderBase::SwitchToScene(scene);
        AwaitScene(scene);
    }

    TempFolder folder;
    LogCapture log;
    std::optional<app::Game> game;
};

}  // namespace test
