#pragma once

#include <memory>
#include <vector>

#include "engine/ui/image.h"
#include "game/garage/upgrades/upgrade_controls.h"
#include "game/vehicle/data/car_settings.h"

namespace game {

/// A car against which the others are measured.
struct CarSettingsSO {
    CarSettings referenceSettings;
};

/// The bar of one characteristic.
class CarSettingsUI final : public engine::Component {
public:
    // Set by the template.
    CarCharacteristicType _carCharacteristic = CarCharacteristicType::None;
    engine::Ref<engine::ui::Image> _sliderImage;
    engine::Ref<engine::ui::Image> _sliderNextValueImage;  ///< Behind it: the next level. Optional.

    void SetValue(float value, bool nextValue);
};

/// Keeps a set of bars filled, also while they are hidden.
class CarSetiingsUIHolder final : public engine::Component {
public:
    // Set by the template.
    std::vector<engine::Ref<CarSettingsUI>> _carSettingsUIs;

private:
    void OnEnable() override;
};

/// Rates the car in the garage for the bars, and swings the camera to the part that is being upgraded.
class CarSettingsUIController final : public engine::Component {
public:
    struct CameraTransformContainer {
        CarCharacteristicType _characteristic = CarCharacteristicType::None;
        engine::Vec3 _position;  ///< For the engine, the car's bonnet gives it instead.
        engine::Vec3 _rotation;  ///< Degrees, on top of the tilt that suits the car.
    };

    /// With a bar's fill, and whether that is the next level's.
    static inline engine::Event<CarCharacteristicType, float, bool> OnSetSettings;

    // Set by the template.
    bool _apllyCarSettings = true;
    std::shared_ptr<const CarSettingsSO> referenceSettingsSO;  ///< Its torque is a full engine bar.
    engine::Ref<CarSelection> carSelection;
    std::vector<engine::Ref<CarSettingsUI>> _carSettingsUI;
    std::vector<engine::Ref<CarPumpButton>> _carPumpButtons;
    std::vector<CameraTransformContainer> _cameraTransformContainers;
    engine::Ref<engine::SceneObject> _cameraRoot;

    void UpdatePumpUpPanel();
    /// 0 to 1 for most cars.
    float Rating(CarCharacteristicType type, const CarSettings& settings) const;

private:
    void OnEnable() override;
    void CarSelection_OnCarSelected();
    void CarPumpUp_OnCarPumpUp(const CarSO& car, CarCharacteristicType type, int levelBefore);
    void PumpUpCategoryButton_OnClick(CarCharacteristicType type);
    void SetNextValue(CarCharacteristicType type);
    void MoveCamera(CarCharacteristicType type, engine::Ref<CarDetailHolder> bonnet);
};

}  // namespace game
