#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/input/keys.h"
#include "game/framework/localization/language.h"
#include "game/framework/scenes/path_info.h"

namespace engine::ui {
class Box;
}

namespace game {

enum class TransitionMethod : uint8_t { Default, Tween, None };

enum class TextFormat : uint8_t { none, JsonSingleRoot, XmlSingleRoot, Obsolete, JsonSeveralRoot, XmlSeveralRoot };

struct AudioGroupSettings {
    bool isMusicLike = false;
    bool isSoloGroup = false;
    float volume_multiplier = 1;

    static std::string GetDefaultNameGroup(int index);
};

/// The data asset "ProjectSettings".
struct QelSettingsData {
    static constexpr uint32_t kAssetsVersionNotSet = UINT32_MAX;

    std::string android_policy_url;
    std::string ios_policy_url;
    std::string android_terms_url;
    std::string ios_terms_url;

    std::string click_btn_sound = "Button - Click";
    bool audio_controller_debug = false;
    Language audio_standard_lang = Language::Russian;  ///< Of voiced sounds.
    /// A group's number is its index.
    std::vector<AudioGroupSettings> audio_groups{{false, false, 0.8f}, {false, false, 1}, {true, true, 0.3f}};

    bool scene_loader_debug = false;
    float transition_duration = 0.5f;  ///< Seconds of each fade.
    std::string first_scene_name = "MainMenu";
    std::string video_player_scene_name = "VideoPlayer";
    std::string splash_video_path;
    TransitionMethod transition_method = TransitionMethod::Tween;

    std::vector<Language> available_languages{Language::English, Language::Russian};
    std::vector<Language> localized_local_storage;  ///< Those whose files ship inside the game.
    TextFormat locale_text_format = TextFormat::none;
    PathInfo localized_text_path{"LanguageText/Text", ""};

    bool asset_bundle_storage_enabled = false;
    std::string global_bundle_storage_path;  ///< Ends with "/".
    /// 0 stands for the game's own version number.
    uint32_t custom_global_assets_version = kAssetsVersionNotSet;
    int asset_bundle_request_timeout = 30;  ///< Seconds.
    std::vector<PathInfo> asssetbundle_pathes;

    bool interstitial_ad_startup_delay = true;
    bool experimental_logic = false;
    bool portrait_orientation_only = false;
    /// Off, the framework's start-up entries that obey `AwakeStatic` all stay out, and the game stays in its first
    /// scene.
    bool static_awake_initialization = true;
    engine::Key resized_capture_hotkey = engine::Key::F12;
    bool locking_capture_aspects = false;

    uint32_t global_assets_version() const;
    std::string global_assets_version_folder() const;
};

class QelSettings {
public:
    /// A developer's switch, in the hidden menu.
    static inline bool isUnlockedProgress = false;

    /// Loaded on first use; the defaults when there is no such asset.
    static QelSettingsData& settings();
    static bool AllowedAssetBundles() { return settings().asset_bundle_storage_enabled; }
    static void AddUnlockProgressToHiddenMenu(engine::ui::Box& parent);
};

/// The switch that turns the framework's start-up entries off all at once.
class AwakeStatic {
public:
    struct SkipAwakeStatic : std::runtime_error {
        SkipAwakeStatic() : std::runtime_error("by Qel Settings.") {}
    };

    static bool enabled() { return QelSettings::settings().static_awake_initialization; }
    /// An entry's first step: throws while the switch is off.
    static void Done() {
        if (!enabled()) throw SkipAwakeStatic{};
    }
};

}  // namespace game
