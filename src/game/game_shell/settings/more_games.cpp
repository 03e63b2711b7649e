/*
 * Opens community links whose addresses are looked up in the settings by key.
 */
#include "game/game_shell/settings/more_games.h"

#include "platform/device/device.h"
#include "platform/storage/settings.h"

namespace game {

using platform::Device;
using platform::Settings;

namespace {

void OpenSettingsLink(std::string_view key) {
    if (const std::string address = Settings::GetString(key); !address.empty()) Device::OpenLink(address);
}

}  // namespace

void MoreGames::URL_Open() {
    // The device's language decides, not the one chosen in the game; anything but Russian leads to
    // the English channel.
    OpenSettingsLink(Device::Language() == "Russian" ? "links.community_russian" : "links.community_english");
}

void MoreGames::Opendiskord() { OpenSettingsLink("links.chat"); }

}  // namespace game
