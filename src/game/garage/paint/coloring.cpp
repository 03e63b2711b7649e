/*
 * Drives the colouring tabs, the switch between palette and skins, the sliding panel and the
 * swatches. Buttons only raise static events, and the listeners then set the state of every
 * button, so a tap on one also closes the others.
 */
#include "game/garage/paint/coloring.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/control.h"
#include "game/game_shell/helpers/color_utils.h"
#include "game/garage/paint/material_saver.h"
#include "game/garage/paint/skin_ui_controller.h"

namespace game {

using namespace engine;

void ColoringButton::EnablePanel(bool flag) {
    _selected = flag;
    _coloringPanel->SetActive(flag);
}

void ColoringUiController::ColoringButton_OnClick(ButtonType type) {
    // A tap on the open tab arrives as None, which matches no colour or skin tab and so closes
    // them and brings the car panel back.
    for (const Ref<ColoringButton>& button : _coloringButtons) button->EnablePanel(type == button->_buttonType);
    _carPanel->SetActive(type == ButtonType::None);
    // Only the skin tab can hide the action buttons, and only for an unbought skin. An unset
    // function counts as bought, since calling an empty one would throw.
    _actionButtons->SetActive(type != ButtonType::Skin || !IsSelectedSkinBought || IsSelectedSkinBought());
}

void ColoringModeButton::OnCreate() {
    Select(_isSelected);
    // The car is chosen while the colouring screen is closed, so these last beyond it.
    OnClick.Add(this, [this](ColoringButtonType type) { Select(type == _coloringButtonType); });
    if (_coloringButtonType != ColoringButtonType::Skin) return;
    SkinUiController::OnSelectCarWithNoSkin.Add(this, &ColoringModeButton::SkinUiController_OnSelectCarWithNoSkin);
}

void ColoringModeButton::Select(bool selected) {
    _isSelected = selected;
    _selectedSprite->SetActive(selected);
    _panel->SetActive(selected);
}

void ColoringModeButton::SkinUiController_OnSelectCarWithNoSkin(bool noSkins) {
    Object().Get<ui::Button>()->interactable = !noSkins;
    // Raising the event, not just selecting this button, makes the skin button let go and the
    // palette button take over.
    if (noSkins) OnClick.Raise(ColoringButtonType::Coloring);
}

void ColoringPanel::OnEnable() {
    // Each opening starts from the bottom, wherever the last slide stopped.
    _root->SetAnchoredPosition({_root->AnchoredPosition().x, _bottomPos});
    ShowPanel();
}

void ColoringPanel::SlideTo(float height) {
    // Two slides at once would pull the panel towards different heights.
    _slide.Kill();
    _slide = _root->SlideTo({_root->AnchoredPosition().x, height}, 0.5f).SetEase(Ease::OutCubic);
}

void PaintSwatch::OnFrame() {
    const CarSelection& garage = *CarSelection::instance;
    // The stored paint has been through this encoding, so the palette colour takes the same round
    // trip before the two are compared for equality.
    const Color worn = ColorUtils::DecodeSDR_RGBA(ColorUtils::EncodeSDR_RGBA(garage.ColorsBodyCar.at(index)));
    mark->SetActive(garage.Paint().TryGetColor() == worn);
}

void PaintSwatch::Click(const ui::Pointer&) { CarSelection::instance->ChangeColor(index); }

}  // namespace game
