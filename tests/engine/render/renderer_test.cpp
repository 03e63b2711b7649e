/*
 * Draws small scenes into a 200 by 100 picture and compares single pixels with the colours
 * expected there. A test places things before the camera, then SeenAt projects a world point to
 * its pixel and captures a new picture to read it. The counts of draws and triangles belong to the
 * latest capture, so they are read right after one. Environment, quality level and screen size are
 * global, and the fixture sets the first and last of these anew for each test.
 */
#include "engine/render/renderer.h"

#include <gmock/gmock.h>

#include "content/kit/mesh_builder.h"
#include "engine/core/assets.h"
#include "engine/core/log.h"
#include "engine/core/screen.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/overlay.h"
#include "engine/render/particle_system.h"
#include "engine/render/picture.h"
#include "engine/render/quality.h"
#include "engine/render/terrain.h"
#include "engine/render/trail.h"
#include "engine/render/visibility_watch.h"
#include "engine/scene/world.h"
#include "tests/support/frames.h"

using namespace engine;
using content::MeshBuilder;

namespace {

constexpr Color kRed{1, 0, 0, 1};
constexpr Color kGreen{0, 1, 0, 1};
constexpr Color kBlue{0, 0, 1, 1};

MATCHER_P(Is, color, "") {
    *result_listener << fmt::format("({:.2f}, {:.2f}, {:.2f}, {:.2f})", arg.r, arg.g, arg.b, arg.a);
    return glm::distance(arg.Rgba(), color.Rgba()) < 0.06f;
}

MaterialPtr Flat(Color color) { return MakeMaterial({.shading = Shading::Unlit, .color = color}); }
MeshPtr Cube() { return MeshBuilder().Box({}, Vec3(1)).Build(); }

/// A camera 10 m before the origin, looking at it, against black.
class Drawing : public testing::Test {
protected:
    Drawing() {
        Renderer::Install();
        Screen::SetSize({200, 100});
        // Without sky or fog, a pixel that nothing covers is plain black, which the tests read as
        // "not drawn".
        Environment::Current() = {.sky = {.visible = false, .horizon = kBlack}, .fog = {.enabled = false}};
    }
    ~Drawing() override { EXPECT_EQ(Log::ErrorCount(), 0); }

    // The default argument is evaluated at each call, so things share a mesh only when a test
    // passes the same one on.
    MeshRenderer& Place(Vec3 position, MaterialPtr material, MeshPtr mesh = Cube()) {
        return AddMesh(World::Create("Thing", position), std::move(mesh), std::move(material));
    }
    // Gives the colour of whatever is nearest to the camera along the line to the point, which
    // need not be the thing at the point.
    Color SeenAt(Vec3 point) {
        const Vec3 pixel = camera.WorldToScreen(point);
        return Renderer::Capture().Get(FloorToInt(pixel.x), FloorToInt(pixel.y));
    }
    // Pitched down by 90 degrees, the camera still has x to the right, and z points up the
    // picture.
    void LookDown() { camera.Object().SetPose({0, 10, 0}, Euler(90, 0, 0)); }

    // Member initialisers run before the constructor's body, so the camera is created before the
    // renderer is installed and the screen gets its size.
    Camera& camera = World::Create("Camera", {0, 0, -10}).Add<Camera>();
};

TEST_F(Drawing, RightIsRightAndUpIsUp) {
    Place({3, 0, 0}, Flat(kRed));
    Place({0, 3, 0}, Flat(kGreen));
    const Bitmap picture = Renderer::Capture();
    // Rows count from the bottom, so the cube 3 m up is found at row 77 and not at 23. Column 73
    // is 127 mirrored about the middle, which a flipped picture would colour red.
    EXPECT_THAT(picture.Get(127, 50), Is(kRed));
    EXPECT_THAT(picture.Get(100, 77), Is(kGreen));
    EXPECT_THAT(picture.Get(73, 50), Is(kBlack));

    const Vec3 pixel = camera.WorldToScreen({3, 0, 0});
    EXPECT_NEAR(pixel.x, 126, 0.5);
    // The way back works because the z of a screen point carries its depth.
    EXPECT_LT(Distance(camera.ScreenToWorld(pixel), Vec3(3, 0, 0)), 1e-4);
}

TEST_F(Drawing, OnlyFrontFacesShowAlsoWhenMirrored) {
    SceneObject& sign = Place({}, Flat(kRed), MeshBuilder().Sign({}, {2, 2}).Build()).Object();
    EXPECT_THAT(SeenAt({}), Is(kRed));
    // A negative scale reverses the winding of the triangles, so culling has to be reversed with
    // it or the front would vanish.
    sign.SetLocalScale({-1, 1, 1});
    EXPECT_THAT(SeenAt({}), Is(kRed));
    sign.SetEulerAngles({0, 180, 0});
    EXPECT_THAT(SeenAt({}), Is(kBlack));
}

TEST_F(Drawing, ARewrittenMeshIsRedrawnAndItsTwinIsNot) {
    MeshRenderer& dented = Place({-3, 0, 0}, Flat(kRed));
    Place({3, 0, 0}, Flat(kRed), dented.mesh);
    Mesh& own = *dented.OwnMesh();
    // Looking before the change makes sure the mesh has been drawn once, so the new positions must
    // replace what the renderer already holds.
    ASSERT_THAT(SeenAt({-3, 0, 0}), Is(kRed));

    std::vector<Vec3> positions = own.Positions();
    for (Vec3& position : positions) position.y += 3;
    own.SetPositions(positions);
    EXPECT_THAT(SeenAt({-3, 0, 0}), Is(kBlack));
    EXPECT_THAT(SeenAt({-3, 3, 0}), Is(kRed));
    EXPECT_THAT(SeenAt({3, 0, 0}), Is(kRed));
}

TEST_F(Drawing, CopiesShareADrawAndKeepTheirOverrides) {
    const MeshRenderer& first = Place({-3, 0, 0}, Flat(kRed));
    Place({3, 0, 0}, first.materials[0], first.mesh).overrides.color = kBlue;
    EXPECT_THAT(SeenAt({-3, 0, 0}), Is(kRed));
    EXPECT_THAT(SeenAt({3, 0, 0}), Is(kBlue));
    // Two cubes of 12 triangles, drawn once for the picture and once for the shadows, make 48. The
    // two draws are one for each pass, with both cubes in it.
    EXPECT_EQ(Renderer::LastCounts().triangles, 48u) << "two cubes, and their shadows";
    EXPECT_EQ(Renderer::LastCounts().draws, 2u);
}

TEST_F(Drawing, StaticMeshesAreBatchedAndStillFollowChanges) {
    Quality::SetLevel(0);
    const MaterialPtr red = Flat(kRed);
    std::vector<Ref<MeshRenderer>> row;
    // Each cube has a mesh of its own and just the material is shared, so a single draw means that
    // they were merged.
    for (const float x : {-3.0f, 0.0f, 3.0f}) row.emplace_back(Place({x, 0, 0}, red))->isStatic = true;
    EXPECT_THAT(SeenAt({}), Is(kRed));
    EXPECT_EQ(Renderer::LastCounts().draws, 1u);

    // The batch has been drawn by now, so hiding or moving one member must undo its part of it and
    // leave the neighbours standing.
    row[1]->Object().SetActive(false);
    EXPECT_THAT(SeenAt({}), Is(kBlack));
    EXPECT_THAT(SeenAt({3, 0, 0}), Is(kRed));
    row[2]->Object().Move({0, 3, 0});
    EXPECT_THAT(SeenAt({3, 3, 0}), Is(kRed));
}

TEST_F(Drawing, AFarMeshIsSimplifiedAndKeepsItsDents) {
    Quality::SetLevel(0);
    // The panel has to be cut into cells: a bare quad has vertices at its corners alone, and none
    // within 2 m of the middle to raise.
    MeshRenderer& panel =
        Place({}, Flat(kRed), MeshBuilder().Cells(1).Quad({-4, -4, 0}, {-4, 0, 0}, {4, 0, 0}, {4, -4, 0}).Build());
    panel.simplifyWhenFar = true;
    EXPECT_THAT(SeenAt({0, -2, 0}), Is(kRed));
    EXPECT_LT(Renderer::LastCounts().triangles, 16u);

    std::vector<Vec3> positions = panel.mesh->Positions();
    for (Vec3& position : positions) position.y += position.y == 0 && std::abs(position.x) < 2 ? 2 : 0;
    panel.mesh->SetPositions(positions);
    test::RunSeconds(1);
    // The panel's top edge was at y = 0, so this point is red only if the simplified mesh was made
    // again from the raised vertices.
    EXPECT_THAT(SeenAt({0, 1, 0}), Is(kRed));
}

TEST_F(Drawing, ADepthMaskHidesOnlyLaterRenderOrders) {
    // The mask stands nearer to the camera and writes depth but no colour. What is drawn before it
    // stays; what is drawn after it fails the depth test behind it.
    Place({0, 0, -3}, MakeMaterial({.blending = Blending::DepthMask, .renderOrder = 3001}));
    const MaterialPtr car = Place({}, Flat(kRed)).materials[0];
    EXPECT_THAT(SeenAt({}), Is(kRed));
    car->renderOrder = 3002;
    EXPECT_THAT(SeenAt({}), Is(kBlack));
}

TEST_F(Drawing, SeeThroughThingsBlendFromFarToNear) {
    // The near red cube is created first, so drawing in order of creation would fail. Blue over
    // black gives 0.5 blue; red over that gives 0.5 red and 0.25 blue.
    for (const auto& [z, color] : {std::pair{-2.0f, kRed}, {0.0f, kBlue}}) {
        Place({0, 0, z}, MakeMaterial({.shading = Shading::Unlit,
                                       .blending = Blending::Alpha,
                                       .renderOrder = RenderOrder::Transparent,
                                       .color = color.WithAlpha(0.5f)}));
    }
    EXPECT_THAT(SeenAt({}), Is(Color{0.5f, 0, 0.25f, 1}));
}

TEST_F(Drawing, FogGrowsWithDistance) {
    // The cube's front face is at z = 0, 10 m from the camera and halfway between the fog's start
    // at 5 and end at 15, hence the even mix.
    Place({0, 0, 0.5f}, Flat(kRed));
    Environment::Current().fog = {.color = kBlue, .start = 5, .end = 15};
    EXPECT_THAT(SeenAt({}), Is(Color{0.5f, 0, 0.5f, 1}));
}

TEST_F(Drawing, EveryQualityLevelShadesTheGroundUnderAThing) {
    LookDown();
    // A vignette would darken the ground toward the picture's edges and spoil the comparison of
    // places.
    camera.Object().Add<PostProcess>().vignette = 0;
    // With the sun at 45 degrees on the +x side, a cube 3 m up throws its shadow 3 m toward -x.
    Environment::Current().sun = {.elevation = 45, .azimuth = 90};
    const MaterialPtr grey = MakeMaterial({.color = {0.6f, 0.6f, 0.6f}});
    Place({}, grey, MeshBuilder().Plane({}, {40, 40}).Build());
    Place({0, 3, 0}, grey);
    World::Create("Blob", {3, 0, 0}).Add<BlobShadow>();

    for (int level = 0; level < Quality::kLevelCount; ++level) {
        Quality::SetLevel(level);
        const float open = SeenAt({-6, 0, 0}).g;
        // Level 0 casts no shadows, so there the ground at -3 must be as bright as open ground;
        // the blob at +3 darkens it at every level.
        EXPECT_EQ(SeenAt({-3, 0, 0}).g < open * 0.8f, level > 0) << level;
        EXPECT_LT(SeenAt({3, 0, 0}).g, open * 0.8f) << level;
    }
}

TEST_F(Drawing, ALampLightsWhatIsInItsRangeAndBeam) {
    LookDown();
    Environment& night = Environment::Current();
    night.sun.color = night.skyLight = night.groundLight = kBlack;
    Place({}, MakeMaterial(), MeshBuilder().Plane({}, {40, 40}).Build());
    Light& lamp = World::Create("Lamp", {0, 2, 0}, Euler(90, 0, 0)).Add<Light>();
    lamp.range = 6;
    EXPECT_GT(SeenAt({3, 0, 0}).r, 0.2f);
    // From a height of 2 m this point is about 7.3 m away, beyond the range of 6; the one at 3 m
    // is 3.6 m away.
    EXPECT_THAT(SeenAt({7, 0, 0}), Is(kBlack));

    // A full angle of 60 degrees lights a circle of 2 * tan(30), about 1.15 m, so the point 3 m
    // out falls dark.
    lamp.coneAngle = 60;
    EXPECT_GT(SeenAt({}).r, 0.5f);
    EXPECT_THAT(SeenAt({3, 0, 0}), Is(kBlack));
}

TEST_F(Drawing, TerrainShowsItsLayersWhereTheyLie) {
    LookDown();
    auto land = std::make_shared<TerrainData>(16, 16, 33, 2, 2);
    // Of the 2 by 2 weights, the column at the greater x goes over to layer 1 in both rows; the
    // other column stays with layer 0.
    for (int z = 0; z < 2; ++z) {
        land->SetLayerWeight(1, z, 0, 0);
        land->SetLayerWeight(1, z, 1, 1);
    }
    Terrain& terrain = World::Create("Land", {-8, 0, -8}).Add<Terrain>();
    terrain.data = land;
    terrain.layerColors = {kRed, kGreen};
    terrain.material = Flat(kWhite);
    EXPECT_THAT(SeenAt({-5, 0, 0}), Is(kRed));
    EXPECT_THAT(SeenAt({5, 0, 5}), Is(kGreen));
}

TEST_F(Drawing, ParticlesFlyAndDieAndTrailsFade) {
    ParticleSystem& sparks = World::Create("Sparks").Add<ParticleSystem>();
    sparks.settings = {.look = ParticleLook::Glow, .gravity = 4};
    sparks.Emit({.velocity = Vec3(3, 0, 0), .size = 2, .lifetime = 2, .color = kRed});
    Trail& trail = World::Create("Trail", {-4, 3, 0}).Add<Trail>();
    trail.flat = false;
    trail.glows = true;
    trail.lifetime = 3;
    trail.width = 1;
    trail.color = kGreen;
    for (int frame = 0; frame < 60; ++frame) {
        trail.Object().Move({0.1f, 0, 0});
        test::RunFrames();
    }
    // After 60 frames, one second, the spark has flown 3 m along x and fallen 4 / 2 = 2 m. The
    // trail has run from x = -4 to 2, past 0.
    EXPECT_THAT(SeenAt({3, -2, 0}), Is(kRed));
    EXPECT_THAT(SeenAt({0, 3, 0}), Is(kGreen));

    test::RunSeconds(3.1);
    EXPECT_EQ(sparks.LivingCount(), 0);
    EXPECT_THAT(SeenAt({0, 3, 0}), Is(kBlack));
}

TEST_F(Drawing, OverlaysAreClippedAndFollowTheirTextures) {
    // Unsmoothed, the two texels meet at a sharp edge: over the 40 pixel quad, column 10 reads the
    // left one and column 30 the right.
    const auto texture = std::make_shared<Texture>(Bitmap(2, 1, kRed), TextureSettings{.smooth = false});
    const auto fill = [&](DrawList& list, Rect area, Rect clip) {
        list.AddQuad({.texture = texture, .clip = clip}, {area.min, {0, 0}, kWhite},
                     {{area.min.x, area.max.y}, {0, 1}, kWhite}, {area.max, {1, 1}, kWhite},
                     {{area.max.x, area.min.y}, {1, 0}, kWhite});
    };
    Overlay::OnCollect.Add(&camera, [&](Overlay& overlay) {
        fill(overlay.screen, {{0, 0}, {40, 40}}, {{0, 0}, {40, 20}});
        fill(overlay.world.emplace_back().list, {{-3, -3}, {3, 3}}, {{-3, 0}, {3, 3}});
    });
    Place({-2, 2, -1}, Flat(kGreen));
    EXPECT_THAT(Renderer::Capture().Get(30, 10), Is(kRed));
    EXPECT_THAT(Renderer::Capture().Get(30, 30), Is(kBlack));
    EXPECT_THAT(SeenAt({2, 2, 0}), Is(kRed));
    EXPECT_THAT(SeenAt({2, -2, 0}), Is(kBlack));
    EXPECT_THAT(SeenAt({-2, 2, -1}), Is(kGreen)) << "the world hides a panel";

    texture->Paste(Bitmap(1, 1, kBlue), 1, 0);
    EXPECT_THAT(Renderer::Capture().Get(30, 10), Is(kBlue));
    EXPECT_THAT(Renderer::Capture().Get(10, 10), Is(kRed));
}

TEST_F(Drawing, APictureIsComposedOnceAndOnlyWhenShown) {
    int composed = 0;
    const TexturePtr picture = MakePicture(32, 32, [&] {
        ++composed;
        PictureScene scene{.environment = {.sky = {.visible = false}}};
        scene.Add(MeshBuilder().Sphere({50, 0, 0}, 1).Build(), {Flat(kGreen)});
        scene.Frame(30, 20, 1);
        return scene;
    });
    Place({}, MakeMaterial({.shading = Shading::Unlit, .texture = picture}), MeshBuilder().Sign({}, {4, 4}).Build());
    Place({5, 0, 0}, Flat(kRed));
    // Frames alone draw no picture here, so nothing may be composed until the first capture.
    test::RunFrames(2);
    EXPECT_EQ(composed, 0);

    EXPECT_THAT(SeenAt({}), Is(kGreen));
    // Composing draws another scene in the midst of this one, and the main picture must come out
    // whole.
    EXPECT_THAT(SeenAt({5, 0, 0}), Is(kRed));
    EXPECT_EQ(composed, 1);
    EXPECT_THAT(picture->Pixels().Get(0, 0), Is(kClear));
    EXPECT_THAT(picture->Pixels().Get(16, 4), Is(kGreen)) << "it fills its frame";
}

TEST_F(Drawing, AnySizeAndMissingPiecesAreSurvived) {
    Place({}, nullptr);
    Place({}, Flat(kRed), nullptr);
    Place({}, MakeMaterial({.texture = std::make_shared<Texture>(Bitmap())}), MakeMesh({.subMeshes = {{}}}));
    // A thing without a material shows in magenta; the one without a mesh adds nothing, or red
    // might show here.
    EXPECT_THAT(SeenAt({}), Is(Color{1, 0, 1, 1}));
    for (const IVec2& size : {IVec2(0), IVec2(3, 900)}) {
        Screen::SetSize(size);
        // Compares with the screen's own height and not with the size asked for, as the screen may
        // not take a size of zero as it is.
        EXPECT_EQ(Renderer::Capture().Height(), Screen::Height());
    }
}

TEST_F(Drawing, VisibilityIsNoticedWithoutAGraphicsDevice) {
    struct Watcher : Component {
        std::string heard;
        void OnBecameVisible() override { heard += "+"; }
        void OnBecameInvisible() override { heard += "-"; }
    };
    MeshRenderer& renderer = Place({}, Flat(kRed));
    const Watcher& watcher = renderer.Object().Add<Watcher>();
    renderer.Object().Add<VisibilityWatch>();
    test::RunFrames(2);
    camera.Object().SetEulerAngles({0, 180, 0});
    test::RunFrames(2);
    EXPECT_FALSE(renderer.IsVisible());
    camera.Object().SetEulerAngles({});
    test::RunFrames(2);
    renderer.SetEnabled(false);
    test::RunFrames(1);

    // The four signs are: first seen, camera turned away, camera turned back, renderer switched
    // off.
    EXPECT_EQ(watcher.heard, "+-+-");
    // The memory map lists the libraries loaded into the process, so this also fails if anything
    // earlier in the same process loaded such a driver. For that reason the test takes no capture.
    EXPECT_THAT(ReadFile("/proc/self/maps").value(), testing::Not(testing::HasSubstr("_dri.so")));
}

TEST(Bitmap, SurvivesPngAndRefusesRubbish) {
    Bitmap bitmap(3, 2, kBlue);
    bitmap.Set(2, 0, kRed.WithAlpha(0.5f));
    std::vector<uint8_t> png = bitmap.EncodePng();
    EXPECT_TRUE(std::ranges::equal(Bitmap::Decode(png).value().Bytes(), bitmap.Bytes()));
    png.resize(png.size() / 2);
    // A cut-off file gives an empty result, while a failed save throws.
    EXPECT_FALSE(Bitmap::Decode(png));
    EXPECT_THROW(bitmap.SavePng("/nowhere/picture.png"), std::runtime_error);
}

}  // namespace
