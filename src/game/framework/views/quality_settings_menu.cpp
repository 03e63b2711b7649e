/*
 * Lets the player pick a quality level with two buttons, and mirrors the choice in a bar and a
 * name. SetLevel only stores the choice; OnDisable hands it to the engine.
 */
#include "game/framework/views/quality_settings_menu.h"

#include "engine/render/quality.h"
#include "platform/storage/preferences.h"

namespace game {

using namespace engine;
using platform::Preferences;

namespace {

// The highest level index, not the number of levels: it bounds the clamp and makes the last level
// fill the bar.
constexpr int levelCount = Quality::kLevelCount - 1;

}  // namespace

void QualitySettingsMenu::SetLevel(int level) {
    _targetLevel = std::clamp(level, 0, levelCount);
    // Without the cast, integer division would give 0 for all levels below the last.
    const float share = static_cast<float>(_targetLevel) / levelCount;
    fillProgress->SetAnchors(fillProgress->AnchorMin(), {share, fillProgress->AnchorMax().y});
    levelName->SetText(GetLevelName(_targetLevel));
    Preferences::SetInt(settingLevelPref, _targetLevel);
}

std::string QualitySettingsMenu::GetLevelName(int level) const {
    constexpr std::array<const char*, Quality::kLevelCount> kNames{"Very Low", "Low", "Medium", "High", "Ultra"};
    return kNames.at(level);
}

void QualitySettingsMenu::OnCreate() {
    Quality::SetLevel(Preferences::GetInt(settingLevelPref, Quality::Level()));
    increaseLevel->OnClick({this, &QualitySettingsMenu::IncreaseLevel});
    decreaseLevel->OnClick({this, &QualitySettingsMenu::DecreseLevel});
}

void QualitySettingsMenu::OnEnable() { SetLevel(Quality::Level()); }

void QualitySettingsMenu::OnDisable() { Quality::SetLevel(_targetLevel); }

}  // namespace game
