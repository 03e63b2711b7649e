/*
 * Checks packing, naming and caching of asset bundles against a test web server and a fresh data
 * folder. The server's request count tells whether a bundle came from the cache or was fetched
 * again.
 */
#include "platform/bundles/bundle_cache.h"
#include "platform/bundles/bundle_load.h"
#include "tests/support/data_folder_fixture.h"
#include "tests/support/waiting.h"
#include "tests/support/web_server.h"

using namespace platform;

namespace {

// The empty asset is there to show that an entry without contents survives packing.
const AssetBundle kSounds{"english.locale", {{"sounds/Horn.flac", std::string(5000, 'h')}, {"empty", ""}}};

using Bundles = test::WithDataFolder;

BundlePtr Download(BundleDownload download) {
    BundleLoad load(std::move(download));
    test::Await([&] { return load.IsDone(); });
    return load.Bundle();
}

TEST_F(Bundles, ComeBackAsTheyWerePackedUnlessDamaged) {
    std::string archive = kSounds.Pack();
    const auto bundle = AssetBundle::Unpack(archive);
    ASSERT_TRUE(bundle);
    EXPECT_EQ(bundle->name, kSounds.name);
    EXPECT_EQ(bundle->assets, kSounds.assets);
    // Found without its folder and extension and in another case.
    EXPECT_EQ(bundle->Find("horn"), &bundle->assets.at("sounds/Horn.flac"));

    EXPECT_FALSE(AssetBundle::Unpack(""));
    EXPECT_FALSE(AssetBundle::Unpack(archive.substr(0, archive.size() / 2)));
    // The name takes up 9 characters, so offset 14 lies beyond it and the name itself stays
    // intact.
    archive[archive.find("Horn.flac") + 14] ^= 1;  // In the packed contents.
    EXPECT_FALSE(AssetBundle::Unpack(archive));
}

TEST_F(Bundles, NoNameLeadsOutOfTheCache) {
    // Each name is tried for a bundle, for an asset and in a manifest, and FileOf must still give
    // a path inside the cache folder.
    for (const std::string name : {"../up", "/root", "a/../../up", "..", "a\\..\\up", "c:up"}) {
        EXPECT_FALSE(AssetBundle::Unpack(AssetBundle{name, {{"a", "x"}}}.Pack())) << name;
        EXPECT_FALSE(AssetBundle::Unpack(AssetBundle{"a", {{name, "x"}}}.Pack())) << name;
        BundleManifest manifest;
        manifest.Add(name, "");
        EXPECT_FALSE(BundleManifest::From(manifest.ToBundle("list"))) << name;
        EXPECT_TRUE(BundleCache::FileOf(name, {}).lexically_normal().string().starts_with(
            (folder / "cache/bundles/").string()));
    }
}

TEST_F(Bundles, OnlyAFileWithTheManifestsDigestIsCachedAndASpoiltCopyIsFetchedAgain) {
    test::WebServer server;
    server.Trust();
    BundleManifest written;
    written.Add(kSounds.name, kSounds.Pack());
    // The lookup ignores the leading slash and the case.
    const BundleManifest::Entry entry = *BundleManifest::From(written.ToBundle("list"))->Find("/English.locale");
    const BundleDownload download{server.Root() + entry.name, entry.version, entry.digest};

    // A well-formed bundle under the right name, but with another digest: it must be neither
    // returned nor cached.
    server.Serve(entry.name, {AssetBundle{entry.name, {{"other", "x"}}}.Pack()});
    EXPECT_FALSE(Download(download));
    EXPECT_FALSE(BundleCache::Holds(entry.name, entry.version));

    server.Serve(entry.name, {kSounds.Pack()});
    EXPECT_TRUE(Download(download));
    // Served from the cache, so the count stays at two: the wrong file and the right one.
    EXPECT_TRUE(Download(download));
    EXPECT_EQ(server.RequestsFor(entry.name), 2);

    // The copy is still in its place but no longer matches, which costs a third request.
    WriteFileAtomically(BundleCache::FileOf(entry.name, entry.version), "spoilt");
    EXPECT_TRUE(Download(download));
    EXPECT_EQ(server.RequestsFor(entry.name), 3);

    // No digest is given here, and the new version is stored beside the first until the others are
    // cleared.
    EXPECT_TRUE(Download({download.url, BundleVersion::OfNumber(2)}));
    BundleCache::ClearOtherVersions(download.url, BundleVersion::OfNumber(2));
    EXPECT_FALSE(BundleCache::Holds(entry.name, entry.version));
    EXPECT_TRUE(BundleCache::Holds(entry.name, BundleVersion::OfNumber(2)));
}

}  // namespace
