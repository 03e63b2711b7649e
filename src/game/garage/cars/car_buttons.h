#pragma once

#include "engine/ui/image.h"
#include "game/framework/views/click_handlers.h"
#include "game/garage/money/price_tag.h"
#include "game/vehicle/data/car_so.h"

namespace game {

/// One car of the strip.
class CarMenuButton final : public PointerClickBase {
public:
    static inline engine::Event<CarMenuButton&> OnClick;

    // Set by the template.
    CarSOPtr _carSO;
    engine::Ref<engine::SceneObject> selectedIcon;
    engine::Ref<engine::SceneObject> unlockedIcon;
    engine::Ref<engine::SceneObject> lockedIcon;
    engine::Ref<engine::SceneObject> _downlodIcon;  ///< Shown until the car's template is there. Optional.
    bool _hideIfNotBy = false;                      ///< It hides itself unless the car is free.

    void UpdateUI(const CarSO& selected);
    void CheckUnlock();
    void DisableDownloadProgress();

private:
    void SetSelected(bool selected) { selectedIcon->SetActive(selected); }
    void SetUnlocked() { ShowLock(false); }
    void SetLocked() { ShowLock(true); }
    void ShowLock(bool locked);
    void OnEnable() override;
    void Click(const engine::ui::Pointer&) override;

    bool _isInteractive = true;
};

/// Steps to the next car, or to the one before.
class CarArrowUI final : public PointerClickBase {
public:
    /// As the index, it asks for a step; any other selects the same car again.
    static constexpr int kStep = -1;
    /// With whether it is forward, and an index.
    static inline engine::Event<bool, int> OnClick;

    // Set by the template.
    bool _isForward = false;

private:
    void Click(const engine::ui::Pointer&) override { OnClick.Raise(_isForward, kStep); }
};

/// Offers the selected car at its price.
class BuyCarButton final : public PointerClickBase {
public:
    static inline engine::Event<> OnClick;

    // Set by the template.
    engine::Ref<PriceTag> _priceText;

private:
    void OnEnable() override;
    void Click(const engine::ui::Pointer&) override { OnClick.Raise(); }
    void ShowPrice(const CarSO& car) { _priceText->Show(car.Price, car.Currency); }
};

/// The button that opens the selected car for an advert.
class MenuCarRewardButton final : public PointerClickBase {
public:
    static inline engine::Event<> OnClick;

private:
    void Click(const engine::ui::Pointer&) override { OnClick.Raise(); }
};

/// Shows the picture of a tapped car for as long as its template has not arrived.
class DownloadPreview final : public engine::Component {
public:
    // Set by the template.
    engine::Ref<engine::ui::Image> _spriteRenderer;

private:
    void OnEnable() override;
    void Refresh();

    CarSOPtr _showingCar;
};

/// A button that is gone after one tap.
class DownloadButton final : public PointerClickBase {
public:
    static inline engine::Event<> OnClick;

private:
    void Click(const engine::ui::Pointer&) override;
};

}  // namespace game
