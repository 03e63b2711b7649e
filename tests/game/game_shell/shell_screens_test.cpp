/*
 * Puts screen components on a test screen, moves frames, time, touches or settings, and checks
 * what the player would see or hear. Much of the state is static, such as the bundle flag, the
 * pause and the volumes, so the order of calls within a test matters. Where a component needs its
 * fields before it starts, it is built inside a Construction scope that closes before the checks.
 */
#include "content/screens/service_templates.h"
#include "content/screens/settings_screen.h"
#include "engine/audio/audio.h"
#include "engine/core/clock.h"
#include "engine/render/camera.h"
#include "engine/render/terrain.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "game/framework/core/pause_manager.h"
#include "game/framework/views/reachability.h"
#include "game/framework/views/warning_panel.h"
#include "game/game_shell/connectivity/check_internet.h"
#include "game/game_shell/loading/loading_screen.h"
#include "game/game_shell/scenes/scene_buttons.h"
#include "game/game_shell/settings/quality_followers.h"
#include "game/game_shell/settings/settings_manager.h"
#include "game/game_shell/settings/volume.h"
#include "game/game_shell/ui/drag_n_drop_ui.h"
#include "game/game_shell/ui/fitters.h"
#include "game/services/audio/audio_controller_base.h"
#include "game/services/audio/audio_controls.h"
#include "platform/storage/preferences.h"
#include "platform/storage/settings.h"
#include "tests/support/screen_fixture.h"
#include "tests/support/waiting.h"

using namespace engine;
using namespace game;
using test::RunFrames;
using test::RunSeconds;

using ShellScreens = test::ScreenFixture;

TEST_F(ShellScreens, TheLoadingBarFillsOverTimeOrFollowsTheBundles) {
    content::RegisterServiceTemplates();
    World::RegisterScene("Level", [](Scene&) {});
    LoadingScreen::Init();
    // Sought among inactive objects too, since the loading screen is not shown yet. The same bar
    // is read after the scene loads below, so it has to outlive them.
    const LoadingBar& bar = *World::FindFirst<LoadingBar>(Inactive::Include);
    LoadingScreen::SetActiveLoadingScreen(true);
    RunSeconds(bar.loadingTime / 2);
    EXPECT_EQ(bar.loadingText->Text(), "50%");
    World::LoadSceneNow("Level");
    RunSeconds(1);
    EXPECT_EQ(bar.loadingText->Text(), "98%");

    LoadingScreen::SetActiveLoadingScreen(false);
    // Set while the screen is hidden, so that the bar already follows the bundles when it is shown
    // again.
    LoadingBar::IsLoadingBundles = true;
    LoadingScreen::SetActiveLoadingScreen(true);
    LoadingBar::OnLoadBundle.Raise(3, 12);
    RunSeconds(1);
    // 3 of 12 bundles is a quarter, and the second that passed adds nothing to it.
    EXPECT_EQ(bar.loadingSprite->fillAmount, 0.25f);
    World::LoadSceneNow("Level");
    EXPECT_FALSE(LoadingBar::IsLoadingBundles);
}

TEST_F(ShellScreens, TheBusStaysSilentThroughAPause) {
    content::RegisterServiceTemplates();
    AudioBusManager::CreateAudioSourseGroup();
    PauseManager::SetPause(true);
    AudioBusManager::SetVolume(0.4f);
    RunFrames();
    // A volume set during a pause is only remembered; the bus takes it up when the pause ends.
    EXPECT_EQ(Audio::busVolume, 0);
    PauseManager::SetPause(false);
    EXPECT_EQ(Audio::busVolume, 0.4f);
}

TEST_F(ShellScreens, TheVolumeSliderAndItsMuteButtonKeepTheMasterVolumeAndTheGameVolumeAsOne) {
    AudioControllerBase::Init();
    AudioControllerBase::SetVolume(0.3f, true);  // Set before the game volume was kept.
    {
        const Construction construction;
        content::AddSettingsRows(screen);
    }
    RunFrames();
    // The volume is kept in three places; reading them together shows at once when a change
    // reaches one and not the others.
    const auto volumes = [] {
        using platform::Preferences;
        return std::array{Audio::volume, Preferences::GetFloat(AudioControllerBase::main_volume_settings_pref),
                          Preferences::GetFloat(VolumeSettings::PlayerPrefsVolumeKey)};
    };
    // Building the rows is enough to bring the three into line, before anyone touches the slider.
    EXPECT_EQ(volumes(), (std::array{0.3f, 0.3f, 0.3f}));

    ui::Slider& slider = *World::FindFirst<VolumeSettings>()->Slider;
    slider.SetValue(0.6f);
    EXPECT_EQ(volumes(), (std::array{0.6f, 0.6f, 0.6f}));
    const auto toggles = World::FindAll<AudioToggle>();
    const auto sounds = std::ranges::find(toggles, AudioToggle::Toggles::Sounds, &AudioToggle::ToggleType);
    ASSERT_NE(sounds, toggles.end());
    ui::Toggle& mute = *(*sounds)->Object().Get<ui::Toggle>();
    // On means muted for this toggle.
    mute.SetOn(true);
    EXPECT_EQ(volumes(), (std::array{0.f, 0.f, 0.f}));
    mute.SetOn(false);
    // Unmuting goes to full volume, not back to the 0.6 from before.
    EXPECT_EQ(volumes(), (std::array{1.f, 1.f, 1.f}));
}

TEST_F(ShellScreens, WhatDependsOnQualityFollowsTheSetting) {
    SceneObject& level = World::Create("Level");
    level.Add<Camera>();
    const PostProcess& finish = level.Add<PostProcess>();
    const Terrain& terrain = level.Add<Terrain>();
    level.Add<QualityDependecies>();
    level.Add<TerrainQualitySetter>();
    // The lower setting shortens the terrain's base map distance to 100 and turns post-processing
    // off; the higher one gives 140 and turns it on.
    for (const auto& [quality, distance] : {std::pair{1, 100}, {2, 140}}) {
        SettingsManager::SetQuality(quality);
        EXPECT_EQ(terrain.baseMapDistance, distance);
        EXPECT_EQ(finish.IsEnabled(), quality == 2);
    }
}

TEST_F(ShellScreens, AnImageFitsItsLimitAndAnElementFollowsTheFingerAtAnyScale) {
    SceneObject& object = AddBox(screen, {}, {10, 10});
    object.Add<ui::Image>().sprite = ui::MakeSprite(std::make_shared<Texture>(Bitmap{40, 80}));
    object.Add<FitImageNativeSize>().Fit();
    // The sprite's 40 by 80 is scaled by 85 / 80 = 1.0625, so the height meets the limit and the
    // width keeps the proportion at 42.5.
    EXPECT_EQ(ui::Box::Of(object).Size(), Vec2(42.5f, 85));

    Screen::SetSize({2000, 1000});
    object.Add<DragNDropUI>().IsActive = true;
    Press({20, 20});
    Lift({220, 120});
    // The finger moved 200 by 100 pixels, but at this screen size one unit of the layout is two
    // pixels, so the element moves by half as much and stays under the finger.
    EXPECT_EQ(ui::Box::Of(object).AnchoredPosition(), Vec2(100, 50));
}

TEST_F(ShellScreens, ALostConnectionWhileBundlesLoadIsShownUntilTheCheckEnds) {
    content::RegisterServiceTemplates();
    // Points the check at this machine, so the outcome does not hang on an outside network.
    platform::Settings::Set("project.web_page", "http://127.0.0.1:1/");
    LoadingBar::IsLoadingBundles = true;
    CheckInternet& check = screen.Add<CheckInternet>();
    test::AwaitInGame(WarningPanel::IsShown);
    // The warning must not come up before five seconds have passed, counted in time that ignores
    // the game's time scale.
    EXPECT_GE(Clock::UnscaledTime(), 5);
    EXPECT_TRUE(WarningPanel::Instance()->Object().IsWithin(screen));
    // Switching the component off ends the check, which has to take its warning down as well.
    check.SetEnabled(false);
    RunFrames();
    EXPECT_FALSE(WarningPanel::IsShown());
}

TEST_F(ShellScreens, ThePlugShowsWhileTheNetworkIsGone) {
    SceneObject& plug = screen.AddChild("Plug");
    {
        const Construction construction;
        screen.Add<NoInternetPlug>().plug = plug;
    }
    // No frame has run since the scope closed, so the plug must be hidden as soon as the component
    // starts.
    EXPECT_FALSE(plug.IsActive());
    platform::Device::ReportReachability(platform::Reachability::None);
    // Just over a second: the plug may take that long to notice the change.
    RunSeconds(1.1f);
    EXPECT_TRUE(plug.IsActive());
}

TEST_F(ShellScreens, LevelsUnlockOneAtATimeUpToTheLast) {
    auto& levels = screen.Add<LevelsManagers>();
    levels.LevelCount = 3;
    for (int i = 0; i < 4; ++i) levels.buttons.emplace_back(screen.AddChild("Level").Add<ui::Button>());
    RunFrames();
    // Each round counts first and unlocks after. The third unlock finds all three levels open, so
    // the count stays at 3 and the fourth button remains shut.
    for (const int open : {1, 2, 3, 3}) {
        EXPECT_EQ(std::ranges::count_if(levels.buttons, [](Ref<ui::Button> b) { return b->interactable; }), open);
        levels.UnLockLevel();
    }
}

TEST_F(ShellScreens, AFontsCharactersAreListedOnceAndWhole) {
    auto& font = screen.Add<CharactersForFont>();
    font._text = "мама 你 ama 你";
    font.GetUnicCharacters();
    // Characters keep the order in which they first appear. The Cyrillic and Latin letters look
    // alike but count as different, and those of several bytes must not be split.
    EXPECT_EQ(font._result, "ма 你am");
}
