#pragma once

#include <string>

#include "engine/scene/component.h"
#include "game/framework/localization/alias_names.h"
#include "game/framework/localization/language.h"

namespace engine::ui {
class Label;
}

namespace game {

/// Keeps the label on its object in the chosen language.
class LocalizedLabel : public engine::Component {
public:
    virtual void Refresh(Language any_lang) = 0;

protected:
    engine::ui::Label& OwnLabel() const;

private:
    void OnEnable() override;
};

/// For any key. A key that the table lacks leaves the text that the label was built with.
class LanguageTextKey final : public LocalizedLabel {
public:
    // Set by the template.
    std::string text_key;
    std::string defaultValue;

    void Refresh(Language any_lang) override;
};

/// For the framework's own keys.
class LanguageText final : public LocalizedLabel {
public:
    enum class AliasNames { play_btn };

    // Set by the template.
    AliasNames alias = AliasNames::play_btn;

    void Refresh(Language any_lang) override;
};

/// For the game's standing texts. It also switches to the language's font.
class LanguageTextLabel final : public LocalizedLabel {
public:
    // Set by the template.
    bool _changeFont = true;
    AliasNames alias = AliasNames::NONE;
    engine::Ref<engine::ui::Label> _text;  ///< The one on its own object, unless set.

    /// Language::None stands for the current one.
    void Refresh(Language any_lang) override;
    void ChangeText();
    void ChangeFont(Language any_lang);

private:
    void OnStart() override { Refresh(Language::None); }
    engine::ui::Label& Text() const { return _text ? *_text : OwnLabel(); }
};

/// The same for plain text, which has a font of its own.
class LocalizedText final : public LocalizedLabel {
public:
    // Set by the template.
    AliasNames alias = AliasNames::PLAY;  ///< NONE keeps the label's text.

    /// Language::None stands for the current one.
    void Refresh(Language any_lang) override;

private:
    void OnStart() override { Refresh(Language::None); }
};

}  // namespace game
