/*
 * Sets up what solo drives share: a level with a single spawn point and a briefing, and a finish
 * gate whose win panel leads on to the next solo entry of the level table.
 */
#include "content/levels/drive_alone.h"

#include "content/levels/level.h"
#include "content/levels/levels.h"
#include "content/props/stunts/zones.h"
#include "game/event_scenes/effects/scene_looks.h"
#include "game/event_scenes/goals/level_goals.h"

namespace content {

using namespace engine;

Hud AddDriveAlone(Scene& scene, const Vec3& start, const std::string& briefing) {
    const Level level = AddLevel(scene, {.spawns = {start}});
    level.rules.Add<game::Sky>();
    AddBriefing(level.hud, briefing);
    return level.hud;
}

game::Scenes NextDrive(const Scene& scene) {
    // Starts one entry past the scene's own, whose name must therefore be in the table.
    const std::span<const LevelInfo> later{FindLevel(scene.Name()) + 1, std::to_address(Levels().end())};
    const auto next = std::ranges::find(later, LevelKind::Alone, &LevelInfo::kind);
    // After the last solo level this falls back to the first entry of the table, whatever its
    // kind.
    return (next == later.end() ? Levels().front() : *next).scene;
}

void AddFinish(const Scenery& scenery, const Hud& hud, const Place& place, float width, const Vec3& reach) {
    AddGate(scenery, place, Localized("gate_finish"), Color::Hex(0xE5483C), width);
    SceneObject& line = AddZone(scenery.Loose(), "Finish", {place.Point(kUp * reach.y / 2.f), place.yaw}, reach);
    auto& finish = line.Add<game::FinishTrigger>();
    finish.WinPanel = AddWinPanel(hud, "won_finish", NextDrive(line.OwningScene()));
    finish.HUD_Panel = hud.play;
}

}  // namespace content
