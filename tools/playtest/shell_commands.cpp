/*
 * Lets a playtest wait for a scene and adds quality, volume and currency values to what the
 * observers report. The wait is built on Session::RunUntil, so the game keeps running frames
 * meanwhile, and a timeout becomes an exception that fails the command.
 */
#include <fmt/format.h>

#include "engine/audio/audio.h"
#include "engine/render/quality.h"
#include "engine/scene/frame_loop.h"
#include "game/game_shell/bank.h"
#include "game/game_shell/scenes/scene_loader.h"
#include "tools/playtest/commands.h"

namespace playtest {

using namespace game;

void RunUntilScene(Session& session, const std::string& name, float seconds) {
    const auto isShown = [&] {
        // The name alone is not enough: the loader must also report the scene as shown.
        return engine::EqualsIgnoringCase(SceneLoader::GetCurrentSceneName(), name) && SceneLoader::IsSceneShown();
    };
    if (session.RunUntil(isShown, seconds)) return;
    throw std::runtime_error{fmt::format("{} was not shown within {} s; the scene is {}", name, seconds,
                                         SceneLoader::GetCurrentSceneName())};
}

void AddShellCommands(Session& session) {
    // The lambda keeps a reference to the session that stores it, so a copied session would still
    // drive the original.
    session.AddCommand("until-scene", [&](const Arguments& args, Json&) {
        RunUntilScene(session, args.Text(0), args.Count() > 1 ? args.Seconds(1) : kSceneTimeout);
    });
    session.AddObserver([](Json& answer) {
        answer["quality"] = engine::Quality::Level();
        answer["frame_rate_cap"] = engine::FrameLoop::FrameRateCap();
        answer["volume"] = engine::Audio::volume;
        answer["bus_volume"] = engine::Audio::busVolume;
        answer["dollars"] = Bank::GetCountCurrency(Currency::Dollars);
        answer["pumpkins"] = Bank::GetCountCurrency(Currency::Pumpkins);
    });
}

}  // namespace playtest
