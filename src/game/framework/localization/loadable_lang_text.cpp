/*
 * Loads one language's text table and hands it to a callback. An identifier that is no valid URL
 * is read from the resources; otherwise the cache is tried first and the download second. Each of
 * these routes ends in one call of the callback, with an empty table on failure, so the caller can
 * fall back.
 */
#include "game/framework/localization/loadable_lang_text.h"

#include "engine/core/assets.h"
#include "engine/core/clock.h"
#include "engine/scene/resources.h"
#include "game/framework/core/qel_debug.h"
#include "game/framework/localization/localization_manager.h"
#include "platform/storage/data_folder.h"
#include "platform/web/web_request.h"

namespace game {

using namespace engine;

namespace {

/// The text as the game has always logged it, then what went wrong.
void Complain(std::string_view text, const std::string& detail) {
    QelDebugExtensions::Error(QelDebug::Localization, fmt::format("{} {}", text, detail));
}

}  // namespace

LoadableLangText::LoadableLangText(const PathInfo& path, TextFormat format, OnDone onDone, Language targetLang)
    : LoadableObject(path.PathResource(targetLang)), _format(format), _targetLang(targetLang) {
    if (IsJson(format) || IsXml(format)) {
        // The callback is stored only for a supported format. An empty one later tells
        // GetInstruction to do nothing, so the caller hears nothing back.
        _onDone = std::move(onDone);
    } else {
        QelDebugExtensions::Error(QelDebug::Localization,
                                  fmt::format("LoadableLangText are not supported text format {}",
                                              format == TextFormat::none ? "none" : "Obsolete"));
    }
}

// Cycles from 0 to 1 once a second.
float LoadableLangText::progress() const { return Repeat(Clock::Time(), 1); }

std::filesystem::path LoadableLangText::GetCachePath(const std::string& url) {
    // Only the part after the last slash names the file, so that part must differ between
    // languages. Without a slash, npos + 1 wraps to 0 and the whole string is used.
    return platform::DataFolder::Path() / "cache" / "CachedText" /
           (url.substr(url.rfind('/') + 1) + platform::Device::ApplicationVersion() + ".t");
}

Routine LoadableLangText::GetInstruction() {
    if (!_onDone) co_return;
    if (!IsValidURL()) {
        _onDone(LoadFromResources(), _targetLang);
    } else if (auto cached = LoadFromCache()) {
        _onDone(std::move(cached), _targetLang);
    } else {
        co_await Download();
    }
}

std::optional<LocalizationText> LoadableLangText::LoadFromResources() const {
    const auto resource = Resources::Load<TextResource>(_identifier);
    if (!resource) return std::nullopt;
    auto table = LocalizationText::TryParse(resource->text, _format);
    if (!table)
        QelDebugExtensions::Error(QelDebug::Localization,
                                  "LoadableLangText: could not read resources " + _identifier + "\n");
    return table;
}

std::optional<LocalizationText> LoadableLangText::LoadFromCache() const {
    const std::filesystem::path file = GetCachePath(_identifier);
    std::error_code error;
    if (!std::filesystem::exists(file, error)) return std::nullopt;

    const std::optional<std::string> text = ReadFile(file);
    if (!text) Complain("LoadableLangText: Read cache error:", file.string());
    auto table = LocalizationText::TryParse(text.value_or(""), _format);
    // A file that cannot be parsed is deleted, so it is not tried again. The empty result sends
    // GetInstruction on to the download.
    if (!table && !std::filesystem::remove(file, error))
        Complain("LoadableLangText: Delete cache error:", error.message());
    return table;
}

Routine LoadableLangText::Download() {
    // The extension belongs to the request alone. The cache path is built from the bare identifier
    // here and in LoadFromCache, and the two must agree to find the same file.
    const platform::WebRequest request{_identifier + std::string{LocalizationManager::FileExtension(_format)}};
    while (!request.IsDone()) co_await NextFrame();
    auto table = request.Succeeded() ? LocalizationText::TryParse(request.Body(), _format) : std::nullopt;
    const std::filesystem::path file = GetCachePath(_identifier);
    // Only a body that parsed is cached. A failed write is logged, and the table is still
    // delivered.
    if (table && !platform::WriteFileAtomically(file, request.Body()))
        Complain("LoadableLangText: Write cache error:", file.string());
    _onDone(std::move(table), _targetLang);
}

}  // namespace game
