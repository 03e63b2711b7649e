#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

/// The bridge to the phone's own runtime. Here a stand-in answers for the vibration, review and update plugins, and
/// writes each call into the device's journal.
class PhonePlugins {
public:
    /// How a plugin calls back: the name of the listener's method, and its argument if it has one.
    using Listener = std::function<void(std::string_view method, std::int64_t argument)>;

    /// False off a phone, and for a class named in the setting `device.missing_plugin`.
    static bool HasClass(std::string_view className);
    /// Calls a static method. Throws when there is no such class or method.
    static void Call(std::string_view className, std::string_view method,
                     const std::vector<std::int64_t>& arguments = {}, const Listener& listener = {});

    /// The language of the phone's default locale, written in English. Throws off a phone.
    static std::string DisplayLanguage();
};

}  // namespace platform
