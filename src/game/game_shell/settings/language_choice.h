#pragma once

#include "engine/scene/component.h"
#include "engine/ui/pointer.h"
#include "game/framework/localization/language.h"

namespace game {

/// Beside a LangToggle: remembers that the player chose this language, as opposed to the device.
class LanguageController final : public engine::Component, public engine::ui::PointerHandler {
public:
    static constexpr const char* _keyCurrLang = "CurrentLanguageCustom";

    /// Stores the language of the toggle beside it as the player's choice.
    void OnChangeLanguage();

    void OnPointerClick(const engine::ui::Pointer& /*pointer*/) override { OnChangeLanguage(); }
};

/// At its start, switches to the player's choice, or else follows the device.
class LanguageSwitcher final : public engine::Component {
public:
    static Language DetectLanguage();

private:
    void OnStart() override;
};

}  // namespace game
