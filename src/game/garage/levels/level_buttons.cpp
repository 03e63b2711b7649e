/*
 * Turns taps on level cards into a level load. A LevelButton primes its loader and raises OnClick;
 * StartLevelButton remembers the card and either loads at once, raises OnClickMultiplayer, or
 * waits for a BattleTypeButton to be picked. LevelList reports back through its events, which set
 * the look of the cards and make StartLevelButton forget its card.
 */
#include "game/garage/levels/level_buttons.h"

#include "engine/scene/scene_object.h"
#include "game/game_shell/save_manager.h"
#include "game/garage/levels/level_list.h"
#include "game/services/analytics/player_statistic_analytics.h"

namespace game {

using namespace engine;

// Gives three looks: selected is enlarged and unfaded, unselected is faded at normal size, and
// `defaultSelect` is neither enlarged nor faded, whatever the flag.
void LevelButton::Selected(bool flag, bool defaultSelect) {
    constexpr float kSelectedScale = 1.15f;
    _selected = flag;
    const bool standsOut = flag && !defaultSelect;
    Object().SetLocalScale(Vec3{standsOut ? kSelectedScale : 1});
    _fade->SetActive(!flag && !defaultSelect);
    if (_bottomCorner) _bottomCorner->SetActive(!standsOut);
}

void LevelButton::OnEnable() {
    constexpr float kDeafSeconds = 0.05f;
    Listen(LevelList::OnSelectBattleScene,
           [this](LevelButton& card, bool selected) { Selected(selected && &card == this, !selected); });
    Listen(LevelList::OnClickOverUI, [this] {
        // A press that closes the selection must not also count as a tap on a card. Killing the
        // earlier timer gives each closing its full 0.05 seconds.
        _resetTween.Kill();
        _isBattleSceneOpened = true;
        _resetTween = Tween::DelayedCall(this, kDeafSeconds, [this] { _isBattleSceneOpened = false; });
    });
}

void LevelButton::Click(const ui::Pointer&) {
    if (!_multiplayer) {
        if (_isBattleSceneOpened) return;
        _loadLevel->SetSpawnBot(_spawnBot);
        if (_battleScene) _loadLevel->SetLoadingScene(_scene);
    }
    OnClick.Raise(*this);
}

// The button has saved its mode before raising the event, so the level can load without going
// through Proceed.
void StartLevelButton::SetBattleType(BattleTypeButton&) { Load(); }

void StartLevelButton::ResetToDefault() {
    _scene = _sceneDefault;
    _lastLevelSelectedButton = {};
    _battleSelected = _battleSelectedDefault;
}

void StartLevelButton::SetInteractive(bool interactive) {
    if (_interactionArea) _interactionArea->SetEnabled(interactive);
    if (_view) _view->SetActive(interactive);
}

void StartLevelButton::OnEnable() {
    Listen(LevelButton::OnClick, &StartLevelButton::LevelButton_OnClick);
    Listen(LevelList::OnClickOverUI, &StartLevelButton::ResetToDefault);
    Listen(BattleTypeButton::OnClick, &StartLevelButton::SetBattleType);
}

void StartLevelButton::LevelButton_OnClick(LevelButton& card) {
    // A second tap on the same card lets it go, as LevelList does with its own selection.
    if (_lastLevelSelectedButton == &card) return ResetToDefault();
    _lastLevelSelectedButton = card;
    if (!card._multiplayer) {
        _battleSelected = card._spawnBot;
        _scene = card.SceneName();
    }
    Proceed();
}

void StartLevelButton::Proceed() {
    if (!_lastLevelSelectedButton) return;
    if (_lastLevelSelectedButton->_multiplayer) return OnClickMultiplayer.Raise();

    const CompetitionType mode = _lastLevelSelectedButton->competitionType;
    const bool hasOwnMode = _scene == ToString(Scenes::Halloween) || mode == CompetitionType::FirstReachTarget ||
                            mode == CompetitionType::CollectItems;
    // A battle card without a mode of its own stops here until SetBattleType loads it. One with
    // CollectItems, for example, goes on and saves that mode before loading.
    if (_battleSelected && !hasOwnMode) return;
    SaveManager::SetCompetitionType(mode);
    PlayerStatisticAnalytics::HitLevel();
    Load();
}

void StartLevelButton::Load() {
    _loadLevel->SetSpawnBot(_battleSelected);
    _loadLevel->LoadLevelNumber(_scene);
}

}  // namespace game
