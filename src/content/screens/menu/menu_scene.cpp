/*
 * Assembles the menu scene: services, the garage room, the stand with the chosen car, the camera
 * rig, and the screens over them. The selection and the UIController are made first, and each
 * builder then gets them by reference and links its part in. The order in BuildMenuScene matters,
 * since the tuning reads the camera, the garage reads the car selection, and the top bar needs the
 * daily pass for its quit guard.
 */
#include "content/screens/menu/menu_scene.h"

#include "content/props/garage_room.h"
#include "content/props/places.h"
#include "content/screens/balance_chip.h"
#include "content/screens/menu/daily_pass_screen.h"
#include "content/screens/menu/event_banner.h"
#include "content/screens/menu/garage_screen.h"
#include "content/screens/menu/level_screen.h"
#include "content/screens/online/online_dialogs.h"
#include "content/screens/online/online_screens.h"
#include "content/screens/settings_screen.h"
#include "content/sounds/game_sounds.h"
#include "engine/audio/audio_listener.h"
#include "engine/core/screen.h"
#include "game/framework/views/quit_menu.h"
#include "game/game_shell/connectivity/network_checker.h"
#include "game/game_shell/connectivity/web_date.h"
#include "game/game_shell/helpers/simple_camera_shake.h"
#include "game/game_shell/settings/rate_manager.h"
#include "game/garage/cars/car_ownership.h"
#include "game/garage/cars/menu_camera_controller.h"
#include "game/garage/levels/level_list.h"
#include "game/garage/menu/background_music.h"
#include "game/garage/menu/quality_setter.h"
#include "game/garage/upgrades/car_pump_up.h"
#include "game/services/analytics/player_statistic_analytics.h"
#include "game/services/audio/audio_controller.h"

namespace content {

using namespace engine;
using namespace game;
using namespace theme;

namespace {

using CameraPose = CarSettingsUIController::CameraTransformContainer;

/// The car faces +z, and is first seen from its front right.
constexpr float kHomeBearing = 42;
/// How far the camera looks down in its rig.
constexpr float kCameraPitch = 16;
/// Keeps the lorry's wheels above the strip of cars, at every screen shape from 4:3 to 21:9.
constexpr float kVeryBigCarTilt = -7;

/// How far the camera looks to the left of the car, to clear the list of upgrades.
float TuningYaw() { return Lerp(-12, -20, InverseLerp(4.f / 3, 16.f / 9, Screen::Aspect())); }

/// From that bearing round the car.
CameraPose PoseAt(CarCharacteristicType type, float bearing, float distance, float height, float pitch) {
    const float aside = type == CarCharacteristicType::None ? 0 : TuningYaw();
    // Adding 180 turns the camera back towards the car: at bearing 42 it faces 222. On a 16:9
    // screen the pose at 28 faces 28 + 180 - 20 = 188. The pitch is the rig's and adds to the
    // eye's 16, so -13 still looks down by 3, and 9 looks down by 25.
    return {type, Polar(bearing, distance, height), {pitch, bearing + 180 + aside, 0}};
}

std::vector<CameraPose> CameraPoses() {
    using enum CarCharacteristicType;
    // The home pose must stay first, because AddCameraRig takes the front one as the rig's start.
    return {PoseAt(None, kHomeBearing, 5.3f, 1.55f, 0),
            {Engine, {}, {10, 191 + TuningYaw(), 0}},
            PoseAt(MaxSpeed, 28, 5.4f, 0.7f, -13),
            PoseAt(Transmission, 80, 6, 1.1f, -9),
            PoseAt(Nitro, 152, 5.4f, 1, -9),
            PoseAt(Control, 58, 5.2f, 0.6f, -13),
            PoseAt(Durability, -35, 5.3f, 2.7f, 9)};
}

// The rig carries position and bearing, its child the pitch and the sway, so that turning round
// the car and swaying don't overwrite each other. AddTuning relies on the rig being the camera's
// parent.
Camera& AddCameraRig(Scene& scene, SceneObject& stand) {
    const CameraPose home = CameraPoses().front();
    SceneObject& rig = scene.Add("CameraRig", home._position, Euler(home._rotation));
    auto& drag = rig.Add<MenuCameraController>();
    drag.HorizontalRotation = rig;
    drag.LookAtTarget = stand;

    SceneObject& eye = rig.AddChild("Main Camera", {}, Euler(kCameraPitch, 0, 0));
    eye.Add<AudioListener>();
    eye.Add<PostProcess>();
    auto& sway = eye.Add<SimpleCameraShake>();
    sway.m_cameraTransform = eye;
    // The same angle as the eye starts with, so the sway goes round that pitch and doesn't pull
    // the view away from it.
    sway.m_targetRotation = {kCameraPitch, 0, 0};
    sway.m_maxShakeAngle = {0.2f, 0.35f, 0};
    sway.m_shakeTimings = {1.4f, 2};
    auto& camera = eye.Add<Camera>();
    camera.fieldOfView = 55;
    return camera;
}

void AddServices(Scene& scene) {
    SceneObject& services = scene.Add("Services");
    services.Add<QualitySetter>();
    services.Add<GoogleRateManager>();
    services.Add<PlayerStatisticAnalytics>();
    services.Add<NetworkChecker>();
    services.Add<GetRealTimeFromNTPServer>();
    services.Add<BuyCarsDataHolder>();
    auto& music = services.Add<BackgroundMusic>();
    // The music keeps the names of the tracks, not the clips.
    for (const Clip& track : GameSounds::Get().menuTracks) music._music.push_back(track->Name());
}

CarSettingsUIController& AddTuning(SceneObject& rules, CarSelection& selection) {
    rules.Add<CarPumpUp>().carSelection = selection;
    auto& tuning = rules.Add<CarSettingsUIController>();
    tuning.carSelection = selection;
    tuning.referenceSettingsSO = std::make_shared<CarSettingsSO>(CarSettings{.Engine = {.MaxMotorTorque = 920}});
    // The rig and not the camera, as the poses are meant for the parent. The selection must have
    // its camera by now.
    tuning._cameraRoot = selection.camera->Object().Parent();
    tuning._cameraTransformContainers = CameraPoses();
    return tuning;
}

/// Escape closes an open dialogue, and only otherwise asks whether to quit.
class QuitGuard : public Component {
public:
    // The nodes that are shown and hidden, not their parents, which are always active. A new
    // dialogue that closes on Escape has to be listed here.
    std::vector<Ref<SceneObject>> dialogs;

private:
    // Runs late in the frame, so the Escape that closes a dialogue finds the quit menu still
    // switched off; it comes back on for the next press. With an empty list it is always on.
    void OnLateFrame() override {
        const auto isOpen = [](Ref<SceneObject> dialog) { return dialog->IsActive(); };
        Object().Get<QuitMenu>()->SetEnabled(std::ranges::none_of(dialogs, isOpen));
    }
};

Node AddTopBar(Node area, SettingsPanel& settings, const ButtlePassPanel& pass) {
    const auto bar = AddRow(area, "Top", 16).Dock(kTop, 88, {kMargin, 24});
    const auto name = AddNicknameField(bar).Size(420, 80);
    Widget{*name.Object().Get<ui::Image>()}.Tint(kPanel);
    AddIcon(name, Icon::Pencil, 36).Inside(kMidRight, 20).Tint(kMuted);
    // The right margin of 64 keeps a long name off the pencil, which takes 36 and an inset of 20.
    name->label->Area().Fill({26, 4, 64, 4});
    AddSpacer(bar);
    AddBalanceChip(bar, Currency::Pumpkins).Width(210);
    AddBalanceChip(bar, Currency::Dollars);
    AddIconButton(bar, "OpenSettings", Icon::Settings, Tone::Plain, 88)
        .OnClick(&settings, &SettingsPanel::OpenSettingsPannel);
    // The quit menu goes on the bar itself, where the guard added next looks for it.
    AddIconButton(bar, "Quit", Icon::Power, Tone::Plain, 88).OnClick(&bar.Add<QuitMenu>(), &QuitMenu::ShowQuitDialogue);
    bar.Add<QuitGuard>().dialogs = {settings.pannel, pass.panel};
    return bar;
}

void AddSounds(UIController& menu) {
    const auto ring = [] { AudioController::PlaySound(GameSounds::Get().coin->Name()); };
    // These events don't belong to the menu, so it is named as the owner of the handlers;
    // OnCompleteAds is its own and needs no owner. The sounds are looked up when they are played.
    Bank::OnAdd.Add(&menu, [ring](Currency) { ring(); });
    Bank::OnRemove.Add(&menu, [ring](Currency) { ring(); });
    const auto cheer = [] { AudioController::PlaySound(GameSounds::Get().pickup->Name()); };
    menu.OnCompleteAds.Add(cheer);
    CarDailyReward::OnOpenDailyCar.Add(&menu, cheer);
}

}  // namespace

void BuildMenuScene(Scene& scene) {
    constexpr float kDrop = 0.1f;  // A chosen car lands on its springs.
    AddServices(scene);
    // The home camera at bearing 42 looks towards 222, and the room is given that same direction.
    AddGarageRoom(scene, kHomeBearing + 180);
    auto& selection = scene.Add("Stand", {0, kGarageStandHeight + kDrop, 0}).Add<CarSelection>();
    selection.camera = AddCameraRig(scene, selection.Object());
    selection.veryBigCarTilt = kVeryBigCarTilt;

    auto& menu = scene.Add("Rules").Add<UIController>();
    menu._carSelection = selection;
    AddSounds(menu);

    const Node screen = AddScreen(scene, "Menu");
    const Node area = AddSafeArea(screen);
    // The tuning is built as an argument, so its component is on the rules before the garage's
    // pages need it. The column that comes back is shared by the banner rules, the level menu and
    // the cards added below.
    const Node banners = AddGarageScreen(area, menu, AddTuning(menu.Object(), selection));
    area.Add<MenuBannerController>()._banner = banners;
    // The level list and the dialogues go on the screen and not in the safe area, so their dimmed
    // backgrounds reach the edges.
    AddLevelScreen(screen, menu).Add<LevelMenu>()._banner = banners;
    ButtlePassPanel& pass = AddDailyPass(screen);
    AddDailyPassButton(banners, pass);
    AddEventBanner(banners, menu);
    AddOnlineScreens(screen, menu);
    // The settings dialogue is made here, after the other screens, and so lies over them.
    menu._settingsMenu = AddTopBar(area, AddSettingsDialog(screen), pass);
}

}  // namespace content
