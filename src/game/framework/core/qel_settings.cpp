/*
 * Holds the one shared settings object and works out the values derived from it, such as the
 * assets version and its folder.
 */
#include "game/framework/core/qel_settings.h"

#include "engine/scene/resources.h"
#include "game/framework/views/canvas_constructor.h"
#include "game/services/app_store/const_settings.h"

namespace game {

// Index 2 gives "MUSIC"; an index outside the table, such as 3, gives "Id 3".
std::string AudioGroupSettings::GetDefaultNameGroup(int index) {
    constexpr std::array kNames{"FX", "VOICE", "MUSIC"};
    return index >= 0 && index < std::ssize(kNames) ? kNames[index] : "Id " + std::to_string(index);
}

uint32_t QelSettingsData::global_assets_version() const {
    if (custom_global_assets_version == kAssetsVersionNotSet) return 1;
    if (custom_global_assets_version == 0) return ConstSettings::GetVersionNumber();
    return custom_global_assets_version;
}

// Unset, the folder is empty although the version counts as 1. A custom version of 5 gives "5",
// and 0 gives the game's version number.
std::string QelSettingsData::global_assets_version_folder() const {
    return custom_global_assets_version == kAssetsVersionNotSet ? "" : std::to_string(global_assets_version());
}

QelSettingsData& QelSettings::settings() {
    // The loader runs once, on the first call, and the static pointer keeps the object alive, so
    // returned references stay valid.
    static const std::shared_ptr<QelSettingsData> container = [] {
        const auto asset = engine::Resources::Load<QelSettingsData>("ProjectSettings");
        return asset ? asset : std::make_shared<QelSettingsData>();
    }();
    return *container;
}

void QelSettings::AddUnlockProgressToHiddenMenu(engine::ui::Box& parent) {
    CanvasConstructor::AddToggle(parent, "Unlock progress", isUnlockedProgress,
                                 [](CanvasConstructor::ChangeToggle&, bool on) { isUnlockedProgress = on; });
}

}  // namespace game
