#pragma once

#include <filesystem>

#include "game/framework/localization/localization_text.h"
#include "game/framework/scenes/loadable.h"

namespace game {

/// Fetches one language's table: from the resources, or from an https address and afterwards from a cache.
class LoadableLangText : public LoadableObject {
public:
    /// With no table when it could not be had.
    using OnDone = std::function<void(std::optional<LocalizationText>, Language)>;

    LoadableLangText(const PathInfo& path, TextFormat format, OnDone onDone, Language targetLang);

    /// Unknown, so it keeps running up.
    float progress() const override;
    /// The name holds the game's version, so a new one never reads an older one's texts.
    static std::filesystem::path GetCachePath(const std::string& url);

private:
    engine::Routine GetInstruction() override;
    std::optional<LocalizationText> LoadFromResources() const;
    std::optional<LocalizationText> LoadFromCache() const;
    engine::Routine Download();

    TextFormat _format;
    OnDone _onDone;
    Language _targetLang;
};

}  // namespace game
