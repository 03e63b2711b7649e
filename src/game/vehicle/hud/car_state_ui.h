#pragma once

#include <vector>

#include "engine/core/color.h"
#include "game/vehicle/player/player_controller.h"

namespace engine::ui {
class Image;
class Label;
}  // namespace engine::ui

namespace game {

class DamageableObject;

/// The dashboard: speed, gear, revs, turbo, and a top view of the wheels and engine in the colours of their health.
class CarStateUI : public InitializePlayer {
public:
    enum class RpmState { Low, Medium, High };

    // Set by the template. Angles are in degrees about the forward axis.
    float UpdateSpeedTime = 0;  ///< Seconds between two readings of the speed.
    engine::Ref<engine::ui::Label> CurrentSpeedText;
    engine::Ref<engine::ui::Label> CurrentGearText;
    engine::Ref<engine::ui::Label> MeasurementUnits;
    engine::Ref<engine::ui::Image> GearCircleImage;
    engine::Ref<engine::ui::Image> ArrowImage;
    engine::Ref<engine::SceneObject> ArrowRotateTransform;
    float ZeroRpmArrowAngle = 0;
    float MaxRpmArrowAnle = 0;
    engine::Ref<engine::ui::Image> FillTachometrImage;  ///< May be left out.
    float ZeroRpmFill = 0;
    float MaxRpmFill = 0;
    engine::Color LowRpmColor, MediumRpmColor, HighRpmColor;
    float ChangeColorSpeed = 10;
    engine::Ref<engine::SceneObject> TurboStateGO;
    engine::Ref<engine::SceneObject> TurboArrowTransform;
    float ZeroTurboAngle = 0;
    float MaxTurboAngle = -90;
    engine::Color FullHPPartColor, HightHPPartColor, LowHPPartColor, DeadPartColor;
    float MaxLocalDistanceBetweenWheels = 20;  ///< From the middle of the top view to its furthest wheel.
    engine::Template WheelImageRef;            ///< One is made for each wheel, beside `EngineImage`.
    engine::Ref<engine::ui::Image> EngineImage;

    bool Initialize(engine::Ref<VehicleController> vehicle) override;
    void OnChangeHealthPart(const DamageableObject& part, engine::ui::Image& image) const;

private:
    struct PartIcon {
        engine::Ref<DamageableObject> part;
        engine::Ref<engine::ui::Image> image;
    };

    void OnCreate() override;
    void OnFrame() override;
    void AddWheelIcons();
    void Watch(DamageableObject& part, engine::ui::Image& image);
    void TintParts();
    void ShowSpeed();
    void ShowGear();
    void ShowRevs();
    engine::Routine BlendRevColor(engine::Color target);

    std::vector<PartIcon> _icons;
    std::optional<int> _shownGear;
    float _updateSpeedTimer = 0;
    RpmState _currentRpmState = RpmState::Low;
    engine::RoutineHandle _blend;
};

/// Shows what is left in the player's boost tank.
class Nitro : public engine::Component {
public:
    // Set by the template.
    engine::Ref<engine::ui::Image> fill;
    engine::Ref<CarController> Car;  ///< Left empty, the player's.

private:
    void OnFrame() override;
};

}  // namespace game
