/*
 * Checks the pixel rectangles that boxes end up with when anchors, stacks and grids place them.
 * Most changes take effect when frames run, so the tests change something, run frames and then
 * measure. Pixels have y pointing up, while a column fills from the top down.
 */
#include "engine/ui/layout.h"

#include "engine/ui/label.h"
#include "tests/support/screen_fixture.h"

using namespace engine;
using namespace engine::ui;
using test::RunFrames;

using Layouts = test::ScreenFixture;

TEST_F(Layouts, BoxesFollowTheirAnchorsThroughResizingAndReparenting) {
    // The margins are left, top, right and bottom: on a 1000 by 500 screen they leave x 10 to 970
    // and y 40 to 480.
    SceneObject& panel = Box::Of(screen.AddChild("Panel")).Fill({10, 20, 30, 40}).Object();
    Box& badge = Box::Of(panel.AddChild("Badge")).Pin(kTopRight, {-5, -5}, {50, 20});
    EXPECT_EQ(PixelsOf(panel), (Rect{{10, 40}, {970, 480}}));
    EXPECT_EQ(PixelsOf(badge.Object()), (Rect{{915, 455}, {965, 475}}));

    Screen::SetSize({3000, 1000});
    RunFrames();
    // The scale is 2, as the height has doubled, and not 3 as the width has. The panel's corner is
    // at (2940, 960), and the badge ends 10 pixels inside it, 100 by 40 in size.
    EXPECT_EQ(PixelsOf(badge.Object()), (Rect{{2830, 910}, {2930, 950}}));

    badge.Object().SetParent(screen, false);
    EXPECT_EQ(PixelsOf(badge.Object()), (Rect{{2890, 950}, {2990, 990}}));

    // A screen without any extent must not spoil the layout for good: the badge has to come back
    // at its proper place.
    Screen::SetSize({0, 0});
    RunFrames();
    Screen::SetSize({1000, 500});
    RunFrames();
    EXPECT_EQ(PixelsOf(badge.Object()), (Rect{{945, 475}, {995, 495}}));
}

TEST_F(Layouts, ARowSharesItsSpareRoomAndNoticesEveryChangeOfItsItems) {
    SceneObject& row = AddBox(screen, {0, 0}, {400, 100});
    Stack& stack = row.Add<Stack>(kHorizontal);
    stack.spacing = 10;
    stack.padding = 20;
    SceneObject& fixed = AddBox(row, {}, {50, 40});
    SceneObject& springy = AddBox(row, {}, {0, 60});
    Box::Of(springy).flex = 1;
    RunFrames();
    EXPECT_EQ(PixelsOf(fixed), (Rect{{20, 30}, {70, 70}}));
    // Of 400, padding takes 40, spacing 10 and the fixed item 50, which leaves 300 for the
    // flexible one.
    EXPECT_EQ(PixelsOf(springy), (Rect{{80, 20}, {380, 80}}));

    fixed.SetAsLastSibling();
    RunFrames();
    EXPECT_EQ(PixelsOf(fixed).min.x, 330);

    Box::Of(fixed).SetSize({150, 40});
    RunFrames();
    EXPECT_EQ(PixelsOf(springy).max.x, 220);

    fixed.SetActive(false);
    RunFrames();
    // A hidden item gives up its spacing as well as its width, so the other gets the full 360.
    EXPECT_EQ(PixelsOf(springy).max.x, 380);
}

TEST_F(Layouts, AColumnGrowsWithItsWrappedTextAndItsGrid) {
    SceneObject& column = Box::Of(screen.AddChild("Column")).Pin(kTopLeft, {}, {250, 0}).Object();
    Box::Of(column).fitsHeight = true;
    column.Add<Stack>(kVertical).stretchesAcross = true;
    Label& label = AddBox(column, {}, {}).Add<Label>();
    label.wraps = label.Area().fitsHeight = true;
    label.SetText("Short");
    SceneObject& grid = AddBox(column, {}, {});
    Box::Of(grid).fitsHeight = true;
    grid.Add<Grid>().alignment = kTopLeft;
    for (int i = 0; i < 3; ++i) AddBox(grid, {}, {});
    RunFrames();
    const float line = label.Area().Size().y;
    // A width of 250 holds two cells of 100, so three cells need two rows, 200 high.
    EXPECT_NEAR(Box::Of(column).Size().y, line + 200, 0.01f);
    EXPECT_EQ(PixelsOf(grid.Child(2)).min, (Vec2{0, std::round(300 - line)}));

    label.SetText("Too long for a single line");
    RunFrames();
    EXPECT_NEAR(Box::Of(column).Size().y, 2 * line + 200, 0.01f);
}
