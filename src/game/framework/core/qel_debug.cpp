/*
 * Decides which log channels speak and tags their lines. Each channel has an optional switch that
 * beats its rule, which comes from the settings, the build type or a fixed answer. The writing
 * functions do not ask whether a channel is on; the `Log` templates do that before they call
 * `Write`.
 */
#include "game/framework/core/qel_debug.h"

#include "engine/core/log.h"
#include "game/framework/core/exceptions.h"
#include "game/framework/core/qel_settings.h"
#include "game/framework/views/canvas_constructor.h"

namespace game {
namespace {

#ifdef NDEBUG
constexpr bool kDebugBuild = false;
#else
constexpr bool kDebugBuild = true;
#endif

// Indexed by the channel's number. The enumeration has no 5, so the filler there keeps SceneLoader
// at 6 and Localization at 7.
constexpr std::array kNames{"Game", "ADS", "Audio", "Analytics", "AssetBundles", "", "SceneLoader", "Localization"};

/// Empty while the channel follows its rule.
std::array<std::optional<bool>, kNames.size()> debugMode;

// Returns a reference, so SetEnabled can write through it. `at` throws for a number beyond the
// table.
std::optional<bool>& SwitchOf(QelDebug channel) { return debugMode.at(static_cast<size_t>(channel)); }

bool Rule(QelDebug channel) {
    switch (channel) {
        case QelDebug::Audio: return QelSettings::settings().audio_controller_debug;
        case QelDebug::SceneLoader: return QelSettings::settings().scene_loader_debug;
        // Stays quiet in debug builds too, until its switch is set.
        case QelDebug::Analytics: return false;
        default: return kDebugBuild;
    }
}

}  // namespace

bool QelDebugExtensions::IsEnabled(QelDebug channel) { return SwitchOf(channel).value_or(Rule(channel)); }

void QelDebugExtensions::SetEnabled(QelDebug channel, bool on) { SwitchOf(channel) = on; }

void QelDebugExtensions::AddDebugToggleToHiddenMenu(engine::ui::Box& parent) {
    // An unset switch does not equal true, so the toggle starts off even where the rule has Game
    // on. Turning it off clears every switch, including those set through SetEnabled.
    CanvasConstructor::AddToggle(
        parent, "Debug Qel", SwitchOf(QelDebug::Game) == true,
        [](CanvasConstructor::ChangeToggle&, bool on) { debugMode.fill(on ? std::optional{true} : std::nullopt); });
}

void QelDebugExtensions::Write(QelDebug channel, std::string_view message) {
    engine::Log::Info("{}{}", GetTag(channel), message);
}

void QelDebugExtensions::Warning(QelDebug channel, std::string_view message) {
    engine::Log::Warning("{}{}", GetTag(channel), message);
}

void QelDebugExtensions::Error(QelDebug channel, std::string_view message) {
    engine::Log::Error("{}{}", GetTag(channel), message);
}

void QelDebugExtensions::Exception(QelDebug channel, std::string_view message, const std::exception& exception) {
    // The tag is a temporary string that lives until the call ends, so the view passed on stays
    // valid.
    Utils::LogException(exception, GetTag(channel).append(message));
}

std::string QelDebugExtensions::GetTag(QelDebug channel) {
    return fmt::format("Qel {} ► ", kNames.at(static_cast<size_t>(channel)));
}

}  // namespace game
