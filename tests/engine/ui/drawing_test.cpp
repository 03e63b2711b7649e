/*
 * Draws small scenes on a 1000 by 500 screen, captures them and measures the result pixel by
 * pixel. Boxes are placed by their lower left corner with y pointing up, and the captured picture
 * uses the same coordinates. Shapes get pure colours that occur nowhere else in the scene, so the
 * extent of a colour is the extent of a shape.
 */
#include "engine/render/renderer.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "tests/support/screen_fixture.h"

using namespace engine;
using namespace engine::ui;

namespace {

constexpr Color kRed{1, 0, 0}, kBlue{0, 0, 1};

class ScreenPixels : public test::ScreenFixture {
protected:
    ScreenPixels() { AddImage(screen, {}, {1000, 500}, kBlack); }
    ~ScreenPixels() override { FrameLoop::Shutdown(); }

    static Image& AddImage(SceneObject& parent, Vec2 corner, Vec2 size, Color color) {
        Image& image = AddBox(parent, corner, size).Add<Image>();
        image.color = color;
        return image;
    }

    /// The rectangle round the pixels of exactly that colour.
    static Rect Span(const Bitmap& picture, Color color) {
        Bounds span;
        for (int y = 0; y < picture.Height(); ++y) {
            for (int x = 0; x < picture.Width(); ++x) {
                // A pixel counts as a whole unit square, so the result has the same edges as the
                // box that was drawn. Blended edge pixels differ in colour and are left out.
                if (picture.Get(x, y).Rgb() == color.Rgb()) span.Include(Bounds{{x, y, 0}, {x + 1, y + 1, 0}});
            }
        }
        return {span.min, span.max};
    }
};

}  // namespace

TEST_F(ScreenPixels, MasksClipAndGroupsFade) {
    SceneObject& window = AddBox(screen, {100, 100}, {200, 100});
    window.Add<Mask>();
    // Relative to the window the image covers x 250 to 650 and y 50 to 150 on screen; the window's
    // own 100 to 300 and 100 to 200 cut that down to 250 to 300 and 100 to 150.
    AddImage(window, {150, -50}, {400, 100}, kRed);
    AddImage(screen, {600, 100}, {100, 100}, kWhite).Object().Add<Group>().alpha = 0.5f;

    const Bitmap picture = Renderer::Capture();
    EXPECT_EQ(Span(picture, kRed), (Rect{{250, 100}, {300, 150}}));
    EXPECT_NEAR(picture.Get(650, 150).g, 0.5f, 0.01f);
}

TEST_F(ScreenPixels, FillsCornersAndSlicesTakeTheirShapes) {
    AddImage(screen, {0, 0}, {400, 50}, kRed).fillAmount = 0.25f;
    Image& dial = AddImage(screen, {0, 200}, {200, 200}, kBlue);
    dial.fill = Image::Fill::Radial;
    dial.fillAmount = 0.25f;
    // A radius of half the side makes a circle round (350, 250): (305, 205) is about 64 from the
    // centre and stays black, (320, 220) about 42 and is white.
    AddImage(screen, {300, 200}, {100, 100}, kWhite).cornerRadius = 50;
    Bitmap frame{12, 12, kWhite};
    frame.Paste(Bitmap{4, 4, Color{0, 1, 0}}, 4, 4);
    // Without smoothing the green centre keeps its exact colour up to the border, which Span
    // relies on.
    const auto texture = std::make_shared<Texture>(frame, TextureSettings{.smooth = false});
    // The 4 pixel border keeps its width while the centre stretches, so green runs from 504 to 796
    // and from 204 to 296.
    AddImage(screen, {500, 200}, {300, 100}, kWhite).sprite = MakeSprite(texture, "Frame", 4);

    const Bitmap picture = Renderer::Capture();
    EXPECT_EQ(Span(picture, kRed), (Rect{{0, 0}, {100, 50}}));
    // A quarter of the dial is its upper right quadrant.
    EXPECT_EQ(Span(picture, kBlue), (Rect{{100, 300}, {200, 400}}));
    EXPECT_EQ(Span(picture, {0, 1, 0}), (Rect{{504, 204}, {796, 296}}));
    EXPECT_EQ(picture.Get(305, 205).r, 0);
    EXPECT_EQ(picture.Get(320, 220).r, 1);
}

TEST_F(ScreenPixels, TextStandsUprightInTheMiddleAndTakesItsMarkupColours) {
    Label& label = AddBox(screen, {}, {1000, 500}).Add<Label>();
    label.size = 300;
    label.color = kRed;
    label.markup = true;
    label.SetText("H<color=blue>.</color>");

    const Bitmap picture = Renderer::Capture();
    const Rect letter = Span(picture, kRed), dot = Span(picture, kBlue);
    EXPECT_NEAR(letter.Center().y, 250, 3);
    EXPECT_GT(dot.min.x, letter.max.x);
    // The full stop sits at the foot of the H; text drawn upside down would put it at the top.
    EXPECT_NEAR(dot.min.y, letter.min.y, 5);
}
