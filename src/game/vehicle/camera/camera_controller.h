#pragma once

#include <vector>

#include "engine/core/curve.h"
#include "engine/core/event.h"
#include "engine/core/random.h"
#include "game/vehicle/camera/camera_preset.h"
#include "game/vehicle/player/player_controller.h"

namespace engine {
class AudioSource;
class Camera;
struct CastFilter;
}  // namespace engine

namespace game {

class UserInput;

/// The player's camera: a chain of objects, each the child of the one before. This one's own follows the car and its
/// heading; then come the yaw pivot, the pitch pivot, the view's offset, the shake, and the camera.
class CameraController : public InitializePlayer {
public:
    // Set by the template.
    std::vector<CameraPreset> CameraPresets;  ///< The first must be an orbit.
    engine::Ref<engine::SceneObject> HorizontalRotation, VerticalRotation, CameraViewTransform, CameraShakeTransform;
    engine::Ref<engine::Camera> MainCamera;
    float ChangeCameraSpeed = 5;       ///< 1/s, of the move between two views.
    float DistanceAfterMouseMove = 5;  ///< Metres that the car drives before a swiped view swings back.
    engine::LayerMask ObstacleMask;
    float DistanceToObstacle = 0.1f;  ///< Metres kept clear round the view.
    engine::Ref<engine::AudioSource> SpeedWindSource;
    float WindSoundStartSpeed = 20;
    float WindSoundMaxSpeed = 100;
    float WindSoundStartPitch = 0.6f;
    float WindSoundMaxPitch = 1.5f;
    /// Scales the turn toward the car's motion, by the degrees left to turn.
    engine::Curve rotationSpeedCurve = engine::Curve::EaseInOut(0, 0.1f, 180, 1);
    float _cameraXRotationSpeed = 0.33f;  ///< Degrees for each pixel of a swipe.
    float _cameraYRotationSpeed = 0.33f;
    int PlayerIndex = 0;

    static inline engine::Ref<CameraController> Instance;
    /// After each choice of a view, with whether it is the driver's.
    static inline engine::Event<bool> OnSetFirstCameraPosition;

    bool Initialize(engine::Ref<VehicleController> vehicle) override;
    int PersetIndex() const { return _activePresetIndex; }
    CameraPreset& ActivePreset() { return CameraPresets.at(_activePresetIndex); }
    const CameraPreset& ActivePreset() const { return CameraPresets.at(_activePresetIndex); }
    engine::Vec3 TargetPoint() const;

    void SetNextCamera();
    void SoftMoveCamera();
    void UpdateActiveCamera(bool fastCameraRotation);
    void SetClipPlane();
    void OnResetCar();
    void OnCarPlaced();
    /// Stands behind the car at once, wherever that has been put.
    void CutToCar();
    /// Backs off to show so many metres of something that the car drags.
    void SetDraggedLength(float metres);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override { StartRoutine(TakeOver()); }
    void OnPhysicsStep() override;
    void OnLateFrame() override;

    engine::Routine TakeOver();
    void JumpToCar();
    std::string PreferenceKey() const;
    float TargetSize() const;

    void Turn(float dt);
    void FollowSwipe(float dt);
    void TurnWithCar(float dt);
    void AimPivots(float yaw, float dt);
    void Follow(float dt);
    void Zoom(float dt);
    void PlaceView();
    engine::Vec3 Leaning(engine::Vec3 offset) const;
    void SitInDriversSeat();
    CameraPreset::Pose KeepInSight(engine::Vec3 wanted, engine::Quat rotation, float dt);
    engine::Vec3 OverTheRoof() const;
    engine::Quat LookOverTheRoof(engine::Vec3 view) const;
    bool InSight(engine::Vec3 middle, engine::Vec3 view) const;
    engine::Vec3 CarMiddle() const;
    engine::CastFilter Scenery() const;
    float ClearanceFromCar(engine::Vec3 point) const;
    float ReachOfCar(engine::Vec3 direction) const;
    void BlowWind();
    void Shake();

    engine::Ref<UserInput> _userControl;
    int _activePresetIndex = 0;
    bool _isChangingView = false;
    static constexpr float kHeightOverTheRoof = 1.5f;  ///< Metres, of the view when there is no room behind the car.
    static constexpr float kRoomToRise = 1.5f;         ///< Metres of room beyond the car, over which the view rises.
    static constexpr float kComeDownRate = 3;          ///< 1/s, of the ease down from over the roof.
    /// Metres, between the view and what it was kept clear of, so that a sweep back along the way does not find it.
    static constexpr float kSlack = 0.05f;

    engine::Vec3 _localCameraPos;  ///< Of the view, when nothing is in the way.
    engine::Quat _localCameraRot;
    float _overTheRoof = 0;  ///< How far the view has risen over the roof, 0 to 1.
    engine::Vec3 _prevTargetPoint;
    engine::Vec3 _targetShakeCameraPos;
    float _targetHorizontalRotation = 0;
    float _targetVerticalRotation = 0;
    float _currentDistanceAfterMouseMove = 0;  ///< Metres left.
    float _draggedLength = 0;
    float _setCameraSpeed = 0;
    float _carSpeedDelta = 0;
    float _prevCarSpeed = 0;
    engine::RandomStream _shakeDice;
};

}  // namespace game
