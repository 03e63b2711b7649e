/*
 * Runs the whole game with its house adverts and checks rewards, interstitials, the banner and the
 * boards that stand in a level. Most tests launch to the menu, ask AdsManager for an advert, let
 * time pass or tap the screen, and compare the answers or the service's state. RunSeconds keeps
 * counting while an advert holds the game clock still, which is how an advert can end by itself.
 * Pause, time scale and the online flag are shared by the whole program, so a test that loops over
 * cases must put them back.
 */
#include "content/props/advert_boards.h"
#include "content/screens/house_adverts.h"
#include "engine/audio/audio.h"
#include "engine/core/clock.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "game/framework/core/pause_manager.h"
#include "game/framework/localization/languages.h"
#include "game/framework/views/warning_panel.h"
#include "game/game_shell/var_static.h"
#include "game/services/ads/ads_manager.h"
#include "platform/adverts/ad_board.h"
#include "platform/adverts/ad_service.h"
#include "platform/storage/settings.h"
#include "tests/support/running_game.h"

namespace game {
namespace {

using namespace engine;
using namespace platform;
using test::RunSeconds;

class Adverts : public test::RunningGame {
protected:
    // Waits for the manager as well as the scene, because an advert cannot be asked for before
    // there is one.
    void LaunchToMenu(std::vector<std::string> settings = {}) {
        Launch(std::move(settings));
        AwaitScene("Menu");
        test::RunUntil(AdsManager::HasManager);
        test::RunFrames(2);
    }

    // Each answer is appended, so a reward paid twice or a failure after a payment shows up in the
    // text.
    void AskForReward() {
        AdsManager::ShowRewardedAd([this] { answers += "paid "; }, [this] { answers += "failed "; });
    }

    // Both ends of the touch are fed before a frame runs, so the game has to notice a tap that
    // begins and ends within one frame.
    static void Tap(Vec2 pixel) {
        InputFeed::BeginTouch(0, pixel);
        InputFeed::EndTouch(0, pixel);
        test::RunFrames(3);
    }

    /// Through the screen, as a player would.
    static void TapClose() {
        const SceneObject& close = *World::Find("HouseAdverts")->FindChild("Fullscreen/Safe/Close");
        Tap(close.PointToWorld({close.Get<ui::Box>()->LocalRect().Center(), 0}));
    }

    // Two frames pass first, to let a change made just before the call reach the banner. Nothing
    // is returned when none is visible.
    static std::optional<BannerPosition> Banner() {
        test::RunFrames(2);
        const auto banner = AdService::VisibleBanner();
        return banner ? std::optional(banner->position) : std::nullopt;
    }

    std::string answers;
};

// The reward is earned somewhere between 4.8 and 5.1 seconds: closing before that fails, closing
// after it pays. A second request made while an advert is up gets an answer of its own. The case
// that pauses the game comes last, as nothing in the loop lifts the pause.
TEST_F(Adverts, ARewardIsPaidOnceWhenWatchedAndNeverOtherwise) {
    LaunchToMenu();
    const struct {
        const char* fault;
        std::function<void()> meanwhile;
        const char* expected;
    } cases[]{
        {"", [] {}, "paid "},
        {"", [] { RunSeconds(4.8), TapClose(); }, "failed "},
        {"", [] { RunSeconds(5.1), TapClose(); }, "paid "},
        {"", [this] { AskForReward(); }, "paid paid "},
        {"not_ready", [] {}, "failed "},
        {"fail", [] {}, "failed "},
        {"", [] { PauseManager::SetPause(true); }, "paid "},
    };
    for (const auto& each : cases) {
        answers.clear();
        Settings::Set("adverts.fault", each.fault);
        AskForReward();
        // The answer must not come from within the call, even when the advert is bound to fail.
        EXPECT_EQ(answers, "");
        each.meanwhile();
        // Long enough for an advert to run out, and for a second answer to show itself if one were
        // given by mistake.
        RunSeconds(12);
        EXPECT_EQ(answers, each.expected) << &each - cases;
        EXPECT_FALSE(AdsInterop::isFullscreenAdVisible() || AdService::Fullscreen());
    }
    EXPECT_THAT(log.errors, testing::IsEmpty());
}

TEST_F(Adverts, AFullscreenAdvertStopsTheGameOnlyWhenItIsPlayedAlone) {
    LaunchToMenu();
    const struct {
        const char* name;
        bool online;
        float timeScale;
        std::function<void()> meanwhile;
        float timeScaleAfter;
    } cases[]{
        {"alone", false, 1, [] {}, 1},
        {"alone, in slow motion", false, 0.3f, [] {}, 0.3f},
        {"alone, paused under the advert", false, 1, [] { PauseManager::SetPause(true); }, 0},
        {"online, where the others drive on", true, 1, [] {}, 1},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        answers.clear();
        VarStatic::Multyplayer = each.online;
        Clock::SetTimeScale(each.timeScale);
        test::RunFrames(2);
        AskForReward();
        test::RunFrames(2);
        // Taken once the advert is up, as the clock still moves until then.
        const double shownAt = Clock::PreciseTime();
        RunSeconds(1.5);
        each.meanwhile();
        RunSeconds(1.5);
        // Alone, the game clock stands still for the 3 seconds that pass here. Online it runs on
        // by 3.
        EXPECT_NEAR(Clock::PreciseTime() - shownAt, each.online ? 3 : 0, 0.05);
        EXPECT_EQ(Audio::paused, !each.online) << "the game's own sound";
        RunSeconds(3);  // The advert ends by itself.
        EXPECT_FALSE(AdService::Fullscreen());
        EXPECT_EQ(answers, "paid ");
        // The old time scale comes back, 0.3 in slow motion, but a pause set under the advert must
        // survive its end and keep the scale at 0.
        EXPECT_FLOAT_EQ(Clock::TimeScale(), each.timeScaleAfter);
        EXPECT_EQ(Audio::paused, each.timeScaleAfter == 0);

        // Undoes what the case changed, so that the next one starts from a running game.
        PauseManager::SetPause(false);
        VarStatic::Multyplayer = false;
        Clock::SetTimeScale(1);
        RunSeconds(1);
    }
    EXPECT_THAT(log.errors, testing::IsEmpty());
}

TEST_F(Adverts, WithoutTheServiceARewardFailsUnlessAdvertsAreSwitchedOff) {
    Launch({"adverts.available=false"});
    RunSeconds(8);
    AskForReward();
    test::RunFrames(2);
    // With adverts switched off there is nothing to wait for: a rewarded one counts as ready and
    // pays at once, though the service is still missing.
    AdsInterop::SetEnabledAds(AdTypeFlags::None);
    EXPECT_TRUE(AdsManager::IsAdReady(AdFormat::Rewarded));
    AskForReward();
    test::RunFrames(2);
    EXPECT_EQ(answers, "failed paid ");
}

TEST_F(Adverts, ATransitionWaitsForItsInterstitialOfWhichThereIsOneInThreeMinutes) {
    int shown = 0;
    // Subscribed before the launch, so that an interstitial shown on the way to the menu would be
    // counted too.
    AdsManager::OnInterstitialShown.Add([&] { ++shown; });
    LaunchToMenu();
    GoTo("Empty");
    EXPECT_EQ(shown, 0);

    RunSeconds(180);
    // GoTo is not used here, since the new scene cannot arrive until the advert is closed.
    SceneLoaderBase::SwitchToScene("Menu");
    RunSeconds(4);
    EXPECT_EQ(shown, 1);
    // Four seconds on, the transition is still held up by the advert. Closing it lets the menu
    // load, and the next change of scene comes too soon for another one.
    EXPECT_TRUE(SceneLoaderBase::IsLoadingLevel());
    TapClose();
    EXPECT_FALSE(AdsInterop::isFullscreenAdVisible());
    AwaitScene("Menu");
    GoTo("Empty");
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(Banner(), std::nullopt) << "on a desktop";
    EXPECT_THAT(log.errors, testing::IsEmpty());
}

TEST_F(Adverts, TheBannerFollowsScenesPanelsAndFullscreenAdverts) {
    using enum BannerPosition;
    LaunchToMenu({kPhone});
    EXPECT_EQ(Banner(), TopCenter);

    WarningPanel::Show("Wait");
    EXPECT_EQ(Banner(), std::nullopt);
    WarningPanel::Hide();
    // Gives the panel time to go away before the banner is expected back.
    RunSeconds(1);
    EXPECT_EQ(Banner(), TopCenter);
    AskForReward();
    EXPECT_EQ(Banner(), std::nullopt);
    RunSeconds(6);
    EXPECT_EQ(Banner(), TopCenter);

    // Hiding lasts only until the next scene, which brings the banner back at its own place.
    AdsManager::HideSmallBanner();
    EXPECT_EQ(Banner(), std::nullopt);
    GoTo("Empty");
    EXPECT_EQ(Banner(), BottomCenter);

    const content::Node safe = content::AddSafeArea(content::AddScreen(World::ActiveScene(), "Screen"));
    // True when the safe area, turned into pixels, does not overlap the banner. The height is
    // checked as well, as an area shrunk to nothing would pass otherwise. It needs a visible
    // banner.
    const auto clearsBanner = [&] {
        test::RunFrames(2);
        const Rect local = safe->LocalRect();
        const Rect pixels{safe.Object().PointToWorld({local.min, 0}), safe.Object().PointToWorld({local.max, 0})};
        return pixels.Intersection(AdService::VisibleBanner()->PixelRect()).Height() < 0.5f && pixels.Height() > 650;
    };
    EXPECT_TRUE(clearsBanner());
    AdsManager::SetBannerPosition(TopLeft);
    EXPECT_TRUE(clearsBanner());

    SceneLoaderBase::SwitchToScene("Menu");
    // The banner must go as soon as the transition starts, well before the new scene is there.
    RunSeconds(0.2);
    EXPECT_EQ(Banner(), std::nullopt);
    AwaitScene("Menu");
    EXPECT_EQ(Banner(), TopCenter);
    EXPECT_THAT(log.errors, testing::IsEmpty());
}

TEST_F(Adverts, OnlyABoardInViewCountsAnImpressionAndNoTapReachesItThroughAControl) {
    LaunchToMenu({kPhone, "device.memory_mb=4096"});
    GoTo("Empty");
    Scene& scene = World::ActiveScene();
    // One board stands ahead of the camera and one behind it, so just the first may count an
    // impression. Its unit is named after the scene and its index, "Empty_0".
    const content::BoardPlace places[]{{.position = {0, 0, 20}}, {.position = {0, 0, -20}, .yaw = 180}};
    std::optional<content::Node> cover;
    {
        const Construction construction;
        scene.Add("Camera").Add<Camera>();
        content::AddAdvertBoards(scene, places);
        cover = content::AddDimmer(content::AddScreen(scene, "Screen"));
    }
    RunSeconds(3);
    const auto impressions = test::EventsLogged(folder.Path(), "ad_impression");
    ASSERT_EQ(impressions.size(), 1u);
    EXPECT_EQ(impressions[0]["ad_unit_name"], "Empty_0");
    EXPECT_EQ(test::EventsLogged(folder.Path(), "impression").size(), 1u);

    int changes = 0;
    World::FindFirst<AdBoard>()->OnAdvertChanged.Add([&](int) { ++changes; });
    // The dimmer lies over the board at this point and must swallow the tap.
    Tap({640, 360});
    EXPECT_EQ(changes, 0);
    cover->Hidden();
    // With the cover gone, this tap misses the board and the next one hits it, which makes one
    // change in all.
    Tap({100, 600});
    Tap({640, 360});
    EXPECT_EQ(changes, 1);
}

TEST_F(Adverts, EveryPosterFitsInBothLanguages) {
    LaunchToMenu({kPhone});
    AskForReward();
    test::RunFrames();
    SceneObject& screen = *World::Find("HouseAdverts");
    // The banner's poster is switched on by hand, so that it is laid out along with the fullscreen
    // one.
    screen.FindChild("Banner/Poster")->SetActive(true);
    for (const Language language : {Language::Russian, Language::English}) {
        Languages::SetLanguage(language);
        test::RunFrames(5);
        // Each of the 7 adverts is shown in both languages, 14 rounds in all. No frame runs
        // between Show and the check, so a label must measure its new text at once.
        for (int advert = 0; advert < 7; ++advert) {
            for (const auto& poster : screen.GetAllInChildren<content::AdvertPoster>(Inactive::Include))
                poster->Show(advert);
            for (const auto& label : screen.GetAllInChildren<ui::Label>(Inactive::Include)) {
                EXPECT_FALSE(label->Overflows() || label->Text().find("####") != std::string::npos) << label->Text();
            }
        }
    }
}

}  // namespace
}  // namespace game
