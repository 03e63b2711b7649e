/*
 * Checks the tools that merge meshes, build atlases, combine skins and draw crowds, mostly by
 * comparing pictures: the scene is rendered with its sources, a tool replaces them, and the new
 * picture must look the same. The fixture gives every such test a small screen, a black background
 * and a camera facing the row of boxes. Errors and advice are read from a log captured alongside.
 */
#include <gmock/gmock.h>

#include "content/kit/mesh_builder.h"
#include "engine/core/screen.h"
#include "engine/render/camera.h"
#include "engine/render/environment.h"
#include "engine/render/renderer.h"
#include "engine/scene/world.h"
#include "game/game_shell/helpers/developer_scripts.h"
#include "game/game_shell/mesh_tools/mesh_combine.h"
#include "game/game_shell/mesh_tools/mesh_merge.h"
#include "game/game_shell/mesh_tools/skinned_mesh_tools.h"
#include "tests/support/frames.h"
#include "tests/support/log_capture.h"
#include "tests/support/temp_folder.h"

namespace test {
namespace {

using namespace engine;
using namespace game;
using content::MeshBuilder;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

class MeshTools : public testing::Test {
protected:
    MeshTools() {
        Renderer::Install();
        Screen::SetSize({240, 120});
        // Sky and fog are off so that the background is pure black, which is how ExpectSamePicture
        // tells lit pixels from empty ones.
        Environment::Current() = {.sky = {.visible = false, .horizon = kBlack}, .fog = {.enabled = false}};
        World::Create("Camera", {10, 2, -10}).Add<Camera>();
    }

    /// A row of turned and stretched boxes at x = 5, 10 and 15, under a tool that stands anywhere but at the origin.
    MeshMerge& AddMerge(const std::array<MaterialPtr, 3>& materials, const MeshPtr& mesh = Box()) {
        auto& merge = World::Create("Tool", {3, -2, 1}, Euler(10, 40, 0)).Add<MeshMerge>();
        for (int i = 0; i < 3; ++i) {
            SceneObject& item = World::Create("Item", {5 + 5 * i, 2, 1}, Euler(20, 30 * i, 0));
            item.SetLocalScale({2, 3, 1});
            AddMesh(item, mesh, materials[i]);
            merge.items.emplace_back(item);
        }
        merge.material = materials[0];
        // The material and the one-pixel texture are blank targets that the atlas tests fill in;
        // tests that only combine do not need them.
        merge.newMat = MakeMaterial();
        merge.atlasTexture = std::make_shared<Texture>(Bitmap{1, 1}, TextureSettings{.smooth = false});
        return merge;
    }

    static MeshPtr Box() {
        MeshData box = MeshBuilder{}.Box({}, Vec3{1}).Data();
        // Moves the coordinates into 0 to 1 and keeps them off the borders: 0.5 becomes 1 and is
        // held to 0.99, so a sample does not fall on the edge of a neighbour in the atlas.
        for (Vec2& uv : box.uvs) uv = glm::clamp(uv + 0.5f, 0.01f, 0.99f);
        return MakeMesh(box, "Box");
    }

    static Bitmap Picture() {
        // A frame has to pass first, so that components added just before get to do their work.
        RunFrames();
        return Renderer::Capture();
    }

    // Compares the current screen with an earlier picture, allowing for small differences along
    // edges. With 1000 lit pixels, fewer than 20 may differ.
    static void ExpectSamePicture(const Bitmap& expected) {
        const Bitmap seen = Picture();
        int lit = 0, different = 0;
        for (int y = 0; y < seen.Height(); ++y) {
            for (int x = 0; x < seen.Width(); ++x) {
                lit += expected.Get(x, y).Rgba() != kBlack.Rgba();
                different += glm::distance(seen.Get(x, y).Rgba(), expected.Get(x, y).Rgba()) > 0.05f;
            }
        }
        // Without this, two black pictures would pass as equal.
        EXPECT_GT(lit, 300);
        EXPECT_LT(different, lit / 50);
    }

    MaterialPtr red = MakeMaterial({.color = {1, 0, 0}}), blue = MakeMaterial({.color = {0, 0, 1}});
    LogCapture log;
};

TEST_F(MeshTools, CellsShowWhatTheirSourcesDidAndAnItemOnABorderJoinsOne) {
    MeshMerge& merge = AddMerge({red, red, red});
    const Bitmap sources = Picture();
    merge.combineType = MeshMerge::CombineType::Cube;
    merge.gridMaxSize = {20, 10};
    // The range has not been set yet, so this call must stop with an error and leave the sources
    // for the second attempt.
    merge.CombineMeshes();
    EXPECT_THAT(log.errors, ElementsAre(HasSubstr("range")));

    merge.range = 10;
    merge.CombineMeshes();
    // A range of 10 cuts the grid into two cells. The boxes at 5 and 15 are clear cases; the one
    // at 10 stands on the border, and the sum of 3 shows that it was neither lost nor taken twice.
    EXPECT_EQ(merge.groupedItems.at(0).cellItems.size() + merge.groupedItems.at(1).cellItems.size(), 3u);
    EXPECT_FALSE(World::Find("Item"));
    ExpectSamePicture(sources);
    merge.Undo();
    // Undo switches the sources back on but leaves the combined cells in the scene.
    EXPECT_TRUE(World::Find("Item") && World::Find("Cell_1"));
}

TEST_F(MeshTools, AnItemOnTheGridsFarEdgeJoinsTheLastCell) {
    MeshMerge& merge = AddMerge({red, red, red});
    merge.combineType = MeshMerge::CombineType::Cube;
    merge.range = 10;
    merge.gridMaxSize = {20, 10};
    // An item at 20 would fall into column 20 / 10 = 2, one past the last, and one at depth 10
    // into a second row that does not exist. Both have to be drawn back into the grid.
    const std::array<std::pair<Vec2, int>, 3> placesAndCells{{{{20, 10}, 1}, {{20, 0}, 1}, {{0, 10}, 0}}};
    for (size_t i = 0; i < placesAndCells.size(); ++i) {
        const Vec2 place = placesAndCells[i].first;
        // The second coordinate of a place is depth in the world, not height.
        merge.items[i]->SetPosition({place.x, 2, place.y});
    }
    merge.CombineMeshes();
    for (size_t i = 0; i < placesAndCells.size(); ++i) {
        const auto [place, cell] = placesAndCells[i];
        EXPECT_THAT(merge.groupedItems.at(cell).cellItems, Contains(merge.items[i])) << place.x << ", " << place.y;
        EXPECT_FALSE(merge.items[i]->IsActive());
    }
}

TEST_F(MeshTools, TooManyVerticesStopTheMergeAndGetAdvice) {
    // One triangle is enough here, since the limit concerns vertices.
    MeshMerge& merge =
        AddMerge({red, red, red}, MakeMesh({.positions = std::vector<Vec3>(40000), .subMeshes = {{0, 1, 2}}}));
    merge.range = 10;
    merge.CombineMeshes();
    // Counting stops at the second item, where 2 * 40000 passes the limit; the advice below counts
    // all three and reports 120000.
    EXPECT_THAT(log.errors, ElementsAre("Can't combine meshes with more than 65 536 vertices ! (80000)"));
    // A merge that fails must leave its sources switched on.
    EXPECT_TRUE(merge.items[0]->IsActive());
    merge.CalculatePerfectCellSize();
    EXPECT_THAT(log.infos, Contains("The first cell has more than 65 536 vertices (120000), please lower the size to "
                                    "something like : 4"));
}

TEST_F(MeshTools, AnAtlasKeepsEachItemsOwnLook) {
    Bitmap halves{8, 8, Color{0, 1, 0}};
    // The left half turns white and the right stays green, so a mirrored or shifted atlas region
    // would show in the picture.
    halves.Paste(Bitmap{4, 8, kWhite}, 0, 0);
    const MaterialPtr striped =
        MakeMaterial({.texture = std::make_shared<Texture>(halves, TextureSettings{.smooth = false})});
    const TempFolder folder;
    MeshMerge& merge = AddMerge({red, striped, blue});
    merge.path = folder.Path();
    // The name also becomes the file name of the saved atlas, looked for below.
    merge.atlasTexture->name = "Atlas";
    const Bitmap sources = Picture();

    merge.AtlasAndCombine();
    ExpectSamePicture(sources);
    EXPECT_TRUE(std::filesystem::exists(folder / "Atlas.png"));
    // The combined cell goes first, so that the next comparison shows what AtlasUVS produces and
    // not the earlier result.
    DestroyNow(World::Find("Cell_Atlased"));
    merge.AtlasUVS();
    ExpectSamePicture(sources);
}

TEST_F(MeshTools, ACombinedMeshOutlastsASourceThatCarriesTheCombiner) {
    const MeshMerge& merge = AddMerge({red, blue, red});
    const Bitmap sources = Picture();
    // The combiner sits on one of its own sources, so switching the sources off must not take the
    // combined mesh with it. The list is filled before the next frame, when the combining happens.
    auto& combine = merge.items[0]->Add<MeshCombine>();
    for (const Ref<SceneObject>& item : merge.items) combine.meshFilters.push_back(item->Get<MeshRenderer>());
    ExpectSamePicture(sources);
    EXPECT_FALSE(World::Find("Item"));

    auto& groups = World::Create("Groups").Add<MeshCombineGroup>();
    groups.allMeshFilters = combine.meshFilters;
    // The second filter now has a mesh that no other shares. A mesh used once makes no group,
    // which leaves one group with the first and third filters.
    groups.allMeshFilters[1]->mesh = MakeMesh(Box()->Data(), "Other");
    groups.SetGroup();
    ASSERT_EQ(groups.meshGroups.size(), 1u);
    EXPECT_THAT(groups.meshGroups[0].meshFilters, ElementsAre(combine.meshFilters[0], combine.meshFilters[2]));
}

/// An upright bar at `x` whose upper half follows the second of two bones.
std::shared_ptr<SkinnedMesh> Limb(float x) {
    auto limb = std::make_shared<SkinnedMesh>();
    limb->rest = MeshBuilder{}.Cells(1).Box({x, 3, 0}, {1.5f, 6, 1}).Data();
    // The second bind pose cancels the height of 3 at which the upper bone rests, so the limb
    // keeps its shape until that bone moves. Figures using this skin must place the bone there.
    limb->bindPoses = {Mat4{1}, glm::translate(Mat4{1}, {0, -3, 0})};
    // The comparison serves as the bone index: 0 up to and including height 3, and 1 above it.
    for (const Vec3& position : limb->rest.positions) limb->boneWeights.push_back({{position.y > 3}});
    return limb;
}

TEST_F(MeshTools, CombinedSkinsMoveLikeTheirSources) {
    SceneObject& figure = World::Create("Figure", {10, -1, 0});
    SceneObject& hip = figure.AddChild("Hip");
    const AvatarUtilities::Bones bones{hip, hip.AddChild("Chest", {0, 3, 0})};
    const auto left = Limb(-2), right = Limb(2);
    // Only one of the two skins has this shape, so combining must keep it to that skin's vertices.
    right->blendShapes["Wide"].positions.assign(right->rest.positions.size(), {2, 0, 0});

    const auto addSkin = [&](SkinnedMeshPtr skin, MaterialPtr material) -> SkinnedMeshRenderer& {
        auto& renderer = figure.AddChild("Skin").Add<SkinnedMeshRenderer>();
        std::tie(renderer.skin, renderer.bones) = std::pair{skin, bones};
        renderer.materials = {material};
        return renderer;
    };
    // Enables just the given renderers and poses the whole figure, whose bones they all share. At
    // a bend of 60 the shape weight is 60 / 60 = 1, so bones and shape are tested in one picture.
    const auto photograph = [&](std::vector<SkinnedMeshRenderer*> shown, float bend) {
        for (const auto& each : figure.GetAllInChildren<SkinnedMeshRenderer>()) {
            each->SetEnabled(std::ranges::count(shown, each.Get()) > 0);
            each->shapeWeights["Wide"] = bend / 60;
        }
        bones[1]->SetLocalEulerAngles({0, 0, bend});
        return Picture();
    };

    const std::vector sources{&addSkin(left, red), &addSkin(right, red)};
    SkinnedMeshRenderer& avatar = AvatarUtilities::Combine(hip, bones, {{left, {red}}, {right, {red}}});
    auto& optimizer = figure.Add<SinnedMeshOptimizer>();
    // The optimizer starts from a renderer with the left limb alone, and has to rebuild it from
    // both meshes listed below.
    optimizer._rigRenderer = {addSkin(left, red)};
    optimizer.mesh = {left, right};
    const Bitmap upright = photograph(sources, 0), bent = photograph(sources, 60);
    // If the pose did not change the picture, the comparisons below would prove nothing.
    EXPECT_FALSE(std::ranges::equal(upright.Bytes(), bent.Bytes()));
    for (SkinnedMeshRenderer* combined : {&avatar, optimizer._rigRenderer[0].Get()}) {
        photograph({combined}, 60);
        ExpectSamePicture(bent);
        // Both parts are red, so they must end up in a single submesh.
        EXPECT_EQ(combined->skin->rest.subMeshes.size(), 1u);
    }

    AvatarUtilities::Combine(avatar, hip, bones, {{left, {blue}}, {left, {red}}});
    EXPECT_THAT(avatar.materials, ElementsAre(blue, red));
    // The left limb is listed twice with different materials: its vertices are stored once, and
    // the materials keep the order in which they were given.
    EXPECT_EQ(avatar.skin->rest.positions.size(), left->rest.positions.size());
}

TEST_F(MeshTools, TheCrowdComesAndGoesInWavesAndIsDrawnInFewCalls) {
    auto& waves = World::Create("Waves").Add<GpuInstancingSkinnedMeshInitializer>();
    // The function turns an animation phase into bone matrices. At a phase of 0.25 the sine is 1,
    // so the upper half stands one unit aside at its usual height of 3.
    waves.model = {Limb(0), {red}, [](float phase) {
                       return std::vector{Mat4{1}, glm::translate(Mat4{1}, {std::sin(2 * kPi * phase), 3, 0})};
                   }};
    RunSeconds(9);
    EXPECT_GT(waves.NumInstancesAllocated(), 1500);
    // Renders a frame so that the counts read next belong to the crowd at its present size.
    Picture();
    EXPECT_LT(Renderer::LastCounts().draws, 100u);
    // Together with the limit on draws, this shows that one call draws many figures: over a
    // thousand limbs in fewer than 100 calls.
    EXPECT_GT(Renderer::LastCounts().triangles, 1000 * Limb(0)->rest.TriangleCount());
    RunSeconds(10);
    // Nineteen seconds in, the wave has to have withdrawn and given its instances back.
    EXPECT_LT(waves.NumInstancesAllocated(), 100);
}

TEST(StrCompare, SumsTheFreshSizesAndSkipsLinesWithoutAPercentSign) {
    auto& reports = World::Create("Reports").Add<StrCompare>();
    // The heading has no percent sign and is skipped. Line b also occurs in the other report, so
    // only a is listed, but the sum covers both: 12.5 + 3 = 15.5.
    reports.str0 = "Used assets\n12.5 mb 50% a\n3 kb 1% b\n";
    reports.str1 = "3 kb 1% b";
    // The second run shows that the results start afresh; a sum carried over would read 31.
    for (int run = 0; run < 2; ++run) {
        reports.Compare();
        EXPECT_THAT(reports.result, ElementsAre(" a"));
        EXPECT_EQ(reports.sizeFloat, 15.5f);
    }
}

}  // namespace
}  // namespace test
