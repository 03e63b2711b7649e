#pragma once

#include "game/vehicle/tuning/tuning_rows.h"

namespace game {

/// A tester's panel of sliders for the player's car, with slots to keep their values in. It pauses the game.
class CarTuningControllerBase : public engine::Component {
public:
    // Set by the template.
    engine::Ref<engine::ui::Button> applyButton;
    engine::Ref<engine::ui::Button> openPanelButton;
    engine::Ref<engine::SceneObject> panel;
    std::vector<engine::Ref<CarParamsSaveSlot>> saveSlotButtons;

    void OpenTunigPanel() { Show(true); }
    void CloseTuningPanel() { Show(false); }

protected:
    engine::Ref<CarController> _car;

private:
    void OnEnable() override;
    void OnStart() override;

    void Show(bool shown);
    /// The sliders show the default slot, or else the car; the car keeps its own values until they are applied.
    void Initialize(CarController& car);
    void AppleChanges();
    void LoadSlotClick(SaveSlot slot);

    virtual void SaveSlotClick(SaveSlot slot) = 0;
    virtual bool IsEmpty(SaveSlot slot) const = 0;
    virtual void ShowSlot(SaveSlot slot) = 0;
    virtual void ShowCar() = 0;
    virtual void ApplySliders() = 0;
};

class CarDamageTuningController final : public CarTuningControllerBase {
public:
    // Set by the template.
    engine::Ref<CarAttributeSlider> damageFactorSlider, maxCollisionMagnitudeSlider, maxImpulseMagnitudeSlider,
        maxContactPointsSlider, maxDeformationRadiusSlider, deformationStrengthSlider,
        deformationDamageMultiplierSlider, noizeSizeSlider;

    void SetSliderValues(const DamageParameters& parameters);
    DamageParameters GetDamageParameters() const;

private:
    void SaveSlotClick(SaveSlot slot) override;
    bool IsEmpty(SaveSlot slot) const override { return !CarParametersSaver::LoadDamageParameters(slot); }
    void ShowSlot(SaveSlot slot) override { SetSliderValues(CarParametersSaver::LoadDamageParameters(slot).value()); }
    void ShowCar() override;
    void ApplySliders() override;
};

class CarDriftTuningController final : public CarTuningControllerBase {
public:
    // Set by the template.
    engine::Ref<CarAttributeSlider> maxSteerAngleSlider, maxVelocityAngeForHelpSlider, minSpeedForHelpSlider,
        helpDriftIntensitySlider, maxSpeedForMaxAngularHelpSlider, driftLimitAngleSlider, absSlider, tcsSlider,
        comPositionSlider;

    void SetSliderValues(const DriftModeParameters& parameters);
    DriftModeParameters GetDriftParametersFromSliders() const;
    DriftModeParameters GetCarDriftParameters(const CarController& controller) const;
    void SetCarSteerConfig(const DriftModeParameters& parameters);
    /// 0 at the rear axle, 1 at the front one.
    float GetComPosition() const;
    void MoveComToPosition(float normalisedPosition);

private:
    void SaveSlotClick(SaveSlot slot) override;
    bool IsEmpty(SaveSlot slot) const override { return !CarParametersSaver::LoadDriftModeParameters(slot); }
    void ShowSlot(SaveSlot slot) override {
        SetSliderValues(CarParametersSaver::LoadDriftModeParameters(slot).value());
    }
    void ShowCar() override { SetSliderValues(GetCarDriftParameters(*_car)); }
    void ApplySliders() override { SetCarSteerConfig(GetDriftParametersFromSliders()); }
};

/// Shows a level's tuning panels, if they have been switched on in the hidden menu.
class TuningPanelOpenButtonActivator final : public engine::Component {
public:
    static inline bool isDamageTuningActive = false;
    static inline bool isDriftTuningActive = false;

    // Set by the template.
    engine::Ref<engine::SceneObject> openDamageTuningButton;
    engine::Ref<engine::SceneObject> openDriftTuningButton;

    static void AddGUILineToHiddenMenu(engine::ui::Box& parent);

private:
    void OnStart() override;
};

}  // namespace game
