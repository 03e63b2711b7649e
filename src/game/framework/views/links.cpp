/*
 * Opens web pages when an object is tapped, choosing the address by platform. OpenPolicyURL reads
 * it from the settings on each use, and OpenURL holds its own with an optional one for iOS.
 */
#include "game/framework/views/links.h"

#include "game/framework/core/qel_settings.h"
#include "game/framework/core/utils.h"
#include "platform/device/device.h"
#include "platform/storage/settings.h"

namespace game {

using namespace engine;
using namespace platform;

namespace {

bool OnIOS() { return game::Utils::GetTargetPlatform() == OperatingSystem::IOS; }

}  // namespace

void OpenPolicyURL::OnStart() {
    // With no address for this platform, the whole object disappears instead of offering a dead
    // link.
    if (Address().empty()) Object().SetActive(false);
}

void OpenPolicyURL::Click(const ui::Pointer&) { Device::OpenLink(Address()); }

const std::string& OpenPolicyURL::Address() const {
    const QelSettingsData& settings = QelSettings::settings();
    if (OnIOS()) return openTermsOfUse ? settings.ios_terms_url : settings.ios_policy_url;
    return openTermsOfUse ? settings.android_terms_url : settings.android_policy_url;
}

OpenURL::OpenURL() : URL(Settings::GetString("links.home")) {}

void OpenURL::Click(const ui::Pointer&) {
    // An empty override falls back to `URL`; if that is empty too, the tap does nothing.
    const std::string& address = OnIOS() && !overrideForIOS.empty() ? overrideForIOS : URL;
    if (!address.empty()) Device::OpenLink(address);
}

}  // namespace game
