#pragma once

#include <optional>
#include <vector>

#include "engine/scene/component.h"
#include "engine/ui/font.h"
#include "game/framework/localization/language.h"

namespace game {

struct CustomLanguageFontContainer {
    Language _lang = Language::None;
    std::optional<engine::ui::Font> fontAsset;
};
using CustomLanguageLabelFontContainer = CustomLanguageFontContainer;

/// Holds each language's two fonts for the whole run: one for plain text, and one for labels such as headings.
class FontsController final : public engine::Component {
public:
    static constexpr const char* _goName = "FontsController";

    // Set by the template.
    engine::ui::Font _defaultFont;
    engine::ui::Font _defaultLabelFont;
    std::vector<CustomLanguageFontContainer> _customLanguageFontContainers;
    std::vector<CustomLanguageLabelFontContainer> _customLanguageLabelFontContainers;

    /// Start-up entry.
    static void Init();
    /// Nothing before Init, or for a language whose entry holds no font.
    static std::optional<engine::ui::Font> GetFont(Language lang);
    static std::optional<engine::ui::Font> GetLabelFont(Language lang);

private:
    void OnCreate() override { _instance = this; }

    static inline engine::Ref<engine::SceneObject> _rootGO;  ///< Made at start-up, kept for the run.
    static inline engine::Ref<FontsController> _instance;
};

}  // namespace game
