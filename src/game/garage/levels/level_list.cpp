/*
 * Keeps the strip's position, selection, header and mode wheel in step. A tap on a card arrives
 * through LevelButton::OnClick, which moves the wheel, centers the card and raises
 * OnSelectBattleScene. Each frame the header follows the scroll position, and a press outside the
 * listed objects closes the selection. LevelMapSorter stands apart and reorders one card when the
 * first-run check reports.
 */
#include "game/garage/levels/level_list.h"

#include <algorithm>

#include "engine/input/input.h"
#include "engine/ui/event_system.h"
#include "game/game_shell/settings/rate_manager.h"
#include "platform/storage/preferences.h"

namespace game {

using namespace engine;
using platform::Preferences;

namespace {

constexpr float kSlideSeconds = 0.5f;

}  // namespace

void LevelListNavigationButton::Activate(LevelGroup group) {
    const bool own = group == _levelGroup;
    _enabledPanel->color = own ? kWhite.WithAlpha(29 / 255.f) : kClear;
    _defaultIcon->SetActive(!own);
    _selectedIcon->SetActive(own);
}

void LevelListNavigationButton::Click(const ui::Pointer&) {
    // An active _battleTypePanel adds one card's width to the way: index 5 slides by 5 offsets
    // without it and by 6 with it. The group at index 0 is at the start either way.
    const int cards = siblingIndex == 0 ? 0 : siblingIndex + _battleTypePanel->IsActive();
    _content->SlideTo(_offset * static_cast<float>(cards), kSlideSeconds);
    OnClick.Raise(_levelGroup);
}

void LevelList::CenterButton(LevelButton& card) {
    // Reads the sibling index, so the placeholder must be in place first. A plain card at index 5
    // gives 3 steps; a card with the wheel at index 4 also gives 3, plus half a step to center the
    // pair. With no steps or fewer the strip goes to its start.
    const int steps = card.Object().SiblingIndex() + card._battleScene - 2;
    const float halfOfWheel = card._battleScene ? 0.5f : 0;
    _content->SlideTo(steps > 0 ? _startOffset + _contentOffset * (static_cast<float>(steps) + halfOfWheel) : 0,
                      kSlideSeconds);
}

void LevelList::SetActiveButtleModePanel(bool shown) {
    _levelTypePanel->SetActive(shown);
    _emptyItem->SetActive(shown);
}

void LevelList::ChangeHeaderGroup() {
    const bool single = _content->content->AnchoredPosition().x > battleGroupPosition;
    const LevelGroup group = single ? LevelGroup::Single : LevelGroup::Battle;
    // Runs every frame but goes on only when the group changes. _currentGroup starts as None, so
    // the first frame always sets the header.
    if (std::exchange(_currentGroup, group) == group) return;
    _groupItemHeaderText->SetText(single ? SINGLE_HEADER : BATTLE_HEADER);
    for (const Ref<LevelListNavigationButton>& button : _levelListNavigationButtons) button->Activate(group);
}

void LevelList::CloseSelection() {
    if (!_selectedButton) return;
    // Passing the selected card to its own handler takes the path of a second tap, which lets it
    // go.
    LevelButton_OnClick(*_selectedButton);
    OnClickOverUI.Raise();
}

void LevelList::OnFrame() {
    ChangeHeaderGroup();
    if (!_selectedButton || !IsPressedElsewhere()) return;
    CloseSelection();
    // Keeps the press that closed the selection from also clicking what lies under it.
    ui::EventSystem::Current()->CancelPresses();
}

bool LevelList::IsPressedElsewhere() const {
    // Only the frame in which the first touch begins counts, so holding or dragging closes
    // nothing. A press that hits no object at all counts as elsewhere.
    if (Input::Touches().empty() || Input::Touches().front().phase != TouchPhase::Began) return false;
    const std::vector<Ref<SceneObject>> hits = ui::EventSystem::HitTest(Input::Touches().front().position);
    return std::ranges::find_first_of(hits, _notIgnorePointerObjects) == hits.end();
}

void LevelList::LevelButton_OnClick(LevelButton& card) {
    SetActiveButtleModePanel(false);
    // The placeholder returns to the front before any index is read, so the last selection does
    // not shift the positions worked out below.
    _emptyItem->SetAsFirstSibling();
    if (std::exchange(_selectedButton, nullptr) == &card) return OnSelectBattleScene.Raise(card, false);

    if (card._battleScene) {
        _levelTypePanel->SetParent(card.Object(), false);
        _levelTypePanel->SetAsFirstSibling();
        _emptyItem->SetSiblingIndex(card.Object().SiblingIndex());
        SetActiveButtleModePanel(true);
    }
    CenterButton(card);
    _selectedButton = card;
    OnSelectBattleScene.Raise(card, true);
}

void LevelMenu::OnDisable() {
    if (_banner) _banner->SetActive(true);
}

void LevelMapSorter::OnEnable() {
    Listen(GoogleRateManager::OnCheckFirstRun, &LevelMapSorter::GoogleRateManager_OnCheckFirstRun);
}

void LevelMapSorter::GoogleRateManager_OnCheckFirstRun(bool firstRun) {
    constexpr int kUpdated = 1, kFreshInstall = 2;
    constexpr int kPlace = 2;
    // A fresh install is stored as 2 and stays so: on later runs firstRun is false, but the stored
    // 2 still keeps the card where it was.
    const bool fresh = firstRun || Preferences::GetInt(UPDATED_APP_KEY) == kFreshInstall;
    Preferences::SetInt(UPDATED_APP_KEY, fresh ? kFreshInstall : kUpdated);
    if (fresh || !_newPanel) return;
    _newPanel->SetSiblingIndex(kPlace + 1);  // After the wheel's placeholder.
    // The scaler keeps its own order of the cards, which has to follow the move. If fewer than two
    // others are left, the card goes to the end.
    std::vector<Ref<SceneObject>>& order = _objectScaler->_objects;
    std::erase(order, _newPanel);
    order.insert(order.begin() + std::min<ptrdiff_t>(kPlace, std::ssize(order)), _newPanel);
}

}  // namespace game
