#include "game/vehicle/camera/camera_controller.h"

#include "engine/audio/audio_source.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/render/quality.h"
#include "engine/ui/control.h"
#include "game/event_scenes/effects/slow_motion.h"
#include "game/game_shell/extensions/math_extentions.h"
#include "game/game_shell/scenes/scene_loader.h"
#include "game/game_shell/settings/settings_manager.h"
#include "game/vehicle/drive/car_controller.h"
#include "game/vehicle/drive/trailer_controller.h"
#include "game/vehicle/player/mobile_ui.h"
#include "game/vehicle/player/user_input.h"
#include "platform/storage/preferences.h"

namespace game {

using namespace engine;
using platform::Preferences;

// Binding and choosing a view

void CameraController::OnCreate() {
    Instance = this;
    UpdateActiveCamera(true);
}

void CameraController::OnEnable() { Listen(SettingsManager::OnChangeQuality, &CameraController::SetClipPlane); }

bool CameraController::Initialize(Ref<VehicleController> vehicle) {
    if (Car()) Car()->OnConnectTrailer.RemoveAll(this);
    if (Vehicle()) Vehicle()->BeforeResetVehicleAction.RemoveAll(this);
    if (Vehicle()) Vehicle()->AfterResetVehicleAction.RemoveAll(this);
    if (!InitializePlayer::Initialize(vehicle)) return false;
    if (Car()) Car()->OnConnectTrailer.Add(this, &CameraController::SoftMoveCamera);
    vehicle->BeforeResetVehicleAction.Add(this, &CameraController::OnResetCar);
    vehicle->AfterResetVehicleAction.Add(this, &CameraController::OnCarPlaced);
    return true;
}

Routine CameraController::TakeOver() {
    SetClipPlane();
    InitializePlayer::OnStart();
    co_await Until([this] { return IsInitialized(); });
    CutToCar();

    co_await Until([this] { return Car() && Car()->CarControl; });
    _userControl = Car()->CarControl.As<UserInput>();
    if (_userControl) _userControl->OnChangeViewAction.Add(this, &CameraController::SetNextCamera);
    if (MobileUI::Instance && MobileUI::Instance->ChangeViewButton) {
        MobileUI::Instance->ChangeViewButton->OnClick.Add(this, &CameraController::SetNextCamera);
    }
    const int stored = Preferences::GetInt(PreferenceKey());
    _activePresetIndex = stored >= 0 && stored < std::ssize(CameraPresets) ? stored : 0;
    UpdateActiveCamera(true);
    JumpToCar();
    OnSetFirstCameraPosition.Raise(ActivePreset().IsFirstPerson);
}

std::string CameraController::PreferenceKey() const { return fmt::format("CameraIndex{}", PlayerIndex); }

void CameraController::SetNextCamera() {
    _activePresetIndex = (_activePresetIndex + 1) % static_cast<int>(CameraPresets.size());
    SoftMoveCamera();
    Preferences::SetInt(PreferenceKey(), _activePresetIndex);
    OnSetFirstCameraPosition.Raise(ActivePreset().IsFirstPerson);
}

void CameraController::SoftMoveCamera() {
    UpdateActiveCamera(false);
    _isChangingView = true;
}

void CameraController::UpdateActiveCamera(bool fastCameraRotation) {
    const bool hasDriversSeat = Vehicle() && Vehicle()->FirstPersonCameraPos;
    const int count = static_cast<int>(CameraPresets.size());
    for (int tried = 0; tried < count && ActivePreset().IsFirstPerson && !hasDriversSeat; ++tried) {
        _activePresetIndex = (_activePresetIndex + 1) % count;
    }
    if (!fastCameraRotation) return;

    const CameraPreset& preset = ActivePreset();
    if (preset.EnableRotation) {
        _targetHorizontalRotation = preset.DefaultRotation.y;
        _targetVerticalRotation = preset.DefaultRotation.x;
        HorizontalRotation->SetLocalRotation(kNoRotation);
        VerticalRotation->SetLocalRotation(kNoRotation);
    }
    _localCameraPos = preset.GetLocalPosition(TargetSize());
    _localCameraRot = preset.GetLocalRotation(TargetSize());
    CameraViewTransform->SetLocalPose(_localCameraPos, _localCameraRot);
}

float CameraController::TargetSize() const {
    if (!Car()) return 0;
    return Car()->Size() + _draggedLength + (Car()->ConnectedTrailer() ? Car()->ConnectedTrailer()->Size() : 0);
}

void CameraController::SetClipPlane() {
    const Scenes scene = SceneLoader::GetCurrentScene();
    const float perLevel = scene == Scenes::Tranp ? 1700 : scene == Scenes::Arena ? 300 : 1100;
    MainCamera->farClip =
        Clamp(perLevel * static_cast<float>(Quality::Level() + 1), 300, scene == Scenes::Tranp ? 2000 : 1500);
}

void CameraController::OnResetCar() {
    JumpToCar();
    if (ActivePreset().EnableRotation) UpdateActiveCamera(true);
}

// A car that is put somewhere else (a respawn, a portal) is only there once the reset is over: the view starts behind
// it there, level, and not where it was.
void CameraController::OnCarPlaced() {
    JumpToCar();
    if (!ActivePreset().EnableRotation) return;
    const Vec3 heading = VectorExtentions::ZeroHeight(Vehicle()->Object().Forward());
    if (LengthSquared(heading) > 1e-6f) Object().SetRotation(LookRotation(heading));
}

void CameraController::SetDraggedLength(float metres) {
    _draggedLength = metres;
    SoftMoveCamera();
}

void CameraController::CutToCar() {
    JumpToCar();
    Object().SetRotation(Vehicle()->Object().Rotation());
}

void CameraController::JumpToCar() {
    _prevTargetPoint = TargetPoint();
    Object().SetPosition(_prevTargetPoint);
}

Vec3 CameraController::TargetPoint() const {
    const VehicleController* vehicle = Vehicle().Get();
    if (!vehicle || !vehicle->RB()) return Object().Position();
    const CameraPreset& preset = ActivePreset();
    const Vec3 point = preset.IsFirstPerson && vehicle->FirstPersonCameraPos
                           ? vehicle->FirstPersonCameraPos->Position()
                           : vehicle->Object().PointToWorld(vehicle->Bounds().Center());
    return preset.EnableVelocityOffset ? point + vehicle->RB()->Velocity() * preset.VelocityMultiplier : point;
}

// Following

void CameraController::OnPhysicsStep() {
    if (!Vehicle()) return;
    const float speed = Vehicle()->CurrentSpeed();
    _carSpeedDelta = Lerp(_carSpeedDelta, speed - std::exchange(_prevCarSpeed, speed), ActivePreset().GForceLerp);
}

void CameraController::OnLateFrame() {
    if (!Vehicle()) return;
    // The camera keeps its own pace in slow motion.
    if (Clock::TimeScale() > 0 && Clock::Delta() > 0) {
        const float dt = std::min(Clock::UnscaledDelta(), Clock::kLongestDelta);
        Turn(dt);
        Follow(dt);
        Zoom(dt);
    }
    PlaceView();
    if (SpeedWindSource) BlowWind();
    Shake();
}

void CameraController::Turn(float dt) {
    const CameraPreset& preset = ActivePreset();
    if (!preset.EnableRotation) {
        AimPivots(preset.DefaultRotation.y, dt);
        Object().SetRotation(Slerp(Object().Rotation(), kNoRotation, Clock::Delta() * preset.SetRotationSpeed));
    } else if (_userControl && _userControl->ManualCameraRotation()) {
        FollowSwipe(dt);
    } else if (_currentDistanceAfterMouseMove > 0) {
        _currentDistanceAfterMouseMove -= dt * Vehicle()->CurrentSpeed();
    } else {
        TurnWithCar(dt);
    }

    _targetHorizontalRotation = DeltaAngle(0, _targetHorizontalRotation);
    const float turn = dt * preset.SetRotationSpeed;
    HorizontalRotation->SetLocalRotation(
        RotateTowards(HorizontalRotation->LocalRotation(), AngleAxis(_targetHorizontalRotation, kUp), turn * 360));
    VerticalRotation->SetLocalRotation(
        Slerp(VerticalRotation->LocalRotation(), AngleAxis(_targetVerticalRotation, kRight), turn));
}

/// Eases the yaw toward `yaw`, and lets the pitch go back to the preset's.
void CameraController::AimPivots(float yaw, float dt) {
    _targetHorizontalRotation = Lerp(_targetHorizontalRotation, yaw, std::max(dt, 0.01f) * 5);
    _targetVerticalRotation = ActivePreset().DefaultRotation.x;
}

void CameraController::FollowSwipe(float dt) {
    const CameraPreset& preset = ActivePreset();
    if (_currentDistanceAfterMouseMove <= 0 && !SlowMotion::IsSlowMoOn()) AimPivots(preset.DefaultRotation.y, dt);
    const Vec2 swipe = _userControl->ViewDelta();
    _targetHorizontalRotation += swipe.x * _cameraXRotationSpeed;
    _targetVerticalRotation = Clamp(_targetVerticalRotation - swipe.y * _cameraYRotationSpeed, preset.MinVerticalAngle,
                                    preset.MaxVerticalAngle);
    _currentDistanceAfterMouseMove = DistanceAfterMouseMove;
}

/// The rig trails the car, so looking at the car is looking along its path. The yaw then turns part of the way back
/// toward the car's nose.
void CameraController::TurnWithCar(float dt) {
    const CameraPreset& preset = ActivePreset();
    const VehicleController& vehicle = *Vehicle();
    const bool moving =
        LengthSquared(VectorExtentions::ZeroHeight(vehicle.RB()->Velocity())) > preset.MinSpeedForRotation;
    const Quat current = Object().Rotation();
    float turn = dt * preset.SetRotationSpeed;
    Quat wanted = LookRotation(vehicle.Object().Forward());
    if (preset.IsFirstPerson && vehicle.FirstPersonCameraPos) {
        wanted = vehicle.FirstPersonCameraPos->Rotation();
    } else if (moving) {
        wanted = LookRotation(TargetPoint() - Object().Position());
        turn *= rotationSpeedCurve.Evaluate(Angle(current, wanted));
    }
    Object().SetRotation(Slerp(current, wanted, turn));

    const float slide = vehicle.VelocityAngle();
    const bool showsSlide = moving && vehicle.VehicleIsGrounded() && (!Car() || Car()->CurrentGear() >= 0);
    const float slideYaw = -slide * preset.AdditionalRotationMultiplier * Clamp01((180 - std::abs(slide)) / 90);
    AimPivots(showsSlide ? slideYaw : preset.DefaultRotation.y, dt);
}

void CameraController::Follow(float dt) {
    const CameraPreset& preset = ActivePreset();
    const float wantedSpeed =
        _currentDistanceAfterMouseMove > 0 ? preset.RotatedManuallySetPositionSpeed : preset.SetPositionSpeed;
    _setCameraSpeed = Lerp(_setCameraSpeed, wantedSpeed, dt * 5);
    const Vec3 target = TargetPoint();
    const Vec3 previous = std::exchange(_prevTargetPoint, target);
    Object().SetPosition(preset.EnableVelocityOffset ? VectorExtentions::SuperSmoothLerp(Object().Position(), previous,
                                                                                         target, dt, _setCameraSpeed)
                                                     : target);
}

void CameraController::Zoom(float dt) {
    const CameraPreset& preset = ActivePreset();
    const float boost = Car() && Car()->InBoost() ? Car()->CurrentAcceleration() : 0;
    const float wanted = Lerp(preset.StandardFOV, preset.BoostFOV, boost);
    MainCamera->fieldOfView = Lerp(MainCamera->fieldOfView, wanted, dt * preset.ChangeFovSpeed);
}

/// Moves the view on toward a newly chosen preset, leans it, and stands it where it shows the car.
void CameraController::PlaceView() {
    const CameraPreset& preset = ActivePreset();
    if (_isChangingView) {
        const float step = Clock::Delta() * ChangeCameraSpeed;
        const Vec3 goal = preset.GetLocalPosition(TargetSize());
        _localCameraPos = Lerp(_localCameraPos, goal, step);
        _localCameraRot = Lerp(_localCameraRot, preset.GetLocalRotation(TargetSize()), step);
        _isChangingView = Distance(_localCameraPos, goal) > 1e-5f;
    }

    const Vec3 offset = Leaning(_localCameraPos);
    const Vec3 wanted = VerticalRotation->PointToWorld(offset);
    if (preset.IsFirstPerson && (!_isChangingView || ClearanceFromCar(wanted) < DistanceToObstacle)) {
        if (_isChangingView) SitInDriversSeat();
        return CameraViewTransform->SetLocalPose(Leaning(_localCameraPos), _localCameraRot);
    }

    const bool moves = Clock::TimeScale() > 0 && Clock::Delta() > 0;
    const float dt = moves ? std::min(Clock::UnscaledDelta(), Clock::kLongestDelta) : 0.f;
    const CameraPreset::Pose seen = KeepInSight(wanted, VerticalRotation->Rotation() * _localCameraRot, dt);
    if (Distance(seen.position, wanted) < 1e-5f) return CameraViewTransform->SetLocalPose(offset, _localCameraRot);
    CameraViewTransform->SetPosition(seen.position);
    CameraViewTransform->SetRotation(seen.rotation);
}

/// The view falls back as the car gathers speed, and closes in as it brakes.
Vec3 CameraController::Leaning(Vec3 offset) const {
    const CameraPreset& preset = ActivePreset();
    if (!preset.EnableGForceOffset) return offset;
    const float multiplier = _carSpeedDelta > 0 ? preset.AccelerationGForceMultiplier : preset.BrakeGForceMultiplier;
    return offset - Vec3{0, 0, _carSpeedDelta * multiplier};
}

/// The move into the driver's view ends where it reaches the car, rather than pass through it to the seat.
void CameraController::SitInDriversSeat() {
    _localCameraPos = {};
    _localCameraRot = kNoRotation;
    _isChangingView = false;
    _overTheRoof = 0;
}

/// How far a point stands outside the bounds of the car; 0 inside them.
float CameraController::ClearanceFromCar(Vec3 point) const {
    const VehicleController& vehicle = *Vehicle();
    const Vec3 local = vehicle.Object().PointToLocal(point);
    return Distance(local, vehicle.Bounds().ClosestPoint(local));
}

/// How far a line from the middle of the car runs before it stands the gap clear of the car's bounds.
float CameraController::ReachOfCar(Vec3 direction) const {
    const VehicleController& vehicle = *Vehicle();
    const Vec3 along = glm::abs(vehicle.Object().DirectionToLocal(direction));
    const Vec3 reach = vehicle.Bounds().HalfSize() + Vec3{DistanceToObstacle};
    float distance = std::numeric_limits<float>::infinity();
    for (int axis = 0; axis < 3; ++axis) {
        if (along[axis] > 1e-6f) distance = std::min(distance, reach[axis] / along[axis]);
    }
    return distance;
}

/// Where the view stands, in every view and at every moment, is one rule.
///
/// It goes out from the middle of the car toward where the preset wants it, as far as a ball as wide as the gap to
/// keep can go: nothing then comes between the view and the car, and the near plane stays out of whatever the line
/// of sight only grazes. Loose or fast, light or heavy, a wall, a prop, a wreck and a train are alike to it. Where
/// that room runs out within the last metres beyond the car's own bounds, the view rises over the back of the roof,
/// under whatever hangs over the car, and looks down on it: wholly where no room is left outside the car, and over
/// those last metres in part, easing up and down as the room changes. A view that would be inside the car, on its
/// way out of the driver's seat, is so too; the way into the seat ends where it reaches the car. So no view passes
/// through the car. The view cuts only into and out of the seat, and where something comes all at once between it
/// and the car: it never stands behind that.
CameraPreset::Pose CameraController::KeepInSight(Vec3 wanted, Quat rotation, float dt) {
    const Vec3 middle = CarMiddle();
    const Vec3 path = wanted - middle;
    const float length = Length(path);
    const Vec3 direction = length > 1e-4f ? path / length : kUp;
    const auto hit =
        length > 1e-4f ? Physics::CastSphere(middle, DistanceToObstacle, direction, length, Scenery()) : std::nullopt;
    const float room = hit ? hit->distance : length;
    const float outOfTheCar = ReachOfCar(direction);

    const float rise = Clamp01((outOfTheCar + kRoomToRise - room) / kRoomToRise);
    _overTheRoof = std::max(rise, MoveTowards(_overTheRoof, rise, dt * kComeDownRate));
    const Vec3 alongTheLine = middle + direction * std::max(room, outOfTheCar);
    if (_overTheRoof <= 0) return {hit ? alongTheLine : wanted, rotation};

    const Vec3 overTheRoof = OverTheRoof();
    float share = SmoothStep(0, 1, _overTheRoof);
    // On the way between the two, a corner of whatever stands there may come between.
    if (share < 1 && !InSight(middle, Lerp(alongTheLine, overTheRoof, share))) share = 1;
    Vec3 view = Lerp(alongTheLine, overTheRoof, share);
    // A car pushed into something has no room round it at all: the view then stays at least out of the car, where
    // the line leaves it.
    for (const Vec3& outOfIt : {overTheRoof, middle + direction * outOfTheCar}) {
        if (ClearanceFromCar(view) < DistanceToObstacle - kSlack) view = outOfIt;
    }
    return {view, Slerp(rotation, LookOverTheRoof(view), share)};
}

/// Above the back of the roof, as far up as the gap allows under whatever hangs over the car, and back to just clear of
/// the car's own end, so that nothing behind the car comes between. The back is the rig's, not the car's: the view
/// rises on the side of the car that it looks from.
Vec3 CameraController::OverTheRoof() const {
    const VehicleController& vehicle = *Vehicle();
    const Vec3 middle = CarMiddle();
    const Bounds box = vehicle.Bounds().Transformed(vehicle.Object().WorldMatrix());
    const CastFilter scenery = Scenery();

    const float rise = box.max.y + kHeightOverTheRoof - middle.y;
    const auto ceiling = Physics::CastSphere(middle, DistanceToObstacle, kUp, rise, scenery);
    const Vec3 raised = middle + kUp * (ceiling ? std::max(ceiling->distance - kSlack, 0.f) : rise);

    Vec3 back = -VectorExtentions::ZeroHeight(HorizontalRotation->Forward());
    if (LengthSquared(back) < 1e-6f) back = -VectorExtentions::ZeroHeight(vehicle.Object().Forward());
    if (LengthSquared(back) < 1e-6f) return raised;
    back = Normalized(back);
    const Vec3 backInCar = glm::abs(vehicle.Object().DirectionToLocal(back));
    const float toTheEnd = Dot(backInCar, vehicle.Bounds().HalfSize()) + DistanceToObstacle;
    const auto wall = Physics::CastSphere(raised, DistanceToObstacle, back, toTheEnd, scenery);
    const Vec3 behind = raised + back * (wall ? wall->distance : toTheEnd);
    // Straight above the middle when a slope that leans over the car comes between, if there is room up there; under
    // a press there is none, and the view stays behind the car.
    return !InSight(middle, behind) && ClearanceFromCar(raised) >= DistanceToObstacle ? raised : behind;
}

/// Whether nothing comes between the middle of the car and a view kept clear of the scenery. The ball stops short of
/// the view by a little, so as not to find the wall that the view has just been kept clear of.
bool CameraController::InSight(Vec3 middle, Vec3 view) const {
    const Vec3 sight = view - middle;
    const float length = Length(sight);
    return length < kSlack ||
           !Physics::CastSphere(middle, DistanceToObstacle, sight / length, length - kSlack, Scenery()).has_value();
}

/// At the car and a little of the ground beyond it, from the side that the view rose on; straight down on it, nose
/// up, from above its middle.
Quat CameraController::LookOverTheRoof(Vec3 view) const {
    const Vec3 middle = CarMiddle();
    const Vec3 across = VectorExtentions::ZeroHeight(middle - view);
    const float off = Length(across);
    const Vec3 ahead = off > 0.1f ? across / off : VectorExtentions::ZeroHeight(Vehicle()->Object().Forward());
    const Vec3 aim = middle + ahead * std::min(off, Vehicle()->Bounds().HalfSize().z);
    return LookRotation(aim - view, ahead + kUp);
}

/// What may hide the car: never the car itself, which a wreck's layer would not tell apart from the scenery.
CastFilter CameraController::Scenery() const { return {.layers = ObstacleMask, .ignoredBody = Vehicle()->RB()}; }

Vec3 CameraController::CarMiddle() const {
    const VehicleController& vehicle = *Vehicle();
    return vehicle.Object().PointToWorld(vehicle.Bounds().Center());
}

void CameraController::BlowWind() {
    const float strength = InverseLerp(WindSoundStartSpeed, WindSoundMaxSpeed, Vehicle()->CurrentSpeed());
    if (strength > 0 && !SpeedWindSource->IsPlaying()) SpeedWindSource->Play();
    SpeedWindSource->volume = strength;
    SpeedWindSource->pitch = Lerp(WindSoundStartPitch, WindSoundMaxPitch, strength);
}

void CameraController::Shake() {
    const CameraPreset& preset = ActivePreset();
    if (!preset.EnableShake) return CameraShakeTransform->SetLocalPosition({});

    const Vec3 position = CameraShakeTransform->LocalPosition();
    float strength = InverseLerp(preset.MinSpeedForStartShake, preset.MaxSpeedForMaxShake, Vehicle()->CurrentSpeed());
    if (strength == 0) {
        _targetShakeCameraPos = {};
        strength = 1;
    } else if (position == _targetShakeCameraPos) {
        const Vec2 reach = preset.ShakeCameraRadius * strength;
        _targetShakeCameraPos = {_shakeDice.Range(-reach.x, reach.x), _shakeDice.Range(-reach.y, reach.y), 0};
    }
    CameraShakeTransform->SetLocalPosition(
        MoveTowards(position, _targetShakeCameraPos, strength * preset.ShakeSpeed * Clock::Delta()));
}

}  // namespace game
