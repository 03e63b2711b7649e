#pragma once

#include "engine/core/event.h"
#include "game/vehicle/drive/car_control.h"
#include "game/vehicle/player/player_controller.h"

namespace game {

class CarLighting;
enum class TurnsStates;

/// The player as a driver: keys, gamepad and touch buttons, and the swipe that turns the camera.
class UserInput : public InitializePlayer, public HeldControl {
public:
    // Set by the template.
    float HorizontalChangeSpeed = 10;  ///< Full locks a second.
    float CameraRotateSensitivity = 1;

    static inline std::vector<engine::Ref<UserInput>> Inputs;
    engine::Event<> OnChangeViewAction;
    engine::Event<> OnDestroyAction;

    /// Takes the wheel, unless the car's own driver follows a path.
    bool Initialize(engine::Ref<VehicleController> vehicle) override;

    /// Whether a finger is turning the camera, and by how many pixels it last moved.
    bool ManualCameraRotation() const { return _fingerIDRotateCamera.has_value(); }
    engine::Vec2 ViewDelta() const { return _viewDelta; }
    static bool IsPointerOverUIObject(engine::Vec2 position);

    void OnLeftTurn();
    void OnRightTurn();
    void OnAlarm();
    void OnPushReset();

private:
    void OnCreate() override { Inputs.emplace_back(this); }
    void OnStart() override;
    void OnDestroy() override;
    void OnFrame() override;
    void FollowSwipe();
    void BeginSwipe();
    void ReadPedals();
    void ReadCarButtons();
    void ReadLampButtons();

    engine::Ref<CarLighting> _lighting;
    float _targetHorizontal = 0;
    std::optional<int> _fingerIDRotateCamera;
    engine::Vec2 _prevMousePos;
    engine::Vec2 _viewDelta;
};

}  // namespace game
