#pragma once

#include "engine/ui/control.h"
#include "engine/ui/toggle.h"
#include "game/framework/views/click_handlers.h"
#include "game/garage/cars/car_selection.h"
#include "game/garage/money/price_tag.h"
#include "game/garage/upgrades/pump_up_progress.h"

namespace game {

/// Offers the next level of one characteristic. It stands outside its button, which is gone at the last level.
class CarPumpButton final : public engine::Component {
public:
    /// With the price. Whoever makes the step takes the money.
    static inline engine::Event<CarCharacteristicType, int> OnClick;

    // Set by the template.
    CarCharacteristicType _characteristic = CarCharacteristicType::None;
    int _price = 120;  ///< Dollars, for the first level.
    int _koef = 12;    ///< How much dearer each level is than the one before.
    engine::Ref<engine::ui::Label> _progressText;
    engine::Ref<PriceTag> _priceText;
    engine::Ref<engine::ui::Button> _button;

    void RecalculatePrice();
    void ChangeLabel();
    void ChangeButtonState();
    void UpdateButton();

private:
    void OnEnable() override;

    int _level = 0;
    int _currentPrice = 0;
};

/// Turns the garage's attention to one characteristic.
class PumpUpCategoryButton final : public PointerClickBase {
public:
    /// With None when the upgrade screen is left.
    static inline engine::Event<CarCharacteristicType> OnClick;

    // Set by the template.
    CarCharacteristicType _characteristic = CarCharacteristicType::None;
    engine::Ref<engine::SceneObject> highlight;

private:
    void OnEnable() override;
    void Click(const engine::ui::Pointer&) override { OnClick.Raise(_characteristic); }
};

/// The four-wheel-drive switch, which is bought once for each car.
class ToggleUI final : public engine::Component {
public:
    static inline engine::Event<bool> OnClick;

    // Set by the template.
    int _price = 500;
    engine::Ref<engine::ui::Toggle> _toggle;
    engine::Ref<PriceTag> _priceImg;
    engine::Ref<engine::SceneObject> standardNote;  ///< Shown for a car that is built with it.
    engine::Ref<CarSelection> _carSelection;

    /// Shows the switch and the price as they stand for the selected car.
    void ChangeLabel();

private:
    void OnEnable() override;
    void OnSwitched(bool on);
};

}  // namespace game
