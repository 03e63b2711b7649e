#include "content/project_settings.h"

#include <nlohmann/json.hpp>

#include "engine/core/assets.h"
#include "engine/scene/resources.h"
#include "game/framework/localization/localization_text.h"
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
    project->audio_controller_debug = Settings::GetBool("project.debug_audio");
    project->scene_loader_debug = Settings::GetBool("project.debug_scene_loader");
    project->locale_text_format = TextFormat::JsonSingleRoot;
    project->localized_text_path.prefix = Settings::GetString("project.text_path");
    project->asset_bundle_storage_enabled = Settings::GetBool("bundles.enabled");
    project->global_bundle_storage_path = Settings::GetString("bundles.server");
    project->asset_bundle_request_timeout = Settings::GetInt("bundles.timeout");
    return project;
}

std::shared_ptr<TextResource> MakeTextTable(size_t column) {
    json entries = json::array();
    for (const std::string& file : Assets::List("text")) {
        const json texts = json::parse(Assets::Read(file));
        for (const auto& [key, translations] : texts.items())
            entries.push_back({{"key", key}, {"text", translations.at(column)}});
    }
    return std::make_shared<TextResource>(json{{"data", entries}}.dump());
}

}  // namespace

void RegisterProjectSettings() { Resources::Register<QelSettingsData>("ProjectSettings", MakeProjectSettings); }

void RegisterTexts() {
    Resources::Register<TextResource>("LanguageText/Textenglish", [] { return MakeTextTable(0); });
    Resources::Register<TextResource>("LanguageText/Textrussian", [] { return MakeTextTable(1); });
}

}  // namespace content
