/*
 * Runs the game against local web servers and checks how asset bundles are fetched, retried,
 * cached, updated and tied to languages and scenes. BundleServers points the game at the fixture's
 * server; BundleDownloads boils one loader's run down to a comparable outcome, and LanguageBundles
 * serves archives together with the manifest that lists them. Tests that depend on what the game
 * finds as it starts must serve it before Launch; pages for single loaders can be served later.
 * Loading goes on over game frames, so results are read only after a wait.
 */
#include "content/sounds/game_sounds.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "game/framework/localization/languages.h"
#include "game/framework/localization/localization_manager.h"
#include "game/framework/views/warning_panel.h"
#include "game/services/asset_bundles/bundles_manager.h"
#include "game/services/asset_bundles/main_manifest.h"
#include "platform/bundles/bundle_cache.h"
#include "platform/storage/preferences.h"
#include "tests/support/listening.h"
#include "tests/support/running_game.h"
#include "tests/support/waiting.h"
#include "tests/support/web_server.h"

namespace game {
namespace {

using namespace platform;
using Fault = test::WebServer::Fault;
using Page = test::WebServer::Page;
using Steps = std::vector<std::string>;

// The sound's name goes into the packed bytes, so two archives of the same bundle name but
// different sounds have different digests. The swapped and updated bundles below rest on this.
std::string Archive(const std::string& name, const std::string& sound = "beep") {
    return AssetBundle{name, {{sound + ".flac", content::GameSounds::Get().click->Encode()}}}.Pack();
}

class BundleServers : public test::RunningGame {
protected:
    // Launches go through here because the server's address and certificate exist only once the
    // fixture does.
    std::vector<std::string> With(std::vector<std::string> settings) {
        settings.insert(settings.end(),
                        {"bundles.server=" + server.Root(), "web.extra_authority=" + server.CertificateFile()});
        return settings;
    }

    // The alternative server takes part only when a test passes its root in the settings.
    test::WebServer server, alternative;
};

class BundleDownloads : public BundleServers {
protected:
    // Compared as a whole, so a field left out of an expected value is still checked:
    // Outcome{false, 2} also demands that no steps were logged.
    struct Outcome {
        bool loaded = false;
        // Counts what reached the main server only; a download from the alternative one adds
        // nothing.
        int requests = 0;
        Steps steps;  ///< What analytics were told.

        bool operator==(const Outcome&) const = default;
        friend void PrintTo(const Outcome& o, std::ostream* out) {
            *out << fmt::format("loaded {}, {} requests, {}", o.loaded, o.requests, fmt::join(o.steps, "; "));
        }
    };

    // Runs one loader to its end, whether it succeeds or fails. It must not be used for a load
    // that never finishes, since it waits for isDone.
    Outcome Download(const std::string& name, const std::string& digest = "") {
        // Otherwise the events of earlier downloads would be read back as steps of this one.
        std::filesystem::remove(folder / "analytics.jsonl");
        Outcome outcome;
        int answers = 0;
        const auto loader = std::make_shared<LoadAssetBundle>(server.Root() + name);
        loader->SetDigest(digest)
            .OnComplete([&](const BundlePtr& bundle) { ++answers, outcome.loaded = bundle != nullptr; })
            .LoadAsync();
        test::AwaitInGame([&] { return loader->isDone(); });
        // The listener must be told exactly once, however many tries the download took.
        EXPECT_EQ(answers, 1);
        // A failed download must leave nothing in the cache, and a good one must be there.
        EXPECT_EQ(loader->IsCached(), outcome.loaded);
        outcome.requests = server.RequestsFor(name);
        for (const auto& event : test::EventsLogged(folder.Path(), "DownloadFromServer")) {
            outcome.steps.push_back(event["asset_bundle"]);
        }
        return outcome;
    }
};

TEST_F(BundleDownloads, OnAPhoneEveryFailureEndsAfterFourRequestsWithNothingCached) {
    Launch(With({kPhone}));
    const std::string good = Archive("a");
    const std::string cut = "Not fully downloaded";
    // The second "sound" finds the first in the cache, so no steps are expected. "cut" is reported
    // at each of its four tries, the other failures once for all four. "damaged" lacks its first
    // 10 bytes; "swapped" is a well-formed archive, refused because its digest is not that of the
    // good one.
    const std::tuple<const char*, Page, Outcome> cases[]{
        {"sound", {good}, {true, 1, {"Started", "Done"}}},
        {"sound", {good}, {true, 1, {}}},
        {"cut", {.body = good, .fault = Fault::Cut}, {false, 4, {"Started", cut, cut, cut, cut}}},
        {"damaged", {good.substr(10)}, {false, 4, {"Started", "Bundle is Null|Code:200"}}},
        {"swapped", {Archive("a", "other")}, {false, 4, {"Started", "Bundle is Null|Code:200"}}},
        {"refused", {"", 503}, {false, 4, {"Started", "HTTP 503|Code:503"}}},
    };
    for (const auto& [name, page, expected] : cases) {
        server.Serve(name, page);
        EXPECT_EQ(Download(name, Sha256(good)), expected) << name;
    }

    // Shortened so that the test does not sit through the usual wait at every try.
    BundlesManager::settings().stall_timeout = 0.5f;
    server.Serve("stalled", {.body = good, .fault = Fault::Stall});
    EXPECT_EQ(Download("stalled").steps, (Steps{"Started", "Timeout"}));
}

TEST_F(BundleDownloads, OnADesktopFailuresCountTwiceAndAMissingFileJustFails) {
    Launch(With({}));
    server.Serve("refused", {"", 503});
    // Without kPhone there are two requests instead of four, and nothing goes to analytics.
    EXPECT_EQ(Download("refused"), (Outcome{false, 2}));
    EXPECT_EQ(Download("missing"), (Outcome{false, 1}));
}

TEST_F(BundleDownloads, OnAPhoneAMissingFileAsksForAnUpdateAndNeverEnds) {
    Launch(With({kPhone}));
    const auto loader = std::make_shared<LoadAssetBundle>(server.Root() + "missing");
    loader->LoadAsync();
    test::AwaitInGame(WarningPanel::IsShown);
    // Download would wait forever here, so the test waits for the panel and then gives the loader
    // ten more seconds in which it must stay pending.
    test::RunSeconds(10);
    EXPECT_FALSE(loader->isDone());
    EXPECT_EQ(test::EventsLogged(folder.Path(), "DownloadFromServer").back()["asset_bundle"],
              "Not found " + server.Root() + "missing");
}

TEST_F(BundleDownloads, AfterOneErrorEveryLoaderUsesTheAlternativeServer) {
    Launch(With({kPhone, "bundles.alternative_server=" + alternative.Root()}));
    server.Serve("first", {"", 500});
    alternative.Serve("first", {Archive("first")});
    alternative.Serve("second", {Archive("second")});
    // The order of these two matters. The 500 for "first" moves the game to the alternative
    // server; "second" then goes there directly, with no request to the main server and no "Change
    // server" step.
    EXPECT_EQ(Download("first"), (Outcome{true, 1, {"Started", "Change server", "Done"}}));
    EXPECT_EQ(Download("second"), (Outcome{true, 0, {"Started", "Done"}}));
}

class LanguageBundles : public BundleServers {
protected:
    /// Each holds one sound, named after the bundle and the edition.
    void Publish(const std::vector<std::string>& names, const std::string& edition = "") {
        BundleManifest manifest;
        for (const std::string& name : names) {
            // The sound is named after the part before the dot: "nonlanguage.locale" with edition
            // "2" holds "nonlanguage2". A name without a dot, such as "level", is taken whole, as
            // find gives npos.
            const std::string archive = Archive(name, name.substr(0, name.find('.')) + edition);
            manifest.Add(name, archive);
            server.Serve("LinuxBundles/" + name, {archive});
        }
        // Each call replaces the manifest, which then lists only the names of that call.
        server.Serve("LinuxBundles/LinuxBundles", {manifest.ToBundle("LinuxBundles").Pack()});
    }

    static void AwaitLoads() {
        test::AwaitInGame([] { return !SceneLoaderBase::IsResourcesAreWaiting(); });
    }
};

TEST_F(LanguageBundles, TheManifestDecidesWhichLanguagesThereAreAndAFailedSwitchCanBeTriedAgain) {
    Publish({"nonlanguage.locale", "english.locale", "russian.locale", "german.jpeg12"});
    Launch(With({"bundles.enabled=true", "device.language=Russian"}));
    AwaitScene("Menu");
    // The German bundle is in the manifest but does not end in .locale, so German is not offered.
    EXPECT_EQ(Languages::available_languages(), (std::vector{Language::English, Language::Russian}));
    EXPECT_EQ(Languages::GetLanguage(), Language::Russian);
    EXPECT_TRUE(LocalizationManager::GetSound("nonlanguage"));
    engine::Audio::StartRecording();
    // The menu may already be making sound, so the clip is judged by how much it adds. It is
    // played at the camera so that distance does not weaken it.
    const float before = test::Hear(0.05).Loudness();
    engine::Audio::PlayAt(LocalizationManager::GetSound("russian"), engine::Camera::Main()->Object().Position());
    EXPECT_GT(test::Hear(0.05).Loudness(), before + 0.01f);

    // English is still offered by the manifest, but its file is now gone. Both switches must leave
    // Russian in place.
    server.Serve("LinuxBundles/english.locale", {"", 404});
    for (const Language unreachable : {Language::German, Language::English}) {
        LocalizationManager::SetLanguage(unreachable);
        AwaitLoads();
        EXPECT_EQ(Languages::GetLanguage(), Language::Russian);
    }
    Publish({"english.locale"});
    LocalizationManager::SetLanguage(Language::English);
    AwaitLoads();
    EXPECT_TRUE(LocalizationManager::GetSound("english"));
    EXPECT_EQ(LocalizationManager::GetString("play_btn"), "Play");
}

TEST_F(LanguageBundles, WithoutAServerTheGameStartsInTheMainLanguageAndDoesNotSaveIt) {
    Launch(With({"bundles.enabled=true", "device.language=Russian"}));
    AwaitScene("Menu");
    EXPECT_EQ(MainManifest::GetState(), MainManifest::State::NotFound);
    EXPECT_EQ(LocalizationManager::GetString("play_btn"), "Play");
    // A saved fallback would override the device's language at later starts, even with the server
    // back.
    EXPECT_FALSE(Preferences::Has(Languages::settings_lang_pref));
}

TEST_F(LanguageBundles, AnUpdateFetchesAFreshManifestAndReplacesWhatHasChanged) {
    Publish({"nonlanguage.locale", "english.locale"});
    Launch(With({"bundles.enabled=true", "device.language=English"}));
    AwaitScene("Menu");
    const BundleVersion old = BundlesManager::GetBundle(1).GetHash();
    ASSERT_TRUE(BundleCache::Holds("nonlanguage.locale", old));

    Publish({"nonlanguage.locale", "english.locale"}, "2");
    BundlesManager::UpdateAndReloadAllBundles();
    // The old menu is still open at this point, so waiting for "Menu" alone could succeed before
    // the reload has begun.
    test::AwaitInGame(SceneLoaderBase::IsLoadingLevel);
    AwaitScene("Menu");
    EXPECT_TRUE(LocalizationManager::GetSound("nonlanguage2"));
    EXPECT_FALSE(BundleCache::Holds("nonlanguage.locale", old));
    EXPECT_EQ(Preferences::GetInt("MainManifestCacheVersion"), 2);
    EXPECT_THAT(log.errors, testing::Each(testing::HasSubstr("Sound ["))) << "these bundles lack the menu's music";
    EXPECT_LT(log.errors.size(), 10u);
}

TEST_F(LanguageBundles, OtherBundlesComeAndGoWithTheirScenesOrArePreloaded) {
    Publish({"nonlanguage.locale", "english.locale", "level", "extras"});
    Launch(With({"bundles.enabled=true", "device.language=English"}));
    const auto level = std::make_shared<ManagedBundle>(PathInfo::InProject("level"));
    const auto extras = std::make_shared<ManagedBundle>(PathInfo::InProject("extras"));
    level->dependentScenesArray = {"Empty"};
    level->unloadOnOtherScenes = extras->awakePrepare = true;
    // Added before the menu is reached, so that awakePrepare takes effect. They follow the two
    // language bundles, which makes level number 2 and extras number 3.
    BundlesManager::settings().bundles.insert(BundlesManager::settings().bundles.end(), {level, extras});

    AwaitScene("Menu");
    test::AwaitInGame([&] { return extras->isLoaded(); });
    EXPECT_FALSE(level->isLoaded());
    GoTo("Empty");
    EXPECT_TRUE(level->TryLoadAsset("level"));
    GoTo("Menu");
    EXPECT_FALSE(level->isLoaded());

    bool toldAtOnce = false;
    // For a bundle already loaded the callback must run inside the call itself: no frame passes
    // before the flag is checked.
    BundlesManager::LoadAsync(3, [&](const BundlePtr& bundle) { toldAtOnce = bundle == extras->loadedBundle(); });
    EXPECT_TRUE(toldAtOnce);
}

TEST_F(BundleServers, TextTablesCanComeFromTheWebToo) {
    server.Serve("texts/english.json", {R"({"data":[{"key":"play_btn","text":"From afar"}]})"});
    Launch(With({"project.text_path=" + server.Root() + "texts/", "device.language=English"}));
    AwaitScene("Menu");
    EXPECT_EQ(LocalizationManager::GetString("play_btn"), "From afar");
}

TEST(ManagedBundles, ABundleThatFailedAndIsLoadedAgainTellsOnlyItsNewListeners) {
    // No game is launched here, so a bare scene stands in for the frames to run in.
    engine::World::RegisterScene("InitScene", [](engine::Scene&) {});
    engine::World::LoadSceneNow("InitScene");
    const auto bundle = std::make_shared<ManagedBundle>(PathInfo::InProject("missing.bundle"));
    Steps heard;
    bundle->OnNextLoad([&](const BundlePtr&) { heard.push_back("first"); }).LoadAsync();
    test::AwaitInGame([&] { return !heard.empty(); });

    bundle->OnNextLoad([&](const BundlePtr&) { heard.push_back("second"); }).LoadAsync();
    test::AwaitInGame([&] { return heard.size() > 1; });
    // Leaves time for a late or repeated call to show. Had the first listener been kept, "first"
    // would be heard twice.
    test::RunFrames(10);
    EXPECT_THAT(heard, testing::ElementsAre("first", "second"));
}

}  // namespace
}  // namespace game
