/*
 * Checks the game's dealings with the app stores: reading its own store page, asking for a review,
 * looking for an update and keeping icons of other apps. A local web server stands in for the
 * stores, and the device's journal shows which links and checks were asked for. Pages and icons
 * are cached in the data folder, so several checks look at the files there.
 */
#include "game/framework/views/warning_panel.h"
#include "game/services/app_store/const_settings.h"
#include "game/services/app_store/in_app_review.h"
#include "game/services/app_store/in_app_update.h"
#include "game/services/app_store/store_pages.h"
#include "game/services/app_store/texture_2d_utils.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/settings.h"
#include "tests/support/running_game.h"
#include "tests/support/web_server.h"

namespace game {
namespace {

using namespace platform;
using Store = test::RunningGame;
using Info = std::optional<ApplicationInfo>;

Info ReadOwnPage(bool force) {
    // The outer optional tells whether the callback has come, the inner one whether it brought any
    // information.
    std::optional<Info> answer;
    ApplicationInfo::UpdateCurrent([&](const Info& info) { answer = info; }, force);
    test::AwaitInGame([&] { return answer.has_value(); });
    return *answer;
}

TEST_F(Store, ThePageIsReadAtMostEveryTwoDaysAndEveryCallerIsAnswered) {
    test::WebServer server;
    Launch({kPhone, "store.android_site=" + server.Root(), "store.ios_lookup=" + server.Root()});
    server.Trust();
    // A page without usable content gives no information and is not cached, so each of these two
    // costs a request.
    for (const char* useless : {"", "<html>"}) {
        server.Serve("store/apps/details", {useless});
        EXPECT_FALSE(ReadOwnPage(false));
    }

    // The first image is no icon and must be passed over. Tags and the character entity drop out
    // of the name, the link loses its leading slash, and of the screenshot only the address before
    // "2x" is kept.
    server.Serve("store/apps/details", {R"(<img src="logo"><img src="icon=w240"><h1 itemprop="name"><b>Crum&#39;ple</b>
        <a href="/store/apps/dev?id=7"><i data-screenshot-item-index=0 srcset="shot 2x">
        <meta itemprop="description" content="Dents"><p>Current Version</p><p>1.2.3</p>)"});
    const Info info = ReadOwnPage(false);
    ASSERT_TRUE(info);
    EXPECT_THAT((std::vector{info->artworkUrl100, info->trackName, info->artistId, info->imageURL(), info->description,
                             info->version}),
                testing::ElementsAre("icon=w240", "Crumple", "store/apps/dev?id=7", "shot", "Dents", "1.2.3"));
    EXPECT_EQ(ApplicationInfo::FromJson(*engine::ReadFile(folder / "cache/AppStoreInfo.json")).version, "1.2.3");
    EXPECT_TRUE(ReadOwnPage(false));
    // Two useless pages and one good one make three. The call just before was answered from the
    // cache.
    EXPECT_EQ(server.RequestsFor("store/apps/details"), 3);

    Settings::Set("device.profile", "desktop");
    server.Serve("us/lookup", {R"({"results": [{"trackId": 123456, "bundleId": "games.crumple"}]})"});
    // Forced, because the page read above is still fresh and would be returned instead. The
    // numeric id becomes the alias as text.
    ASSERT_TRUE(ReadOwnPage(true));
    EXPECT_EQ(ConstSettings::GetApplicationAlias(OperatingSystem::IOS), "123456");
}

TEST_F(Store, WithoutItsPluginAReviewFallsBackOnTheStorePageAndAnUpdateCheckEnds) {
    Launch({kPhone, "device.missing_plugin=com.rurozodedi.review.AppReviewBridge"});
    AwaitScene("Menu");
    bool done = false;
    // The review object is a temporary and is gone after this statement, so the callback must not
    // depend on it staying alive.
    InAppReviewAndroid([&] { done = true; }).launch();
    test::RunFrames(2);
    EXPECT_TRUE(done && !WarningPanel::IsShown());
    EXPECT_THAT(Device::Journal().back(), testing::StartsWith("link market://"));

    SceneLoaderBase::AddLoadable(std::make_shared<InAppUpdateLoadable>(std::make_unique<InAppUpdateAndroid>()));
    // Returns only if the loadable comes to an end without its plugin. Otherwise the transition
    // would hang.
    GoTo("Empty");
    EXPECT_THAT(Device::Journal(), testing::Contains("check"));
}

TEST_F(Store, IconsAreCachedByAliasAndASpoiltOneIsDeleted) {
    Launch();
    const engine::Texture icon{engine::Bitmap(3, 2, engine::kWhite)};
    Texture2DUtils::CacheLikeIconFor("a/b", icon);
    // The alias ends at the slash, so an icon stored for "a/b" is found under "a".
    EXPECT_EQ(Texture2DUtils::TryLoadIconFor("a")->Size(), engine::Vec2(3, 2));
    EXPECT_EQ(Texture2DUtils::Create(Texture2DUtils::EncodeToJPG(icon))->Width(), 3);

    // A file that cannot be decoded gives no icon and is removed, so that it does not fail again
    // on each later load.
    WriteFileAtomically(folder / "QelPromo/a.png", "spoilt");
    EXPECT_FALSE(Texture2DUtils::TryLoadIconFor("a"));
    EXPECT_FALSE(exists(folder / "QelPromo/a.png"));
}

}  // namespace
}  // namespace game
