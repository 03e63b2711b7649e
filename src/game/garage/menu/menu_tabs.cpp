/*
 * Shows the garage page that belongs to the tapped tab and keeps the paint and upgrade choices in
 * step with it. Tabs reach Show through MenuCategoryButton::OnClick; dropping the paint choice in
 * the shop raises that same event for the cars tab.
 */
#include "game/garage/menu/menu_tabs.h"

#include "engine/scene/scene_object.h"
#include "game/garage/paint/coloring.h"
#include "game/garage/upgrades/upgrade_controls.h"

namespace game {

void MenuCategoryButton::Activate(bool selected) {
    _selectedSprite->SetActive(selected);
    engine::ui::Box& plate = *_rectTransformChildButton;
    plate.SetAnchoredPosition({plate.AnchoredPosition().x, selected ? _topPos : _bottomPos});
}

void MenuPages::OnEnable() {
    Listen(MenuCategoryButton::OnClick, [this](MenuCategoryButton& tab) { Show(tab._menuCategory); });
    Listen(ColoringButton::OnClick, [this](ButtonType type) {
        if (type == ButtonType::None && _shown == MenuCategory::Shop) MenuCategoryButton::OnClick.Raise(*carsTab);
    });
}

void MenuPages::Show(MenuCategory category) {
    // _shown changes before any event is raised. Leaving the shop raises ButtonType::None, and the
    // listener above would otherwise still see Shop and send the player to the cars tab.
    const MenuCategory before = std::exchange(_shown, category);
    if (before == category) return;
    if (before == MenuCategory::Shop) ColoringButton::OnClick.Raise(ButtonType::None);
    carsPage->SetActive(category == MenuCategory::Vehcile);
    tuningPage->SetActive(category == MenuCategory::Tune);
    if (category == MenuCategory::Tune) PumpUpCategoryButton::OnClick.Raise(CarCharacteristicType::Engine);
    if (before == MenuCategory::Tune) PumpUpCategoryButton::OnClick.Raise(CarCharacteristicType::None);
}

}  // namespace game
