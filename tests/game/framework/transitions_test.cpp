/*
 * Drives the scene loader from one empty scene to another and checks what may hold up, divert or
 * follow a transition. A test registers its offers or loadables, asks for a switch and then calls
 * Settle, which runs frames until the loader is idle and names the active scene. A transition that
 * is waiting for something shows up as "stuck". Offers and loadables leave their marks in one
 * shared string, so its text proves both who was called and in which order.
 */
#include <gmock/gmock.h>

#include "engine/core/clock.h"
#include "engine/scene/world.h"
#include "game/framework/core/ads_interop.h"
#include "game/framework/scenes/scene_loader_base.h"
#include "tests/support/frames.h"
#include "tests/support/log_capture.h"

namespace game {
namespace {

using namespace engine;
using namespace testing;
using Loader = SceneLoaderBase;

std::string story;

class Transitions : public Test {
protected:
    Transitions() {
        // The scenes are empty, since just their names matter. "Garage" and "Lost" are left out on
        // purpose and serve below as scenes that do not exist.
        for (const char* name : {"InitScene", "MainMenu", "Race", "Shop"}) World::RegisterScene(name, [](Scene&) {});
        World::LoadSceneNow("InitScene");
    }

    /// The scene that is active once the loader is idle.
    static std::string Settle() {
        // A transition that has not ended within the limit of 10 gives "stuck", which several
        // tests expect.
        return test::RunUntil([] { return !Loader::IsLoadingLevel(); }, 10) ? Loader::GetCurrentSceneName() : "stuck";
    }

    test::LogCapture log;
};

class ShopOffer : public SceneOfferBase {
    int priority() const override { return 40; }
    std::string OfferScene() const override { return "Shop"; }
    SceneNames ScenesList() const override { return {"InitScene", "Race"}; }
};

// Writes down its priority when it is asked and gives the reply it was made with, so a test can
// see which offers were asked.
class NotedOffer : public SleeplessSceneBaseOffer {
public:
    NotedOffer(int priority, OfferReply reply) : _priority(priority), _reply(reply) {}

private:
    int priority() const override { return _priority; }
    SceneNames ScenesList() const override { return {"Race"}; }
    OfferReply TryShow(const std::string&, const std::string&) override {
        story += fmt::format("{} ", _priority);
        return _reply;
    }

    int _priority;
    OfferReply _reply;
};

// Takes the name by value because a coroutine outlives the call that makes it, and a reference to
// a temporary would dangle. A chore that fails leaves its name but never the scene.
Routine Chore(std::string name, bool fails) {
    story += name + " ";
    co_await Seconds(0.5f);
    if (fails) throw std::runtime_error{"failed"};
    story += Loader::GetCurrentSceneName() + " ";
}

TEST_F(Transitions, OneRunsAtATimeAndNoneLeadsNowhere) {
    EXPECT_EQ(Loader::SwitchToScene("None"), nullptr);
    const auto first = Loader::SwitchViaEmpty("Race");
    // A request made during a transition gets the running one back, and its own target is dropped.
    EXPECT_EQ(Loader::SwitchToScene("Shop"), first);
    EXPECT_EQ(Settle(), "Race");
    EXPECT_THAT(log.errors, ElementsAre(HasSubstr("Switch to Null scene"), HasSubstr("still a transition")));
}

TEST_F(Transitions, TheTargetTakesThePlaceOfEveryLoadedSceneWhateverTheLoadModeAsks) {
    Loader::SwitchToScene("Race", 0.1f, LoadMode::Additive);
    EXPECT_EQ(Settle(), "Race");
    // The overload that takes a method is tried too, since both accept a load mode.
    Loader::SwitchToScene("Shop", TransitionMethod::Default, 0.1f, LoadMode::Additive);
    EXPECT_EQ(Settle(), "Shop");
    EXPECT_FALSE(World::FindScene("Race"));
    EXPECT_FALSE(World::FindScene("InitScene"));
}

TEST_F(Transitions, AMissingSceneFallsBackToTheFirstAndWithoutThatNeverEnds) {
    Loader::SwitchToScene("Garage");
    EXPECT_EQ(Settle(), "MainMenu");
    EXPECT_THAT(log.errors, IsEmpty());

    // With the fallback missing as well, the loader stays busy until it is stopped by hand, and
    // the scene from before is still active.
    QelSettings::settings().first_scene_name = "Lost";
    Loader::SwitchToScene("Garage");
    EXPECT_EQ(Settle(), "stuck");
    EXPECT_THAT(log.errors, ElementsAre(HasSubstr("First scene Lost are not found.")));
    TransitionHandler::Stop();
    EXPECT_EQ(Settle(), "MainMenu");
}

TEST_F(Transitions, HeldActivationStopsShortOfTheEnd) {
    float progress = 0;
    Loader::OnLoadProgressChange.Add([&](float now) { progress = now; });
    const auto transition = Loader::SwitchToScene("Race");
    transition->AllowSceneActivation(false);
    EXPECT_EQ(Settle(), "stuck");
    // The load goes past the middle but may not report 1 while it is held.
    EXPECT_THAT(progress, AllOf(Gt(0.5f), Lt(1)));

    transition->AllowSceneActivation();
    EXPECT_EQ(Settle(), "Race");
    EXPECT_EQ(progress, 1);
}

TEST_F(Transitions, LoadablesRunInTurnBeforeTheSceneEvenWhenOneFails) {
    // The temporary pointer is gone after this statement, so the loader must keep the loadable
    // alive itself.
    std::make_shared<LoadableEnumerator>("a", Chore("a", true))->LoadOnZeroScene();
    std::make_shared<LoadableEnumerator>("b", Chore("b", false))->SetNecessaryFor({"Race"});
    std::make_shared<LoadableEnumerator>("c", Chore("c", false))->SetNecessaryFor({"Shop"});
    // Making a chore does not start it; its first line runs during the switch.
    EXPECT_EQ(story, "");
    Loader::SwitchToScene("Race");
    EXPECT_EQ(Settle(), "Race");
    // The first chore throws after half a second and is logged. The second still finishes, with
    // InitScene active, so it ran before the target opened. The third is needed for Shop alone and
    // is never started.
    EXPECT_EQ(story, "a b InitScene ");
    EXPECT_THAT(log.errors, ElementsAre(HasSubstr("Loadable")));
}

TEST_F(Transitions, AnOfferLeadsThroughItsSceneAndThenKeepsItsInterval) {
    const auto shop = std::make_shared<ShopOffer>();
    Loader::AddOffer(std::make_shared<NotedOffer>(-300, OfferReply::Skipped));
    Loader::AddOffer(shop);
    // Added last but asked first, because the highest priority goes first. It declines, the shop
    // at 40 accepts, and the one at -300 is never asked.
    Loader::AddOffer(std::make_shared<NotedOffer>(500, OfferReply::Skipped));
    Loader::SwitchToScene("Race");
    EXPECT_EQ(Settle(), "Shop");
    EXPECT_EQ(story, "500 ");

    shop->OnComplete();
    EXPECT_EQ(Settle(), "Race");
    // The shop was a stop on the way, so it does not count as the previous scene.
    EXPECT_EQ(Loader::GetPreviousSceneName(), "InitScene");
    Loader::SwitchToScene("MainMenu");
    EXPECT_EQ(Settle(), "MainMenu");
}

TEST_F(Transitions, ASimulatedOneShowsAnOffersSceneOnTopAndComesBack) {
    const auto shop = std::make_shared<ShopOffer>();
    Loader::AddOffer(shop);
    Loader::SimulateTransition("Race", [] { story += "changed"; });
    // In a simulated transition the loader stays busy while the offer's scene is open, whereas a
    // real one comes to rest there. Race is never loaded: the callback runs instead and InitScene
    // is active again at the end.
    EXPECT_EQ(Settle(), "stuck");
    EXPECT_EQ(Loader::GetCurrentSceneName(), "Shop");
    shop->OnComplete();
    EXPECT_EQ(Settle(), "InitScene");
    EXPECT_EQ(story, "changed");
}

TEST_F(Transitions, ASimulatedOneKeepsTheOffersSceneAsItsTargetUntilGoneAndCountsItsShortestTimeFromTheStart) {
    const auto shop = std::make_shared<ShopOffer>();
    Loader::AddOffer(shop);
    std::string targetWhileLeaving;
    // The target is noted at the moment the shop is unloaded, as it could have changed by the time
    // the loader is idle.
    World::OnSceneUnloaded.Add([&](Scene& scene) {
        if (scene.Name() == "Shop") targetWhileLeaving = Loader::GetTargetSceneName();
    });
    float changedAt = 0;
    Loader::SimulateTransition("Race", [&] { changedAt = Clock::UnscaledTime(); })->AnimationDuration(1);
    EXPECT_EQ(Settle(), "stuck");
    // The offer has been open for the whole wait in Settle, far longer than the shortest time of 1
    // s. Had the second been counted from the request, the change would follow this moment almost
    // at once.
    const float completedAt = Clock::UnscaledTime();
    shop->OnComplete();
    EXPECT_EQ(Settle(), "InitScene");
    EXPECT_EQ(targetWhileLeaving, "Shop");
    // With no fade to wait for, the shortest time includes the frame in which the offer's scene goes.
    EXPECT_NEAR(changedAt - completedAt, 1, test::kFrame / 2);
}

TEST_F(Transitions, WaitForAnAdvertToBeHidden) {
    Loader::AddOffer(std::make_shared<NotedOffer>(0, OfferReply::ShowWithAds));
    Loader::SwitchToScene("Race");
    test::RunSeconds(1);
    // The advert appears a second into the transition, which must then wait until it is hidden
    // again.
    AdsInterop::SetFullscreenAdVisible(true);
    EXPECT_EQ(Settle(), "stuck");
    AdsInterop::SetFullscreenAdVisible(false);
    EXPECT_EQ(Settle(), "Race");
}

TEST(PathInfo, ComposesAddressesAndResourceNames) {
    QelSettings::settings().global_bundle_storage_path = "https://host/";
    QelSettings::settings().localized_local_storage = {Language::German};
    const PathInfo sounds = PathInfo::InProject("_sounds");
    // English comes from the global address with the version in its path. German is listed as
    // stored locally, so it comes from the given folder and without the version.
    EXPECT_EQ(sounds.Path(Language::English, "F", "AndroidBundles", "3030"),
              "https://host/AndroidBundles/3030/english_sounds");
    EXPECT_EQ(sounds.Path(Language::German, "F", "AndroidBundles", "3030"), "F/AndroidBundles/german_sounds");
    // A resource name keeps the last folder of the address and puts the language straight before
    // the name.
    EXPECT_EQ((PathInfo{"https://host/Bundles/LanguageText/", "text"}.PathResource(Language::German)),
              "LanguageText/germantext");
    // Both sizes are shown in one unit: 1536 / 1024 is 1.5 and 3072 / 1024 is 3. A total of zero
    // stays in bytes.
    EXPECT_EQ(LoadableObject::BytesToString(1536, 3072), "1.5/3 Kb");
    EXPECT_EQ(LoadableObject::BytesToString(0, 0), "0/0 b");
}

}  // namespace
}  // namespace game
