/*
 * Passes vibration requests to an Android plugin, and keeps the on/off switch in one cached state
 * that the saved preference fills on first use. A failed native call overwrites that state, so
 * later requests end at the `IsEnabled` check.
 */
#include "game/services/audio/vibration.h"

#include "game/framework/core/exceptions.h"
#include "game/framework/core/next_frame_call.h"
#include "game/framework/core/utils.h"
#include "platform/device/phone_plugins.h"
#include "platform/storage/preferences.h"

namespace game {

using namespace platform;

bool Vibration::IsEnabled() {
    if (valid_state == code_unknown) valid_state = Preferences::GetInt(settings_enabled, code_enabled);
    return valid_state == code_enabled;
}

void Vibration::SetEnabled(bool enabled, bool save_settings) {
    const int code = enabled ? code_enabled : code_disabled;
    if (save_settings) {
        Preferences::SetInt(settings_enabled, code);
        NextFrameCall::SavePrefs();
    }
    // After a plugin failure the state stays invalid: switching on again still raises the event
    // and can save the choice, but no call gets through.
    if (valid_state != code_invalid) valid_state = code;
    Utils::Try("Vibration", [&] { OnVibroEnabled.Raise(enabled); });
}

void Vibration::CallNative(std::string_view method, const std::vector<int64_t>& arguments) {
    if (!IsAllowPlatform(Utils::GetTargetPlatform()) || !IsEnabled()) return;
    const bool worked = Utils::Try(fmt::format("Vibration: {} class not found!\n", native_android_class_name),
                                   [&] { PhonePlugins::Call(native_android_class_name, method, arguments); });
    if (!worked) valid_state = code_invalid;
}

}  // namespace game
