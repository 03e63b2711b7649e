#pragma once

#include <functional>
#include <vector>

#include "engine/core/color.h"
#include "engine/ui/box.h"
#include "game/framework/views/click_handlers.h"

namespace game {

enum class ButtonType { None, Color, Skin };

/// Opens a colouring tab, or closes it again.
class ColoringButton final : public PointerClickBase {
public:
    /// With the tab that is to be open.
    static inline engine::Event<ButtonType> OnClick;

    // Set by the template.
    ButtonType _buttonType = ButtonType::None;
    engine::Ref<engine::SceneObject> _coloringPanel;

    void EnablePanel(bool flag);

private:
    void Click(const engine::ui::Pointer&) override { OnClick.Raise(_selected ? ButtonType::None : _buttonType); }

    bool _selected = false;
};

/// Shows one colouring tab, or else the car panel.
class ColoringUiController final : public engine::Component {
public:
    static inline std::function<bool()> IsSelectedSkinBought;

    // Set by the template.
    std::vector<engine::Ref<ColoringButton>> _coloringButtons;
    engine::Ref<engine::SceneObject> _carPanel;
    engine::Ref<engine::SceneObject> _actionButtons;

private:
    void OnEnable() override { Listen(ColoringButton::OnClick, &ColoringUiController::ColoringButton_OnClick); }
    void ColoringButton_OnClick(ButtonType type);
};

/// Switches the colouring screen between the palette and the skins.
class ColoringModeButton final : public PointerClickBase {
public:
    enum class ColoringButtonType { None, Coloring, Skin };

    static inline engine::Event<ColoringButtonType> OnClick;

    // Set by the template.
    ColoringButtonType _coloringButtonType = ColoringButtonType::None;
    bool _isSelected = false;
    engine::Ref<engine::SceneObject> _selectedSprite;  ///< Lies over the plain look.
    engine::Ref<engine::SceneObject> _panel;

private:
    void OnCreate() override;
    void Click(const engine::ui::Pointer&) override { OnClick.Raise(_coloringButtonType); }
    void Select(bool selected);
    void SkinUiController_OnSelectCarWithNoSkin(bool noSkins);
};

/// Slides the colouring screen up as it opens.
class ColoringPanel final : public engine::Component {
public:
    // Set by the template.
    engine::Ref<engine::ui::Box> _root;
    float _topPos = 0;
    float _bottomPos = 0;

    void ShowPanel() { SlideTo(_topPos); }
    void HidePanel() { SlideTo(_bottomPos); }

private:
    void OnEnable() override;
    void SlideTo(float height);

    engine::Tween _slide;
};

/// One colour of the palette. It is marked while the car wears it.
class PaintSwatch final : public PointerClickBase {
public:
    // Set by the template.
    int index = 0;  ///< Into the car selection's colours.
    engine::Ref<engine::SceneObject> mark;

private:
    void OnFrame() override;
    void Click(const engine::ui::Pointer&) override;
};

}  // namespace game
