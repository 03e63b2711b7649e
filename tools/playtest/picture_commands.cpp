/*
 * Saves pictures, switches on the drawing of every frame, sets the quality level, and reports
 * whether there is fog.
 */
#include "engine/render/environment.h"
#include "engine/render/quality.h"
#include "engine/render/renderer.h"
#include "game/game_shell/settings/settings_manager.h"
#include "tools/playtest/commands.h"

namespace playtest {

using namespace engine;

namespace {

void Shot(const Arguments& args, Json& answer) {
    const std::string& file = args.Text(0);
    Renderer::Capture().SavePng(file);
    // Read after the capture, so that the counts take in its drawing.
    answer["draws"] = Renderer::LastCounts().draws;
    answer["triangles"] = Renderer::LastCounts().triangles;
}

void SetQuality(const Arguments& args, Json&) {
    const int level = args.Integer(0);
    // The bounds are also spelled out in the message, which must change along with kLevelCount.
    if (level < 0 || level >= Quality::kLevelCount) throw std::runtime_error{"the quality level runs from 0 to 4"};
    game::SettingsManager::SetQuality(level);
}

}  // namespace

void AddPictureCommands(Session& session) {
    session.AddCommand("shot", Shot);
    // Does in mid-session what --draw does at the start; no command here undoes it.
    session.AddCommand("draw", [](const Arguments&, Json&) { Renderer::DrawEveryFrame(); });
    session.AddCommand("quality", SetQuality);
    session.AddObserver([](Json& answer) { answer["fog"] = Environment::Current().fog.enabled; });
}

}  // namespace playtest
