/*
 * Offers the battle modes on an endless wheel. InfinityScroll pads the items with copies on both
 * sides, then each frame wraps the content by whole rounds, eases the nearest item to the middle
 * once scrolling slows, and sizes the items by distance. A BattleTypeButton saves its mode and
 * tells its listeners, among them StartLevelButton, which loads the level.
 */
#include "game/garage/levels/mode_wheel.h"

#include <algorithm>

#include "engine/core/clock.h"
#include "engine/scene/scene_object.h"
#include "game/game_shell/save_manager.h"

namespace game {

using namespace engine;

void BattleTypeButton::Selected() {
    // Saved before the event, because StartLevelButton loads the level while answering it.
    SaveManager::SetCompetitionType(_competitionType);
    OnClick.Raise(*this);
}

void BattleTypeButton::StartScene() {
    SaveManager::SetCompetitionType(_competitionType);
    if (_loadLevel) _loadLevel->LoadNextScene();
}

void BattleTypeButton::SetColor(CompetitionType picked) {
    if (_image) _image->color = picked == _competitionType ? _selectedColor : kWhite;
}

void BattleTypeButton::OnEnable() {
    Listen(OnClick, [this](BattleTypeButton& picked) { SetColor(picked._competitionType); });
    SetColor(SaveManager::CompetitionType);
}

void BattleModeScrollItem::SetKoef(float koef) {
    label->color = kWhite.WithAlpha(koef);
    Object().SetLocalScale(Vec3{koef});
    _image->SetEnabled(koef >= 1);
}

void InfinityScroll::OnStart() {
    height = ui::Box::Of(*_itemArray.front()).Size().y;
    // Enough copies to fill the view on each side: a view of 500 with a pitch of 120 takes 5.
    // Items A B C then run B C A B C, A B C, A B C A B, so the order never breaks.
    const int copies = CeilToInt(_scrollRect->Area().Size().y / Pitch());
    const int count = static_cast<int>(_itemArray.size());
    for (int i = 0; i < copies; ++i) {
        Copy(*_itemArray[i % count]).SetAsLastSibling();
        Copy(*_itemArray[count - 1 - i % count]).SetAsFirstSibling();
    }
    _itemList = VLG->Object().GetAllInChildren<BattleModeScrollItem>();
    Turn(OffsetOf(copies));
    ColorItems();
}

void InfinityScroll::OnFrame() {
    constexpr float kRestingSpeed = 150;
    constexpr float kSettlingRate = 10;
    const bool settles = !_scrollRect->IsDragged() && Length(_scrollRect->velocity) < kRestingSpeed;
    if (settles) _scrollRect->velocity = {};
    // Covers a share of the remaining distance, about a sixth at 60 frames a second. The clamp
    // keeps a frame longer than 0.1 seconds from overshooting. Otherwise Turn gets 0 and only
    // wraps.
    Turn(settles ? OffsetOf(NearestItem()) * Clamp01(kSettlingRate * Clock::UnscaledDelta()) : 0);
    ColorItems();
}

float InfinityScroll::OffsetOf(int index) const {
    // With height 100, pitch 120, a view of 500 and the content at 0, the middle is 250, so item 2
    // lies 240 + 50 - 250 = 40 below it.
    const float middle = _scrollRect->content->AnchoredPosition().y + _scrollRect->Area().Size().y / 2;
    return static_cast<float>(index) * Pitch() + height / 2 - middle;
}

int InfinityScroll::NearestItem() const {
    return std::clamp(RoundToInt(-OffsetOf(0) / Pitch()), 0, static_cast<int>(_itemList.size()) - 1);
}

/// The items repeat, so a jump by one round of them cannot be seen.
void InfinityScroll::Turn(float distance) {
    ui::Box& content = *_scrollRect->content;
    const Vec2 position = content.AnchoredPosition();
    content.SetAnchoredPosition(
        {position.x, Repeat(position.y + distance, static_cast<float>(_itemArray.size()) * Pitch())});
}

void InfinityScroll::ColorItems() {
    const int nearest = NearestItem();
    for (int i = 0; i < std::ssize(_itemList); ++i) {
        // The nearest item gets exactly 1 even while off the middle, so its image stays lit.
        // Another one 90 away gets 0.5 with a fadeDistance of 180.
        _itemList[i]->SetKoef(i == nearest ? 1 : Clamp01(1 - std::abs(OffsetOf(i)) / fadeDistance));
    }
    if (std::exchange(_selectedItem, _itemList[nearest]) != _selectedItem) OnSelect.Raise(_selectedItem->Object());
}

}  // namespace game
