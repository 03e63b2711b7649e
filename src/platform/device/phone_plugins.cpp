/*
 * Answers plugin calls from a fixed table of classes and methods. A call is checked against the
 * device, the settings and the table, then recorded, and then the listener is called back before
 * `Call` returns. The language comes from the device, or else from the settings.
 */
#include "platform/device/phone_plugins.h"

#include <fmt/format.h>

#include "engine/core/text.h"
#include "platform/device/device.h"
#include "platform/storage/settings.h"

namespace platform {
namespace {

struct Method {
    std::string_view className;
    std::string_view name;
    // Empty for a method that does not call back, as with the vibration ones.
    std::string_view answer;  ///< The listener's method that the stand-in calls back.
};

constexpr std::string_view kVibration = "com.rurozodedi.nativevibration.Vibration";

constexpr Method kMethods[] = {
    {kVibration, "Vibrate"},
    {kVibration, "VibratePattern"},
    {kVibration, "Stop"},
    {"com.rurozodedi.review.AppReviewBridge", "launch", "onComplete"},
    {"com.rurozodedi.appupdate.AppUpdateBridge", "check", "onSkippedAppUpdate"},
};

}  // namespace

bool PhonePlugins::HasClass(std::string_view className) {
    // The setting hides one class even though the table has it, which lets its absence be tried
    // out.
    return Device::IsPhone() && className != Settings::GetString("device.missing_plugin") &&
           std::ranges::count(kMethods, className, &Method::className) > 0;
}

void PhonePlugins::Call(std::string_view className, std::string_view method, const std::vector<std::int64_t>& arguments,
                        const Listener& listener) {
    const auto found = std::ranges::find_if(
        kMethods, [&](const Method& known) { return known.className == className && known.name == method; });
    // Class and method must stand in the same row: "launch" on the vibration class is refused, and
    // nothing is recorded.
    if (!HasClass(className) || found == std::end(kMethods)) {
        throw std::runtime_error(fmt::format("The device has no method {}.{}", className, method));
    }
    // Without arguments the format leaves a space at the end, which the trimming removes: "Stop "
    // becomes "Stop".
    Device::Record(std::string(engine::Trim(fmt::format("{} {}", method, fmt::join(arguments, " ")))));
    if (listener && !found->answer.empty()) listener(found->answer, 0);
}

std::string PhonePlugins::DisplayLanguage() {
    if (!Device::IsPhone()) throw std::runtime_error("There is no phone runtime to ask for its language");
    const std::string known = Device::Language();
    return known.empty() ? Settings::GetString("device.language") : known;
}

}  // namespace platform
