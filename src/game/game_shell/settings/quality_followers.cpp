/*
 * Brings parts of a scene in line with the quality level. OnStart serves both the first
 * application and each later change, reading the level afresh, so the event needs to carry
 * nothing. GraphicChanger works the other way and sets the level from its preference.
 */
#include "game/game_shell/settings/quality_followers.h"

#include "engine/render/camera.h"
#include "engine/render/quality.h"
#include "engine/render/terrain.h"
#include "game/game_shell/settings/settings_manager.h"
#include "platform/storage/preferences.h"

namespace game {

using namespace engine;

void QualityFollower::OnEnable() { Listen(SettingsManager::OnChangeQuality, &QualityFollower::OnStart); }

void QualityFollower::OnStart() { Apply(Quality::Level()); }

void QualityDependecies::Apply(int level) {
    // Levels 0 and 1 switch these off; 2 and above switch them on.
    const bool on = level > 1;
    if (_postProcessVolume) _postProcessVolume->SetEnabled(on);
    if (const Ref<Camera> camera = Camera::Main()) {
        if (const auto finish = camera->Object().Get<PostProcess>()) finish->SetEnabled(on);
    }
    for (const Ref<SceneObject>& object : _groundDetection) {
        if (object) object->SetActive(on);
    }
}

void TerrainQualitySetter::Apply(int level) {
    // Looked up on first use and then kept.
    if (!_terrain) _terrain = Object().Get<Terrain>();
    // Level 0 gives a distance of 60, level 3 gives 180.
    _terrain->baseMapDistance = static_cast<float>(level * 40 + 60);
}

// With nothing stored, the current level is simply set again.
void GraphicChanger::OnStart() { Quality::SetLevel(platform::Preferences::GetInt("Quality", Quality::Level())); }

}  // namespace game
