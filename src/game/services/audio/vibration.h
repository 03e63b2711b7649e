#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/event.h"
#include "platform/device/device.h"

namespace game {

/// The phone's vibrator, behind a switch that can be kept across runs.
class Vibration {
public:
    static constexpr const char* native_android_class_name = "com.rurozodedi.nativevibration.Vibration";
    static constexpr const char* settings_enabled = "vibroEnabled";

    static inline engine::Event<bool> OnVibroEnabled;

    static void Vibrate(int64_t milliseconds) { CallNative("Vibrate", {milliseconds}); }
    static void VibratePattern(const std::vector<int64_t>& pattern) { CallNative("VibratePattern", pattern); }
    static void Cancel() { CallNative("Stop", {}); }

    static bool IsEnabled();
    static void SetEnabled(bool enabled, bool save_settings);
    static bool IsAllowPlatform(platform::OperatingSystem system) {
        return system == platform::OperatingSystem::Android;
    }

private:
    static constexpr int code_invalid = -5;  ///< The plugin has failed, and is left alone for the rest of the run.
    static constexpr int code_unknown = -1;
    static constexpr int code_disabled = 0;
    static constexpr int code_enabled = 1;

    static void CallNative(std::string_view method, const std::vector<int64_t>& arguments);

    static inline int valid_state = code_unknown;
};

}  // namespace game
