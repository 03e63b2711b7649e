#pragma once

#include <map>
#include <vector>

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "game/framework/localization/language.h"

namespace game {

/// Shows the current language's flag in the image on its object.
class LangButton final : public engine::Component {
public:
    // Set by the template.
    std::vector<engine::ui::SpritePtr> lang_array;    ///< Flags, each named after its language.
    engine::Ref<engine::SceneObject> parentSettings;  ///< Hidden when there is no language to choose.
    engine::Ref<engine::SceneObject> toggles_parrent;
    engine::Template toggle_prefab;
    engine::Ref<engine::ui::Label> language_text;

    /// "Language: ..." as that language says it.
    static std::string GetLangText(Language lang);

    void SetSprite(Language lang);
    /// Empty, with an error, when it has no such flag.
    engine::ui::SpritePtr GetLangSprite(Language lang) const;
    engine::Ref<engine::ui::Image> GetButtonImage() const { return Object().Get<engine::ui::Image>(); }
    void ParseIcons();
    /// Replaces the children of `toggles_parrent` with one toggle for each flag.
    void SpawnToggles();

private:
    void OnCreate() override;
    void OnEnable() override;

    std::map<Language, size_t> lang_icons;
};

/// Makes the toggle on its object choose a language.
class LangToggle final : public engine::Component {
public:
    // Set by the template.
    Language lang = Language::None;

    void OnValueChanged(bool enabled);

private:
    void OnCreate() override;
};

/// A list of language toggles that slides in and out.
class SlidingPanel : public engine::Component {
public:
    // Set by the template.
    bool default_hidden = true;
    engine::Ref<engine::SceneObject> Rotator;      ///< An arrow that turns over. Optional.
    engine::Ref<engine::ui::ScrollView> scroller;  ///< The first under it, unless set.
    engine::Vec2 slide_direction;                  ///< In its own widths and heights.
    float sliderDeuration = 0.5f;

    bool sliderShown = false;
    bool isMoving = false;

    virtual void Init();
    /// Shows it when it is hidden, and the other way round.
    void ShowMenu();
    engine::Vec2 GetSlidingTarget(bool show, const engine::ui::Box& rect) const;
    float GetScrollPos(size_t active_item) const;
    void ScrollToActive(float pos);
    void OnStopMove() { isMoving = false; }

private:
    void OnCreate() override;
    void OnStart() override { Init(); }

    std::vector<engine::Ref<LangToggle>> children;
};

}  // namespace game
