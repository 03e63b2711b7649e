/*
 * Checks the helpers that fit cameras, objects and boxes to the screen, by comparing world
 * positions and pixel rectangles with numbers worked out by hand. The fixture's screen is 1000 by
 * 500 pixels, and the expected values depend on that size unless a test sets another.
 */
#include "engine/render/camera.h"
#include "game/framework/views/alignment.h"
#include "game/framework/views/canvas_constructor.h"
#include "game/framework/views/click_handlers.h"
#include "game/framework/views/safe_area.h"
#include "platform/storage/settings.h"
#include "tests/support/screen_fixture.h"

using namespace engine;
using namespace game;

using LayoutHelpers = test::ScreenFixture;

TEST_F(LayoutHelpers, TheCameraSizeFollowsTheTableOfAspects) {
    // One formula does not give all the sizes: 1280 x 800 yields 5 * (16 / 9) / 1.6 = 5.556, while
    // the narrower 1280 x 1024 goes back to 5.
    const std::pair<IVec2, float> cases[]{
        {{1920, 1080}, 5}, {{2340, 1080}, 4.507f}, {{1280, 800}, 5.556f}, {{1024, 768}, 5.714f}, {{1280, 1024}, 5}};
    for (const auto& [size, expected] : cases) {
        Screen::SetSize(size);
        Camera& camera = World::Create("Camera").Add<Camera>();
        camera.Object().Add<SmartAspectRatio>();
        EXPECT_NEAR(camera.orthographicSize, expected, 0.001f) << size.x << " x " << size.y;
    }
}

TEST_F(LayoutHelpers, ObjectsAlignWithTheViewAndBoxesWithTheSafeArea) {
    platform::Settings::Set("device.profile", "phone");
    platform::Settings::Set("device.notch", "0.05");
    const Rect safe = SafeAreaContainer::SafeArea();
    // With no inset, the checks below could not tell the safe area from the whole screen.
    ASSERT_GT(safe.min.x, 0);
    World::Create("Camera", {1, 2, -10}).Add<Camera>().orthographic = true;
    SceneObject &corner = World::Create("Corner", {0, 0, 3}), &edge = World::Create("Edge", {0, 7, 0});
    SceneObject& area = ui::Box::Of(screen.AddChild("Safe")).Fill().Object();
    {
        const Construction construction;
        Alignment& alignment = corner.Add<Alignment>();
        alignment.hAlign = Alignment::Horizontal::centerRelative;
        alignment.vAlign = Alignment::Vertical::top;
        alignment.xOffset = alignment.yOffset = -0.5f;
        edge.Add<SafeAreaAlignment>().hAlign = Alignment::Horizontal::left;
        area.Add<SafeAreaContainer>();
    }
    // The view is 20 by 10 units around (1, 2). Half of the half width to the left gives 1 - 5 =
    // -4, the top less 0.5 gives 7 - 0.5 = 6.5, and the depth of 3 is kept.
    EXPECT_LT(Distance(corner.Position(), {-4, 6.5f, 3}), 0.001f);
    // The left edge of the view is 1 - 10 = -9, and 50 pixels make one unit, which turns the inset
    // from pixels into units.
    EXPECT_LT(Distance(edge.Position(), {-9 + safe.min.x / 50, 7, 0}), 0.001f);
    EXPECT_EQ(PixelsOf(area), safe);
}

TEST_F(LayoutHelpers, CentringThePivotDoesNotMoveAStretchedBox) {
    // The anchors stretch the box over half the width, so a new pivot has to be balanced by the
    // box's offsets or the rectangle would shift.
    ui::Box& box = ui::Box::Of(screen.AddChild("Box")).SetAnchors({0, 0}, {0.5f, 0}).SetPivot(ui::kBottomLeft);
    const Rect before = PixelsOf(box.Object());
    RectTransformUtils::CenterPivot(box);
    EXPECT_EQ(PixelsOf(box.Object()), before);
}

TEST_F(LayoutHelpers, ADevelopersRowSharesItsWidthAndItsToggleReportsOnlyChanges) {
    const CanvasConstructor window{"Window", ui::Box::Of(screen)};
    ui::Box& row = CanvasConstructor::AddHorizontal(*window.baseTran, 70, 100);
    std::vector<bool> changes;
    CanvasConstructor::AddButton(row, "Close", {});
    SceneObject& toggle =
        CanvasConstructor::AddToggle(row, "Debug", true, [&](auto&, bool on) { changes.push_back(on); }).Object();
    test::RunFrames();
    // Button and toggle get 500 pixels each. The toggle's inside runs from 505 to 995, and the
    // flag covers one half of its 490: the left while on, the right while off.
    EXPECT_EQ(PixelsOf(*toggle.FindChild("Flag")), (Rect{{505, 335}, {750, 395}}));
    Tap(toggle);
    EXPECT_EQ(PixelsOf(*toggle.FindChild("Flag")), (Rect{{750, 335}, {995, 395}}));
    // The initial true is not reported; the tap alone is.
    EXPECT_EQ(changes, std::vector{false});
}
