/*
 * Drives the panels as a player would, with taps, the Escape key and passing time, and checks what
 * is visible, paused or logged afterwards. The dialogue and pause panels are built by hand with
 * AddPanel, while warnings and service messages come from registered templates. The waits matter:
 * panels open and close over a fraction of a second, so a test runs the clock on before it judges
 * the result.
 */
#include <gmock/gmock.h>

#include "content/screens/service_templates.h"
#include "engine/core/clock.h"
#include "engine/render/quality.h"
#include "game/framework/core/ads_interop.h"
#include "game/framework/core/coroutine_handler.h"
#include "game/framework/core/endless_rotation.h"
#include "game/framework/core/pause_manager.h"
#include "game/framework/views/dialogue_panel.h"
#include "game/framework/views/quality_settings_menu.h"
#include "game/framework/views/quit_menu.h"
#include "game/framework/views/reachability.h"
#include "game/framework/views/service_message.h"
#include "platform/storage/preferences.h"
#include "tests/support/log_capture.h"
#include "tests/support/screen_fixture.h"

using namespace engine;
using namespace game;
using namespace platform;
using test::RunFrames;
using test::RunSeconds;

namespace {

class Panels : public test::ScreenFixture {
protected:
    // Lies on the blocker, which fills the screen, and outside the panel, which spans 400 to 600
    // by 200 to 300.
    static constexpr Vec2 kBeside{5, 5};

    Panels() { content::RegisterServiceTemplates(); }
    // A test of this fixture also fails when an error is left in the log, even if its own checks
    // pass.
    ~Panels() override { EXPECT_EQ(Log::LastError(), ""); }

    // Builds a panel whose blocker and window are assigned after the component is added but before
    // the Construction scope closes. The caller gets it once that scope has ended, and runs a
    // frame before using it.
    template <typename Panel>
    Panel& AddPanel() {
        const Construction construction;
        SceneObject& root = AddBox(screen, {}, {1000, 500});
        Panel& panel = root.Add<Panel>();
        panel.blocker = AddBox(root, {}, {1000, 500});
        panel.pannel = AddBox(root, {400, 200}, {200, 100});
        return panel;
    }
};

}  // namespace

TEST_F(Panels, ADialogueIgnoresItsBlockerUntilItHasOpened) {
    DialoguePanel& panel = AddPanel<DialoguePanel>();
    RunFrames();
    panel.TogglePannel();
    // This tap comes while the panel is still opening and must be ignored; the same tap after 0.3
    // seconds closes it.
    Tap(kBeside);
    RunSeconds(0.3);
    EXPECT_EQ(panel.pannel->LocalScale(), Vec3{1});
    Tap(kBeside);
    RunSeconds(0.3);
    EXPECT_FALSE(panel.isVisible() || panel.pannel->IsActive() || panel.blocker->IsActive());
}

TEST_F(Panels, AHigherViewClosesADialogueOrOnlyHidesIt) {
    for (const bool closes : {true, false}) {
        DialoguePanel& panel = AddPanel<DialoguePanel>();
        panel.contains_external_links = true;
        // Decides what becomes of the dialogue once the warning has gone: true has closed it for
        // good, false has merely hidden it, so it returns.
        panel.disable_on_overlap_view = closes;
        RunFrames();
        panel.ShowPannel(true, false);
        WarningPanel::Show("Over it");
        RunSeconds(0.3);
        EXPECT_FALSE(panel.pannel->IsActive());
        WarningPanel::Hide();
        RunSeconds(0.6);
        EXPECT_EQ(panel.pannel->IsActive(), !closes);
    }
}

TEST_F(Panels, ThePausePanelFollowsThePauseAndNeverLeavesOneBehind) {
    PausePanel& panel = AddPanel<PausePanel>();
    RunFrames();
    // Kept to compare with later, since the pause switches sleeping off and has to put the earlier
    // value back.
    const int sleepTimeout = Device::SleepTimeout();
    Strike(Key::Escape);
    RunSeconds(0.3);
    EXPECT_TRUE(PauseManager::IsPaused() && panel.pannel->LocalScale() == Vec3{1});
    EXPECT_EQ(Device::SleepTimeout(), Device::kNeverSleep);
    Tap(kBeside);
    EXPECT_FALSE(PauseManager::IsPaused());
    EXPECT_EQ(Device::SleepTimeout(), sleepTimeout);

    // With an ad on screen the pause is set but the panel stays hidden. Destroying the panel must
    // still let the pause go, or the clock would stand still with nothing left to resume it.
    AdsInterop::SetFullscreenAdVisible(true);
    PauseManager::SetPause(true);
    EXPECT_FALSE(panel.isVisible());
    DestroyNow(panel.Object());
    EXPECT_EQ(Clock::TimeScale(), 1);
}

TEST_F(Panels, WarningsStackAndAnswerOnlyOnce) {
    int accepted = 0;
    const Ref<WarningPanel> first = WarningPanel::Show("First");
    const Ref<WarningPanel> second = WarningPanel::Show("Second").OnAccept([&] { ++accepted; }).OnFadeClick({});
    RunSeconds(0.3);
    EXPECT_FALSE(first->Object().IsActive());

    Tap(second->warning_text->Object());
    EXPECT_EQ(WarningPanel::Instance(), second) << "a tap on the panel itself is no tap beside it";
    Tap(second->accept_button->Object());
    // The second tap hits a panel that is already closing, and the answer must not be counted
    // again.
    Tap(second->accept_button->Object());
    RunSeconds(0.6);
    EXPECT_EQ(accepted, 1);
    EXPECT_FALSE(second);
    // Once the upper warning is destroyed, the lower one, hidden until now, becomes the current
    // instance again.
    EXPECT_EQ(WarningPanel::Instance(), first);

    // The argument is a delay in seconds: at 0.9 the panel is still up, and by 1.6 it has both
    // closed and been destroyed.
    first->HideMessage(1);
    RunSeconds(0.9);
    EXPECT_TRUE(WarningPanel::IsShown());
    RunSeconds(0.7);
    EXPECT_FALSE(first);
}

TEST_F(Panels, AProgressStopsThePictureBlinkingAndTheEndlessIndicator) {
    WarningPanel& panel = WarningPanel::ShowNoConnection().SetEndlessProgress(true);
    RunSeconds(0.5);
    const float alpha = panel.image->color.a;
    EXPECT_LT(alpha, 1) << "the picture blinks";
    panel.SetProgress(0.4f);
    RunSeconds(0.5);
    // Exact equality after another half second shows that the blinking stopped where it was, below
    // full opacity.
    EXPECT_EQ(panel.image->color.a, alpha);
    EXPECT_EQ(panel.process_indicator->fillAmount, 0.4f);
    EXPECT_FALSE(panel.process_indicator->Object().Get<EndlessRotation>());
}

// Uses no fixture, so no templates are registered. Show still has to return something that takes
// the whole chain of calls, with one warning in the log and no error.
TEST(PanelsWithoutTemplates, EverySetterDoesNothing) {
    const test::LogCapture log;
    WarningPanel::ShowPleaseWait().SetTitle("a").SetToggle("b", {}, true).SetProgress(1).OnAccept({}).HideMessage();
    ServiceMessage::Show("a", 1).SetPosition(TextAnchor::LowerRight);
    ServiceMessage::Hide();
    // Outlasts the message's one second, so that anything left to run later would run here.
    RunSeconds(2);
    EXPECT_FALSE(WarningPanel::IsShown());
    EXPECT_TRUE(ServiceContainer::gameObject().IsActive());
    EXPECT_THAT(log.warnings, testing::Contains("WarningPanel: Prefab not found to path WarningPanel"));
    EXPECT_THAT(log.errors, testing::IsEmpty());
}

TEST_F(Panels, EscapeAsksAndTakesBackTheQuitQuestion) {
    screen.Add<QuitMenu>();
    // The first strike asks and the second takes the question back. The third comes while the
    // question is still closing and must not raise it again; after 0.6 seconds Escape asks anew.
    for (const bool shown : {true, false, false}) {
        Strike(Key::Escape);
        EXPECT_EQ(WarningPanel::IsShown(), shown);
    }
    RunSeconds(0.6);
    Strike(Key::Escape);
    RunSeconds(0.3);
    Tap(WarningPanel::Instance()->accept_button->Object());
    EXPECT_TRUE(FrameLoop::IsQuitRequested());
}

TEST_F(Panels, ANewServiceMessageCancelsTheOldOnesEnd) {
    SceneObject& message = ServiceMessage::Show("First", 3).SetPosition(TextAnchor::UpperRight).Object();
    RunSeconds(1);
    ServiceMessage::Show("Second");
    // Four seconds after the first call its three seconds are over, yet the same object must stay,
    // because the second call has replaced that end.
    RunSeconds(3);
    EXPECT_TRUE(message.IsActive());
    // The second call names no position, so the message keeps the upper right corner.
    EXPECT_EQ(PixelsOf(message).max, Vec2(1000, 500));
    ServiceMessage::Hide(1);
    RunSeconds(1.1);
    EXPECT_FALSE(message.IsActive());
}

TEST_F(Panels, LoadingWaitsForTheNetworkThatThePlayerAllows) {
    // Makes mobile data insufficient, so the wait must go on when it appears below and ask the
    // player instead.
    WaitAllowInternet::isUseWiFiOnly = true;
    Device::ReportReachability(Reachability::None);
    const RoutineHandle wait = CoroutineHandler::Start(NetworkReachabilityHandler::WaitAllowLoading());
    RunFrames(2);
    EXPECT_EQ(WarningPanel::Instance()->warning_text->Text(), "Waiting for network connection");

    Device::ReportReachability(Reachability::MobileData);
    RunSeconds(1);
    // The notice about the missing network must not stay beneath the new question. The taps below
    // need that question, hence ASSERT.
    ASSERT_EQ(World::FindAll<WarningPanel>().size(), 1u);
    EXPECT_TRUE(wait.IsRunning());
    // The toggle gives the permission and the button confirms it, so the order of the two taps
    // matters.
    Tap(WarningPanel::Instance()->toggle->Object());
    Tap(WarningPanel::Instance()->accept_button->Object());
    RunFrames();
    EXPECT_FALSE(wait.IsRunning() || WarningPanel::IsShown());
}

TEST_F(Panels, TheQualityStepperSurvivesABadStoredLevelAndAppliesOnClosing) {
    Preferences::SetInt(QualitySettingsMenu::settingLevelPref, 99);
    Ref<QualitySettingsMenu> menu;
    {
        const Construction construction;
        menu = screen.Add<QualitySettingsMenu>();
        menu->levelName = AddBox(screen, {}, {}).Add<ui::Label>();
        menu->fillProgress = ui::Box::Of(AddBox(screen, {}, {}));
        menu->increaseLevel = AddBox(screen, {0, 0}, {50, 50}).Add<PointerClickHandler>();
        menu->decreaseLevel = AddBox(screen, {50, 0}, {50, 50}).Add<PointerClickHandler>();
    }
    Tap(menu->increaseLevel->Object());
    Tap(menu->decreaseLevel->Object());
    // The stored 99 counts as the top level, 4. Increasing changes nothing there, decreasing gives
    // 3, and 3 / 4 = 0.75.
    EXPECT_EQ(menu->fillProgress->AnchorMax().x, 0.75f);
    EXPECT_EQ(Quality::Level(), 4);
    // Stepping only changes the display; the level is applied when the menu is disabled.
    menu->SetEnabled(false);
    EXPECT_EQ(Quality::Level(), 3);
}
