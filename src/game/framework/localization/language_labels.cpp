/*
 * Writes translated text, and for two of the classes a matching font, into labels. The base class
 * refreshes on enabling and after each language load, and each subclass decides which key to look
 * up.
 */
#include "game/framework/localization/language_labels.h"

#include "engine/ui/label.h"
#include "game/framework/localization/fonts_controller.h"
#include "game/framework/localization/languages.h"
#include "game/framework/localization/localization_manager.h"

namespace game {

using namespace engine;

ui::Label& LocalizedLabel::OwnLabel() const { return *Object().Get<ui::Label>(); }

void LocalizedLabel::OnEnable() {
    Listen(LocalizationManager::OnLanguageLoaded, &LocalizedLabel::Refresh);
    // None means that no particular language was announced, so the subclasses that set fonts ask
    // for the current one.
    Refresh(Language::None);
}

void LanguageTextKey::Refresh(Language) {
    // Must come before SetText, which overwrites the built-in text that serves as the fallback.
    if (defaultValue.empty()) defaultValue = OwnLabel().Text();
    OwnLabel().SetText(LocalizationManager::GetString(text_key, defaultValue));
}

void LanguageText::Refresh(Language) { OwnLabel().SetText(LocalizationManager::GetString("play_btn")); }

void LanguageTextLabel::Refresh(Language any_lang) {
    ChangeText();
    ChangeFont(any_lang == Language::None ? Languages::GetLanguage() : any_lang);
}

void LanguageTextLabel::ChangeText() {
    if (alias != AliasNames::NONE) Text().SetText(LocalizationManager::GetString(ToString(alias)));
}

void LanguageTextLabel::ChangeFont(Language any_lang) {
    // Without a font for the language, the label keeps its present one.
    if (_changeFont) Text().font = FontsController::GetLabelFont(any_lang).value_or(Text().font);
}

void LocalizedText::Refresh(Language any_lang) {
    ui::Label& text = OwnLabel();
    if (alias != AliasNames::NONE) text.SetText(LocalizationManager::GetString(ToString(alias)));
    const Language language = any_lang == Language::None ? Languages::GetLanguage() : any_lang;
    // The font changes even when alias is NONE and the text is left alone.
    text.font = FontsController::GetFont(language).value_or(text.font);
}

}  // namespace game
