/*
 * Checks what surrounds the player's car: input, camera, dashboard, lamps, skid marks and engine
 * sound. Input goes in through a simulated feed, frames are run, and the results are read from the
 * car, the screen, the lamps or the recorded audio. The fixture creates the screen controls, then
 * the car, then the rig that ties the player to that car. Some sound tests hand the rig a second
 * car, because the first one exists before the camera does.
 */
#include "content/screens/dashboard.h"
#include "content/screens/kit/kit.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/quality.h"
#include "engine/render/trail.h"
#include "engine/scene/frame_loop.h"
#include "engine/ui/animator.h"
#include "engine/ui/event_system.h"
#include "game/game_shell/ui/custom_button.h"
#include "game/vehicle/camera/camera_controller.h"
#include "game/vehicle/effects/car_lighting.h"
#include "game/vehicle/effects/car_sfx.h"
#include "game/vehicle/hud/car_state_ui.h"
#include "game/vehicle/hud/driving_widgets.h"
#include "game/vehicle/player/mobile_ui.h"
#include "game/vehicle/wheels/wheel.h"
#include "platform/storage/preferences.h"
#include "tests/support/listening.h"
#include "tests/support/proving_ground.h"

namespace {

using namespace engine;
using namespace game;
using namespace test;

// Members are initialised in the order they are declared, so the rig, which needs the car, has to
// stay last. The constructor's body runs after all three, so the event system is ensured once they
// exist.
class PlayerRig : public ProvingGround {
protected:
    PlayerRig() { ui::EventSystem::EnsureExists(); }

    // Down and up are both fed before a frame runs, so this is a tap, not a held key. The three
    // frames give the game time to react.
    static void Press(Key key) {
        InputFeed::SetKey(key, true);
        InputFeed::SetKey(key, false);
        RunFrames(3);
    }

    // Touches the middle of the button and does not lift the finger. The touch lasts until it is
    // released elsewhere, and different finger numbers let two buttons be held at once.
    static void Hold(int finger, const Component& button) {
        InputFeed::BeginTouch(finger,
                              button.Object().PointToWorld({button.Object().Get<ui::Box>()->LocalRect().Center(), 0}));
    }

    // The camera's position in the car's own axes: a negative z is behind the car, and an x near 0
    // is straight in line with it.
    Vec3 EyeInCar() const { return car.Object().PointToLocal(Camera::Main()->Object().Position()); }

    MobileUI& screen = []() -> MobileUI& {
        const Construction untilSetUp;
        return content::AddDrivingControls(content::AddScreen(World::ActiveScene(), "Hud").Object());
    }();
    CarController& car = AddCar();
    Ref<SceneObject> rig = AddRig(car);
};

TEST_F(PlayerRig, KeyboardGamepadAndPedalsAllDriveAndSteer) {
    // The same command, forward and right, given by keyboard, by touch and by gamepad.
    const std::function<void()> forwardAndRight[] = {
        [] { InputFeed::SetKey(Key::Up, true), InputFeed::SetKey(Key::Right, true); },
        [&] { Hold(1, *screen.AccelerometrButton), Hold(2, *screen.RightButton); },
        [] { InputFeed::SetPad(PadAxis::RightTrigger, 1), InputFeed::SetPad(PadAxis::LeftX, 1); },
    };
    for (const auto& press : forwardAndRight) {
        InputFeed::ReleaseAll();
        car.Place({}, 0, 0);
        RunSeconds(0.5);
        // Shows that the previous device has really let go. Input left over from it would
        // otherwise make the next device pass without working.
        EXPECT_LT(car.CurrentSpeed(), 0.1f);
        press();
        RunSeconds(1.5);
        EXPECT_GT(car.Object().Position().z, 2);
        EXPECT_GT(car.Object().Forward().x, 0.3f);
    }
}

TEST_F(PlayerRig, TheResetButtonRestsForFiveSeconds) {
    int resets = 0;
    car.AfterResetVehicleAction.Add([&] { ++resets; });
    // One press a second: the first resets the car, the next four fall within the rest, the sixth
    // resets it again, and the last two are ignored. That makes 2.
    for (int second = 0; second < 8; ++second, RunSeconds(1)) Press(Key::R);
    EXPECT_EQ(resets, 2);
}

TEST_F(PlayerRig, TheCameraFollowsWithoutJitterAndStaysOnThisSideOfAWall) {
    InputFeed::SetKey(Key::Up, true);
    RunSeconds(4);
    const auto onScreen = [&] { return Vec2{Camera::Main()->WorldToScreen(car.Object().Position())}; };
    Vec2 place = onScreen(), step;
    for (int frame = 0; frame < 240; ++frame) {
        if (frame == 60) InputFeed::SetKey(Key::Left, true);
        RunFrames();
        // The inner exchange yields how far the car moved on screen in this frame, and the outer
        // one compares that with the frame before. Steady movement therefore passes and a jerk
        // does not: steps of 3 and then 4 pixels differ by 1, while 3 and then 5 fail.
        const Vec2 newStep = onScreen() - std::exchange(place, onScreen());
        ASSERT_LT(Distance(newStep, std::exchange(step, newStep)), 1.5f) << "pixels, in frame " << frame;
    }
    EXPECT_LT(EyeInCar().z, -5);

    // Backed up to the wall, then scraping along it: the near plane must stay out of it, not only the eye.
    InputFeed::ReleaseAll();
    const float clearance = CameraController::Instance->DistanceToObstacle - 0.02f;
    // Turned round with its back 3 from the wall. The camera normally stands more than 5 behind
    // the car, so it would end up inside the wall if it did not give way.
    car.Place({0, 0, kWallZ - 3}, 180, 0);
    for (int frame = 0; frame < 180; ++frame) {
        RunFrames();
        ASSERT_LT(Camera::Main()->Object().Position().z, kWallZ - clearance) << "in frame " << frame;
    }
    // Almost parallel to the wall and 1.3 from it; steering left from frame 60 then presses the
    // car against it.
    car.Place({-60, 0, kWallZ - 1.3f}, 88, 15);
    InputFeed::SetKey(Key::Up, true);
    for (int frame = 0; frame < 240; ++frame) {
        if (frame == 60) InputFeed::SetKey(Key::Left, true);
        RunFrames();
        ASSERT_LT(Camera::Main()->Object().Position().z, kWallZ - clearance) << "in frame " << frame;
    }
}

TEST_F(PlayerRig, AfterARespawnTheViewStandsBehindTheCarAtOnce) {
    InputFeed::SetKey(Key::Up, true);
    RunSeconds(3);
    InputFeed::ReleaseAll();
    for (const float yaw : {180.f, 90.f, -90.f}) {
        car.Place({yaw, 0, 0}, yaw, 0);
        // Only one frame is run, so a camera that glides to its new place would still be far off.
        RunFrames();
        EXPECT_LT(EyeInCar().z, -4) << "facing " << yaw;
        EXPECT_NEAR(EyeInCar().x, 0, 0.5f) << "facing " << yaw;
    }
}

TEST_F(PlayerRig, ASwipedViewHoldsUntilTheCarHasDrivenOn) {
    InputFeed::BeginTouch(1, {500, 500});
    RunFrames();
    InputFeed::MoveTouch(1, {773, 500});
    // A frame runs between the touch going down, moving and lifting, so the drag is seen as
    // movement.
    RunFrames();
    InputFeed::EndTouch(1, {773, 500});
    RunSeconds(3);
    // The view must still be off to the side three seconds after the finger has lifted; only
    // driving on brings it back behind the car.
    EXPECT_LT(EyeInCar().x, -5);
    InputFeed::SetKey(Key::Up, true);
    RunSeconds(4);
    EXPECT_NEAR(EyeInCar().x, 0, 0.3f);
}

TEST_F(PlayerRig, ViewsCycleAreRememberedAndSkipWhatCannotBeUsed) {
    Press(Key::C);
    Press(Key::C);
    RunSeconds(2);
    EXPECT_LT(Distance(EyeInCar(), car.FirstPersonCameraPos->LocalPosition()), 0.02f);
    const auto viewOfANewRig = [&] {
        // The old rig goes first, so the index read below belongs to the new camera and can only
        // come from what was remembered.
        DestroyNow(rig);
        rig = AddRig(car);
        return CameraController::Instance->PersetIndex();
    };
    EXPECT_EQ(viewOfANewRig(), 2);
    car.FirstPersonCameraPos = nullptr;
    // The remembered view 2 is the first-person one, which cannot be used without its camera
    // position, so the choice falls back to 0. The stored 77 below is outside the presets and ends
    // the same way.
    EXPECT_EQ(viewOfANewRig(), 0);
    platform::Preferences::SetInt("CameraIndex0", 77);
    EXPECT_EQ(viewOfANewRig(), 0);

    for (CameraPreset& preset : CameraController::Instance->CameraPresets) preset.IsFirstPerson = true;
    Press(Key::C);  // With no usable view, the search must still end.
}

TEST_F(PlayerRig, TheDashboardShowsSpeedGearAndLostWheels) {
    const CarStateUI& dashboard = *rig->GetInChildren<CarStateUI>();
    EXPECT_EQ(dashboard.CurrentGearText->Text(), "N");
    InputFeed::SetKey(Key::Down, true);
    RunSeconds(2);
    EXPECT_EQ(dashboard.CurrentGearText->Text(), "R");
    // The factor 3.6 turns metres per second into kilometres per hour: at 5 the text may read from
    // 15 to 21.
    EXPECT_NEAR(std::stof(dashboard.CurrentSpeedText->Text()), car.CurrentSpeed() * 3.6f, 3);

    const ui::Image& icon = *rig->FindDescendant("Wheel_1")->Get<ui::Image>();
    car.Wheels[1]->Kill();
    // No frame runs after the wheel is lost, so the icon has to change as part of the loss itself;
    // the repair below is checked in the same way.
    EXPECT_EQ(icon.color, dashboard.DeadPartColor);
    car.CarHealth()->FixCar(1, true, false);
    EXPECT_EQ(icon.color, dashboard.FullHPPartColor);
}

TEST_F(PlayerRig, TheQualityAndFrameRateSwitchesStepRoundAndSayWhereTheyAre) {
    // Starts at the highest level, so that a single click has to wrap round to 0.
    platform::Preferences::SetInt("Quality", Quality::kLevelCount - 1);
    const auto label = content::AddText(screen.Object(), "Switch", "", 24);
    auto& quality = label.Add<QualitySwitch>();
    auto& frames = label.Add<TargetFrameSwitch>();
    quality.CurrentFpsText = frames.CurrentFpsText = label;
    RunFrames(2);
    EXPECT_EQ(Quality::Level(), Quality::kLevelCount - 1);

    quality.OnPointerClick({});
    EXPECT_EQ(label->Text(), "Quality: Lowest");
    EXPECT_EQ(platform::Preferences::GetInt("Quality", -1), 0);
    for (const int cap : {30, 60}) {
        frames.OnPointerClick({});
        EXPECT_EQ(FrameLoop::FrameRateCap(), cap);
    }
}

TEST_F(PlayerRig, LampsFollowTheDriverUnlessTheyAreBroken) {
    using enum CarLightType;
    const auto lamps = car.Object().GetAllInChildren<LightObject>();
    const auto lit = [&] {
        std::set<CarLightType> types;
        for (const Ref<LightObject>& lamp : lamps) {
            if (lamp->LightIsOn()) types.insert(lamp->CarLightType);
        }
        return types;
    };
    // Each press acts on the state left by the one before: E replaces the left signal with the
    // right, H lights both, and a second H clears them. Whole sets are compared, so an extra lamp
    // that is lit also fails.
    const std::pair<Key, std::set<CarLightType>> presses[] = {
        {Key::Q, {TurnLeft}}, {Key::E, {TurnRight}}, {Key::H, {TurnLeft, TurnRight}}, {Key::H, {}}, {Key::L, {Main}}};
    for (const auto& [key, expected] : presses) {
        Press(key);
        EXPECT_EQ(lit(), expected);
    }

    for (const Ref<LightObject>& lamp : lamps) lamp->DoDeath();
    InputFeed::SetKey(Key::Down, true);
    RunSeconds(0.5);
    EXPECT_TRUE(lit().empty());
    car.RestoreVehicle();
    // The main beam was switched on before the lamps broke, and the reversing key is still held.
    // Repaired lamps must show both at once, without another key press.
    EXPECT_EQ(lit(), (std::set{Main, Reverse}));
}

TEST_F(PlayerRig, ALampsAnimatorFollowsItsLightAndItsBreakage) {
    SceneObject& object = World::Create("Lamp");
    auto& animator = object.Add<ui::Animator>();
    std::vector<std::string> played;
    for (const char* clip : {"Rise", "Fall", "Shatter"}) {
        // The pose is called with 0 when a clip begins, so the list holds one entry per start. The
        // clip name is captured by value because the loop variable changes.
        animator.clips[clip] = {.seconds = 0.1f, .pose = [&played, clip](float t) {
                                    if (t == 0) played.emplace_back(clip);
                                }};
    }
    animator.transitions = {{"LightIsOn", true, "Rise"}, {"LightIsOn", false, "Fall"}, {"IsBroken", true, "Shatter"}};
    auto& lamp = object.Add<LightObject>();
    RunFrames(1);
    const auto isSet = [&](const char* parameter) { return animator.GetBool(ui::Animator::StringToHash(parameter)); };

    lamp.Switch(true);
    EXPECT_TRUE(isSet("LightIsOn"));
    lamp.DoDeath();
    EXPECT_TRUE(isSet("IsBroken"));
    EXPECT_TRUE(isSet("LightIsOn")) << "a broken lamp's animator keeps its last light";
    // Switching a broken lamp leaves it dark, but the light comes back once it is fixed.
    lamp.Switch(true);
    EXPECT_FALSE(lamp.LightIsOn());
    lamp.Fix();
    EXPECT_FALSE(isSet("IsBroken"));
    EXPECT_TRUE(lamp.LightIsOn());
    lamp.Switch(false);
    // Fixing plays nothing, since no transition is listed for IsBroken turning false, and the
    // repeated switching on does not start Rise again.
    EXPECT_EQ(played, (std::vector<std::string>{"Rise", "Shatter", "Fall"}));
}

TEST_F(PlayerRig, SkidsLeaveMarksThatFadeAndAreUsedAgain) {
    size_t made = 0;
    for (int skid = 0; skid < 2; ++skid) {
        car.Place({}, 0, 20);
        InputFeed::SetKey(Key::Space, true);
        RunSeconds(1);
        EXPECT_EQ(Trail::All().size(), 2u);
        RunSeconds(14);
        EXPECT_TRUE(Trail::All().empty());
        // Faded trails are counted too, because they are kept for reuse. The first skid may make
        // up to four, and the second may not add to that number.
        const size_t count = World::FindAll<Trail>(Inactive::Include).size();
        EXPECT_LE(count, skid == 0 ? 4 : made);
        made = count;
    }
}

/// The strongest frequency from 20 to 300 Hz in the last fifth of a second.
float LastPitch() {
    // A fifth of a second at 44100 Hz is 8820 frames of two samples each. At least that much must
    // have been recorded before this is called.
    const std::span<const float> stereo = Audio::Recording().last(2 * 8820);
    const auto strength = [&](int hertz) {
        Vec2 sum;
        // The samples alternate between channels, so an even step stays on one of them. A step of
        // 32 is 16 frames, which leaves about 2756 samples a second, ample for tones below 300 Hz.
        for (size_t i = 0; i < stereo.size(); i += 32) {
            // The index counts both channels, so time is half of it over 44100. That is why pi
            // stands here and not two pi.
            const float phase = kPi * static_cast<float>(hertz * i) / 44100;
            sum += stereo[i] * Vec2{std::cos(phase), std::sin(phase)};
        }
        // Combining the cosine and sine sums makes the strength independent of where in its cycle
        // the tone begins.
        return Length(sum);
    };
    return static_cast<float>(std::ranges::max(std::views::iota(20, 300), {}, strength));
}

TEST_F(PlayerRig, TheEngineIsHeardAtItsFiringRateAndACrashOverIt) {
    // In a level the camera is there before any car starts, and a car's engine sound is set up only then.
    CarController& heard = AddCar("vaz2109", {0, 0, -20});
    rig->Get<PlayerController>()->Initialize(heard);
    Audio::StartRecording();
    heard.Gearbox.AutomaticGearBox = false;
    for (const float rpm : {3000.f, 4200.f, 6000.f}) {
        // The car is left in neutral with no pedal pressed, so raising the idle speed sets the
        // engine speed: 3000 has to be heard at 100 Hz, 4200 at 140 and 6000 at 200.
        heard.Engine.MinRPM = rpm;
        RunSeconds(1.5);
        EXPECT_NEAR(LastPitch(), rpm / 30, 5) << "four cylinders fire twice a turn";
    }

    heard.Engine.MinRPM = 850;
    heard.Place({0, 0, kWallZ - 30}, 0, 25);
    // At a speed of 25 the car covers about 20 of the 30 to the wall in this time, so the rolling
    // loudness is taken before the crash.
    RunSeconds(0.8);
    const float rolling = Hear(0.2).Loudness();
    RunUntil([&] { return heard.CarHealth()->PersantageHealth() < 100; });
    EXPECT_GT(Hear(0.2).Loudness(), rolling * 2);
    // Even with the crash on top of the engine, the mix must not exceed full scale.
    EXPECT_LE(std::ranges::max(Audio::Recording()), 1);
}

TEST_F(PlayerRig, TheEngineSoundHoldsItsStartAndItsStopAndLetsABackfirePass) {
    CarController& other = AddCar("vaz2109", {8, 0, -20});
    RunFrames(2);
    const Ref<CarSFX> sound = other.Object().GetInChildren<CarSFX>();
    ASSERT_TRUE(sound && sound->EngineEmitterCurrent);
    const SoundEmitter& engine = *sound->EngineEmitterCurrent;
    const ParameterId additional = engine.FindParameter("AdditionalSounds");
    // Pairs each event with the parameter value it has to leave. A repeated start keeps 1, a
    // backfire brings it to 0, and a stop then sets 2 again.
    const std::pair<std::function<void()>, float> steps[]{
        {[&] { other.OnStopEngineAction.Raise(); }, 2},      {[&] { other.OnStartEngineAction.Raise(0.5f); }, 1},
        {[&] { other.OnStartEngineAction.Raise(0.5f); }, 1}, {[&] { other.BackFireAction.Raise(); }, 0},
        {[&] { other.OnStopEngineAction.Raise(); }, 2},
    };
    for (const auto& [step, value] : steps) {
        step();
        // Read before the next frame runs, so the event's own handler has to set the value.
        EXPECT_EQ(engine.Parameter(additional), value);
        RunFrames(1);
    }
}

TEST_F(PlayerRig, InTheCockpitOnlyThePlayersOwnCarSoundsFromInside) {
    CarController& own = AddCar("vaz2109", {0, 0, -20});
    rig->Get<PlayerController>()->Initialize(own);
    CarController& other = AddCar("vaz2109", {8, 0, -20});
    const auto sounds = [](CarController& car) { return car.Object().GetInChildren<CarSFX>(); };
    CameraController& camera = *CameraController::Instance;
    const auto view = [&](bool firstPerson) {
        // Bounded by the number of presets, so the search ends even if no view of the wanted kind
        // exists.
        for (size_t i = 0; i < camera.CameraPresets.size() && camera.ActivePreset().IsFirstPerson != firstPerson; ++i) {
            camera.SetNextCamera();
        }
        RunFrames(2);
    };

    view(true);
    // The player's car switches to its interior emitter, while the other car, heard through the
    // same camera, has to keep its outer one.
    EXPECT_EQ(sounds(own)->EngineEmitterCurrent, sounds(own)->EngineEmitterInterior);
    EXPECT_EQ(sounds(other)->EngineEmitterCurrent, sounds(other)->EngineEmitter);
    EXPECT_TRUE(sounds(other)->EngineEmitter->IsPlaying());
    for (const Ref<SoundEmitter>& emitter : other.Object().GetAllInChildren<SoundEmitter>()) {
        EXPECT_EQ(emitter->volume, 1) << "the tyres of another car are not muffled";
    }

    // Going back outside has to undo the switch and leave the outer emitter playing, not merely
    // selected.
    view(false);
    EXPECT_EQ(sounds(own)->EngineEmitterCurrent, sounds(own)->EngineEmitter);
    EXPECT_TRUE(sounds(own)->EngineEmitter->IsPlaying());
}

}  // namespace
