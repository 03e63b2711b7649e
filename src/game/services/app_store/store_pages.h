#pragma once

#include <optional>
#include <string>

#include "game/framework/localization/language.h"
#include "game/services/app_store/application_info.h"
#include "platform/device/device.h"

namespace game {

/// Reads an app's record from its store: from the public page on Android, from the lookup service elsewhere.
class ApplicationInfoLoader {
public:
    /// `result` is called once, with nothing after any failure.
    static void Load(const std::string& bundleId, Language language, platform::OperatingSystem system,
                     ApplicationInfo::Callback result);

    /// A language's code for Android, and that of its country for the other store.
    static std::string GetLanguageISO2(Language language, platform::OperatingSystem system);
    static std::string GetiOSAppInfoURLByiTunesId(const std::string& id, Language language);
};

/// Finds the first app on a developer's store page.
class AccountInfo {
public:
    using Callback = engine::Handler<const std::optional<std::string>&>;

    AccountInfo(platform::OperatingSystem system, Callback result) : _system(system), _result(std::move(result)) {}

    /// The result is the app's id, or nothing.
    void LoadMostImportantApp(const std::string& accountID) const;

private:
    platform::OperatingSystem _system;
    Callback _result;
};

}  // namespace game
