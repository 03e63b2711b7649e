#pragma once

#include <vector>

#include "game/framework/localization/language_labels.h"
#include "game/garage/levels/level_buttons.h"
#include "game/garage/menu/menu_widgets.h"

namespace game {

enum class LevelGroup { None, Single, Battle };

/// Scrolls the strip to one group of levels.
class LevelListNavigationButton final : public PointerClickBase {
public:
    static inline engine::Event<LevelGroup> OnClick;

    // Set by the template.
    LevelGroup _levelGroup = LevelGroup::None;
    engine::Ref<engine::ui::ScrollView> _content;
    engine::Ref<engine::SceneObject> _battleTypePanel;
    engine::Ref<engine::SceneObject> _defaultIcon;
    engine::Ref<engine::SceneObject> _selectedIcon;
    engine::Ref<engine::ui::Image> _enabledPanel;
    int siblingIndex = 0;  ///< Of the group's first card.
    float _offset = 0;     ///< How the strip moves for each card.

    void Activate(LevelGroup group);

private:
    void OnEnable() override { Listen(OnClick, &LevelListNavigationButton::Activate); }
    void Click(const engine::ui::Pointer&) override;
};

/// The strip of level cards. It keeps one selected and in the middle, with the mode wheel beside it if it has one.
class LevelList final : public engine::Component {
public:
    /// With a card, and whether it was selected or let go.
    static inline engine::Event<LevelButton&, bool> OnSelectBattleScene;
    /// Something other than a tap on its card has closed the selection.
    static inline engine::Event<> OnClickOverUI;

    // Set by the template.
    engine::Ref<engine::ui::ScrollView> _content;
    engine::Ref<engine::SceneObject> _levelTypePanel;  ///< The wheel.
    engine::Ref<engine::SceneObject> _emptyItem;       ///< Makes room for it in the strip; at first, the first child.
    engine::Ref<engine::ui::Label> _groupItemHeaderText;  ///< Names the group in view, in every language alike.
    float _contentOffset = 0;                             ///< How the strip moves for each card.
    float _startOffset = 0;
    float openingPosition = 0;
    float battleGroupPosition = -3500;  ///< From this position of the strip on, the battles fill most of the view.
    std::vector<engine::Ref<engine::SceneObject>> _notIgnorePointerObjects;  ///< A press on these keeps the selection.
    std::vector<engine::Ref<LevelListNavigationButton>> _levelListNavigationButtons;

    void CenterButton(LevelButton& card);
    void SetActiveButtleModePanel(bool shown);
    static constexpr const char* SINGLE_HEADER = "SINGLE";
    static constexpr const char* BATTLE_HEADER = "BATTLE";

    void ChangeHeaderGroup();
    void CloseSelection();

private:
    void OnEnable() override { Listen(LevelButton::OnClick, &LevelList::LevelButton_OnClick); }
    void OnStart() override { _content->SlideTo(openingPosition, 0); }
    void OnFrame() override;
    void LevelButton_OnClick(LevelButton& card);
    bool IsPressedElsewhere() const;

    engine::Ref<LevelButton> _selectedButton;
    LevelGroup _currentGroup = LevelGroup::None;
};

/// Hides a banner while the level screen is open.
class LevelMenu final : public engine::Component {
public:
    // Set by the template.
    engine::Ref<engine::SceneObject> _banner;

private:
    void OnEnable() override { _banner->SetActive(false); }
    void OnDisable() override;
};

/// Moves the newest level's card forward for a player who had the game before that level came.
class LevelMapSorter final : public engine::Component {
public:
    static constexpr const char* UPDATED_APP_KEY = "UPDATED_APP";

    // Set by the template.
    engine::Ref<engine::SceneObject> _newPanel;
    engine::Ref<ObjectScaler> _objectScaler;

private:
    void OnEnable() override;
    void GoogleRateManager_OnCheckFirstRun(bool firstRun);
};

}  // namespace game
