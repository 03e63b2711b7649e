/*
 * Picks the render quality level once, when the component starts: a stored choice wins, and
 * without one the level is derived from the device's memory.
 */
#include "game/garage/menu/quality_setter.h"

#include "engine/core/log.h"
#include "engine/render/quality.h"
#include "engine/render/renderer.h"
#include "game/game_shell/settings/settings_manager.h"
#include "platform/device/device.h"
#include "platform/storage/preferences.h"

namespace game {

using namespace engine;
using namespace platform;

void QualitySetter::SetQuality(int index) { Quality::SetLevel(index); }

void QualitySetter::SetQualityBasedOnMemorySize() {
    constexpr int kUnknownDeviceLevel = 2;
    constexpr int kHighestSoftwareLevel = 2;
    constexpr std::array kMegabytesForLevel{4000, 5800, 6800, 7800};  // Levels 1 to 4.
    const int megabytes = Device::MemoryMegabytes();
    // The level is the number of thresholds reached: 6000 MB passes 4000 and 5800 and gives level
    // 2, while less than 4000 gives level 0.
    const auto level = std::ranges::count_if(kMegabytesForLevel, [&](int needed) { return megabytes >= needed; });
    // A reading of 0 means the size is unknown, not that the device is tiny.
    const int affordable = megabytes == 0 ? kUnknownDeviceLevel : static_cast<int>(level);
    SetQuality(Renderer::DrawsInSoftware() ? std::min(affordable, kHighestSoftwareLevel) : affordable);
}

void QualitySetter::OnStart() {
    Log::SetOutputEnabled(false);
    if (!Preferences::Has(SettingsManager::kQualityKey)) return SetQualityBasedOnMemorySize();
    SetQuality(Preferences::GetInt(SettingsManager::kQualityKey));
}

}  // namespace game
