/*
 * Shows skins as buttons with a frame on the chosen one, and swaps the buy button with the action
 * buttons.
 */
#include "game/garage/paint/skin_buttons.h"

#include "engine/scene/scene_object.h"

namespace game {

void SkinButton::SetIcon(engine::ui::SpritePtr icon) {
    // A null icon leaves the template's picture in place.
    if (icon) _iconImage->sprite = std::move(icon);
}

void SkinButton::SetActivePriceHolder(bool shown) { _priceHolder->Object().SetActive(shown); }

void SkinButton::OnEnable() {
    // Without a provider the frame starts off.
    _frame->SetActive(OnEnableSkinButton && OnEnableSkinButton() == _index);
    Listen(OnClick, [this](int index, bool) { _frame->SetActive(index == _index); });
}

void BuySkinButton::EnableButton(bool flag) {
    Object().SetActive(flag);
    _actionButtons->SetActive(!flag);
}

}  // namespace game
