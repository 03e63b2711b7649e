/*
 * Assembles what the player drives with: an input reader, a camera rig with three views and the
 * dashboard, all handed to one PlayerController. It also binds the named controls to keyboard and
 * gamepad. BuildPlayerRig works on the scene object it is given, while BindDrivingKeys touches
 * only the shared Input bindings.
 */
#include "content/cars/player_rig.h"

#include "content/screens/dashboard.h"
#include "content/sounds/car_sounds.h"
#include "engine/audio/audio_source.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "game/vehicle/camera/camera_controller.h"
#include "game/vehicle/hud/car_state_ui.h"
#include "game/vehicle/player/user_input.h"
#include "game/vehicle/vehicle_layers.h"

namespace content {
namespace {

using namespace engine;
using namespace game;

/// Behind the car by `back` and above it by `up`, for a car four metres long; further off for a longer one.
CameraPreset Chase(std::string name, float back, float up, float pitch) {
    // The Min values belong to a vehicle of size 4 and the Max values to one of size 16. For Near
    // that means 2.9 up, 6.6 back and 15 degrees of pitch at one end, and 7.5, 17.6 and 20 at the
    // other.
    return {
        .PresetName = std::move(name),
        .MinCameraLocalPosition = {{0, up, -back}, Euler(pitch, 0, 0)},
        .MaxCameraLocalPosition = {{0, up + 4.6f, -back - 11}, Euler(pitch + 5, 0, 0)},
        .MinTargetVehicleSize = 4,
        .MaxTargetVehicleSize = 16,
        .EnableGForceOffset = true,
        .AccelerationGForceMultiplier = 4,
        .BrakeGForceMultiplier = 2,
        .GForceLerp = 0.03f,
        .SetPositionSpeed = 26,
        .EnableRotation = true,
        .MinSpeedForRotation = 9,
        .AdditionalRotationMultiplier = 0.45f,
        .StandardFOV = 56,
        .BoostFOV = 68,
        .ShakeCameraRadius = {0.025f, 0.025f},
        .ShakeSpeed = 0.5f,
        .MinSpeedForStartShake = 25,
    };
}

// The rotation multiplier is negative here and positive in the chase views, so the added turn has
// the opposite sign. Shake and velocity offset are switched off for this view.
CameraPreset DriversView() {
    return {.PresetName = "Driver",
            .IsFirstPerson = true,
            .DefaultRotation = {4, 0, 0},
            .EnableVelocityOffset = false,
            .EnableRotation = true,
            .SetRotationSpeed = 18,
            .AdditionalRotationMultiplier = -0.2f,
            .StandardFOV = 62,
            .BoostFOV = 70,
            .EnableShake = false};
}

CameraController& AddCameraRig(SceneObject& root) {
    auto& rig = root.AddChild("CameraRig").Add<CameraController>();
    rig.CameraPresets = {Chase("Near", 6.6f, 2.9f, 15), Chase("Far", 10, 5.2f, 19), DriversView()};
    rig.rotationSpeedCurve = Curve::EaseInOut(0, 1, 180, 0.45f);
    // Leaving out vehicles and debris keeps the player's own car, or a wheel torn from it, from
    // counting as an obstacle in front of the camera.
    rig.ObstacleMask = LayerMask::AllBut({kVehicleLayer, kDebrisLayer});
    rig.DistanceToObstacle = 0.3f;  // Wider than the near plane, at every screen shape.

    // Yaw, pitch, view offset and shake each get a transform of their own, nested in that order,
    // so one can change without overwriting another. Pitch hangs below yaw and therefore tilts
    // about the axis already turned.
    rig.HorizontalRotation = rig.Object().AddChild("Yaw");
    rig.VerticalRotation = rig.HorizontalRotation->AddChild("Pitch");
    rig.CameraViewTransform = rig.VerticalRotation->AddChild("View");
    rig.CameraShakeTransform = rig.CameraViewTransform->AddChild("Shake");
    SceneObject& eye = rig.CameraShakeTransform->AddChild("Camera");
    rig.MainCamera = eye.Add<Camera>();
    // Keep this well under DistanceToObstacle: a farther near plane has wider corners, which could
    // then cut into a wall.
    rig.MainCamera->nearClip = 0.15f;
    eye.Add<PostProcess>();

    // The wind plays from the camera's own object and so moves with the view.
    rig.SpeedWindSource = eye.Add<AudioSource>();
    rig.SpeedWindSource->clip = CarSounds::Get().windLoop;
    rig.SpeedWindSource->loop = true;
    rig.WindSoundStartSpeed = 35;
    return rig;
}

}  // namespace

void BuildPlayerRig(SceneObject& root) {
    auto& player = root.Add<PlayerController>();
    // Braces evaluate left to right, so the children are created, and listed, in the order input,
    // cameras, dashboard.
    player.InitializeObjects = {root.AddChild("Input").Add<UserInput>(), AddCameraRig(root), AddDashboard(root)};
}

void BindDrivingKeys() {
    using enum Key;
    // The negative keys come first, then the positive ones, then the pad's positive and negative
    // controls: S pulls the axis down and the right trigger pushes it up.
    Input::BindAxis("Vertical", {{Down, S}, {Up, W}, PadAxis::RightTrigger, PadAxis::LeftTrigger});
    Input::BindAxis("Horizontal", {{Left, A}, {Right, D}, PadAxis::LeftX});
    // Pitch has no keys, only the left stick.
    Input::BindAxis("Pitch", {.padPositive = PadAxis::LeftY});
    // No key or pad control below is used twice, so check the whole list before adding one.
    Input::BindButton("HandBrake", {Space, PadA});
    Input::BindButton("Boost", {LeftShift, PadX});
    Input::BindButton("NextGear", {X, PadRightShoulder});
    Input::BindButton("PrevGear", {Z, PadLeftShoulder});
    Input::BindButton("ChangeView", {Key::C, PadY});
    Input::BindButton("ResetCar", {R, PadBack});
    Input::BindButton("ConnectTrailer", {T, PadB});
    Input::BindButton("Launch", {F, PadRightStick});  // A catapult, while its button shows.
    Input::BindButton("SwitchLights", {L, PadUp});
    Input::BindButton("LeftTurn", {Q, PadLeft});
    Input::BindButton("RightTurn", {E, PadRight});
    Input::BindButton("AlarmTurn", {H, PadDown});
}

}  // namespace content
