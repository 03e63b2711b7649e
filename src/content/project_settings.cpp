/*
 * Turns the program's settings and text files into the data objects that the game looks up by name
 * as resources. The two Register functions hand over factories, and the objects are made when
 * those run, so what a factory reads must be ready by then. Settings are copied field by field,
 * while texts are gathered into one JSON table per language.
 */
#include "content/project_settings.h"

#include <nlohmann/json.hpp>

#include "content/sounds/game_sounds.h"
#include "engine/core/assets.h"
#include "engine/scene/resources.h"
#include "game/framework/localization/localization_text.h"
#include "game/services/asset_bundles/bundles_manager.h"
#include "platform/storage/settings.h"

namespace content {

using namespace engine;
using namespace game;
using nlohmann::json;
using platform::Settings;

namespace {

std::shared_ptr<QelSettingsData> MakeProjectSettings() {
    auto project = std::make_shared<QelSettingsData>();
    project->android_policy_url = project->ios_policy_url = Settings::GetString("project.policy_url");
    project->android_terms_url = project->ios_terms_url = Settings::GetString("project.terms_url");
    project->splash_video_path = Settings::GetString("project.splash_movie");
    // Follows the click pointer, so the game sounds must be loaded before this factory runs.
    project->click_btn_sound = GameSounds::Get().click->Name();
    project->audio_controller_debug = Settings::GetBool("project.debug_audio");
    project->scene_loader_debug = Settings::GetBool("project.debug_scene_loader");
    project->locale_text_format = TextFormat::JsonSingleRoot;
    project->localized_text_path.prefix = Settings::GetString("project.text_path");
    project->asset_bundle_storage_enabled = Settings::GetBool("bundles.enabled");
    project->global_bundle_storage_path = Settings::GetString("bundles.server");
    project->asset_bundle_request_timeout = Settings::GetInt("bundles.timeout");
    project->static_awake_initialization = Settings::GetBool("project.static_awake_initialization");
    return project;
}

std::shared_ptr<BundlesSettingsData> MakeBundlesSettings() {
    auto bundles = std::make_shared<BundlesSettingsData>();
    // A yes or no setting picks between just two manifest states.
    bundles->manifest_state =
        Settings::GetBool("bundles.use_manifest") ? ManifestLogic::CheckAll : ManifestLogic::Disabled;
    bundles->update_manifest_delay = Settings::GetInt("bundles.manifest_days");
    bundles->debug_mode = Settings::GetBool("bundles.debug");
    bundles->wait_network_for_sounds = Settings::GetBool("bundles.wait_for_network");
    bundles->global_bundle_storage_alernativePath = Settings::GetString("bundles.alternative_server");
    bundles->stall_timeout = Settings::GetFloat("bundles.stall_timeout");
    return bundles;
}

// `column` picks the language from each key's list: with 0, {"PLAY": ["Play", ...]} becomes
// {"data": [{"key": "PLAY", "text": "Play"}]}. Malformed JSON or a list too short for `column`
// throws. A key found in two files gives two rows.
std::shared_ptr<TextResource> MakeTextTable(size_t column) {
    // Starts as an array, so that having no files gives an empty list and not null.
    json entries = json::array();
    for (const std::string& file : Assets::List("text")) {
        // Needs a name of its own: items() only refers to the document, so a temporary would be
        // gone during the loop.
        const json texts = json::parse(Assets::Read(file));
        for (const auto& [key, translations] : texts.items())
            entries.push_back({{"key", key}, {"text", translations.at(column)}});
    }
    return std::make_shared<TextResource>(json{{"data", entries}}.dump());
}

}  // namespace

void RegisterProjectSettings() {
    Resources::Register<QelSettingsData>("ProjectSettings", MakeProjectSettings);
    Resources::Register<BundlesSettingsData>("AssetBundlesSettings", MakeBundlesSettings);
}

void RegisterTexts() {
    Resources::Register<TextResource>("LanguageText/Textenglish", [] { return MakeTextTable(0); });
    Resources::Register<TextResource>("LanguageText/Textrussian", [] { return MakeTextTable(1); });
}

}  // namespace content
