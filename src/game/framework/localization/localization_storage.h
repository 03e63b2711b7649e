#pragma once

#include <map>
#include <string>

#include "engine/audio/audio_clip.h"
#include "game/framework/core/safe_event.h"
#include "game/framework/localization/language.h"

namespace game {

/// Makes a language ready: has its sounds at hand, starts loading its texts and announces it.
class LocalizationStorage {
public:
    /// By the clip's name in lower case.
    using Sounds = std::map<std::string, engine::Clip>;

    static inline SafeEvent<Language> OnLanguageLoaded;

    Sounds language_sounds;
    Sounds nonlanguage_sounds;

    virtual ~LocalizationStorage() = default;

    virtual void InitLanguage() = 0;
    virtual void InitLanguage(Language required_lang) = 0;
    virtual Language GetLoadedLang() const;
    virtual bool IsLanguageReady() const { return loaded_lang != Language::None; }
    virtual bool TryGetSoundLang(std::string_view name, engine::Clip& clip) const;
    /// With no shared sounds at all, every name is found, as no clip.
    virtual bool TryGetSoundNonLang(std::string_view name, engine::Clip& clip) const;

    /// Of two with one name the first stays.
    static void AddSound(const engine::Clip& clip, Sounds& list);

protected:
    void SetReadyLanguage(Language lang, bool save);

    Language loaded_lang = Language::None;
};

/// The storage that takes everything from the game's own resources.
class LocalizationResources : public LocalizationStorage {
public:
    static constexpr std::string_view multilanguage_path = "Sounds/MultiLanguage/";
    static constexpr std::string_view nonlanguage_path = "Sounds/NonLanguage/";

    LocalizationResources();

    void InitLanguage() override;
    void InitLanguage(Language required_lang) override;
};

class InitLocalization {
public:
    /// Start-up entry. With bundle storage on, the bundles start localisation instead.
    static void Init();
};

}  // namespace game
