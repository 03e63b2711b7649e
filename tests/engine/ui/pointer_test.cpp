/*
 * Plays fingers, keys and typed text against live controls and checks which control answers. Most
 * tests collect clicks as letters in one string, so it shows both who was clicked and in what
 * order. Positions are screen pixels with y pointing up, on a screen of 1000 by 500. A press
 * belongs to the control it began on, and the tests then move, lift, hide or destroy things to see
 * when that bond breaks.
 */
#include "engine/render/camera.h"
#include "engine/ui/image.h"
#include "engine/ui/immediate.h"
#include "engine/ui/input_field.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "tests/support/screen_fixture.h"

using namespace engine;
using namespace engine::ui;
using test::RunFrames;
using test::RunSeconds;

namespace {

class Fingers : public test::ScreenFixture {
protected:
    /// Each click adds `mark` to `clicks`.
    Button& AddButton(SceneObject& parent, Vec2 corner, char mark) {
        Button& button = AddBox(parent, corner, {100, 100}).Add<Button>();
        button.OnClick.Add([this, mark] { clicks += mark; });
        return button;
    }

    std::string clicks;
};

}  // namespace

TEST_F(Fingers, TheForemostTakesAClickUnlessTheFingerLeavesIt) {
    AddButton(screen, {0, 0}, 'a');
    Button& front = AddButton(screen, {50, 0}, 'b');
    // This plain image lies in front of both buttons and must not keep clicks from them.
    AddBox(screen, {0, 0}, {500, 500}).Add<Image>();
    Tap({25, 50});
    Tap({75, 50});
    Press({75, 50});
    Lift({25, 50});
    // A button that is switched off still covers the one behind it, so the next tap reaches
    // neither.
    front.interactable = false;
    Tap({75, 50});
    EXPECT_EQ(clicks, "ab");

    // A canvas of its own with a lower order puts this button behind the other, which now gets the
    // tap.
    front.Object().Add<Canvas>().sortingOrder = -1;
    Tap({75, 50});
    EXPECT_EQ(clicks, "aba");

    EventSystem::Current()->SetEnabled(false);
    Tap({75, 50});
    EXPECT_EQ(clicks, "aba");
}

TEST_F(Fingers, MasksGroupsAndTurnsDecideWhatCanBeHit) {
    SceneObject& window = AddBox(screen, {200, 200}, {50, 100});
    window.Add<Mask>();
    Button& button = AddButton(window, {0, 0}, 'a');
    EXPECT_TRUE(EventSystem::IsOverScreen({240, 250}));
    EXPECT_FALSE(EventSystem::IsOverScreen({260, 250}));

    // The button turns about its lower left corner at (200, 200). In its own axes (210, 250) lies
    // at about (42, 28), inside, and (240, 210) at about (35, -21), outside, though the mask would
    // let both through.
    button.Object().SetLocalEulerAngles({0, 0, 45});
    EXPECT_TRUE(EventSystem::IsOverScreen({210, 250}));
    EXPECT_FALSE(EventSystem::IsOverScreen({240, 210}));

    window.Add<Group>().takesPointer = false;
    EXPECT_FALSE(EventSystem::IsOverScreen({210, 250}));
}

TEST_F(Fingers, ReachACanvasInTheWorldThroughTheCamera) {
    World::Create("Camera").Add<Camera>();
    SceneObject& sign = World::Create("Sign", {2, 0, 10});
    // At this scale the 100 unit button is one world unit wide, so a point 0.4 right of and above
    // the sign's origin hits it, while the middle of the screen misses.
    sign.SetLocalScale(Vec3{0.01f});
    sign.Add<Canvas>(Canvas::Mode::World);
    AddButton(sign, {0, 0}, 'a');
    Tap({500, 250});
    Tap(Vec2{Camera::Main()->WorldToScreen({2.4f, 0.4f, 10})});
    EXPECT_EQ(clicks, "a");
}

TEST_F(Fingers, HoldPedalsIndependentlyAndSurviveTheirRemoval) {
    Button& left = AddButton(screen, {0, 0}, 'a');
    Button& right = AddButton(screen, {200, 0}, 'b');
    Press({50, 50}, 1);
    Press({250, 50}, 2);
    // Sliding off does not release a held button; only where the finger is lifted decides about
    // the click.
    Slide({150, 300}, 1);
    EXPECT_TRUE(left.IsPressed() && right.IsPressed());

    // Hiding a button ends its press, and showing it again does not bring the press back.
    left.Object().SetActive(false);
    left.Object().SetActive(true);
    EXPECT_FALSE(left.IsPressed());

    // The handler destroys the button in the middle of its own click, and cancels the other finger
    // too, so the event system must not touch either afterwards.
    right.OnClick.Add([&] {
        EventSystem::Current()->CancelPresses();
        DestroyNow(right.Object());
    });
    Lift({250, 50}, 2);
    Lift({50, 50}, 1);
    EXPECT_EQ(clicks, "b");
}

TEST_F(Fingers, DraggingAListCancelsTheClickGlidesAndSpringsBack) {
    ScrollView& list = AddBox(screen, {0, 0}, {300, 100}).Add<ScrollView>();
    list.axis = kHorizontal;
    list.content = Box::Of(AddBox(list.Object(), {}, {900, 100}));
    Button& card = AddButton(list.content->Object(), {200, 0}, 'a');
    Press({250, 50});
    // Five steps of 20 pixels turn the press into a drag, which takes it away from the card.
    for (float x = 230; x >= 150; x -= 20) Slide({x, 50});
    EXPECT_FALSE(card.IsPressed());
    Lift({150, 50});
    EXPECT_EQ(clicks, "");

    const float released = list.content->AnchoredPosition().x;
    RunSeconds(0.2);
    EXPECT_LT(list.content->AnchoredPosition().x, released - 50);

    list.velocity = {-5000, 0};
    RunSeconds(3);
    // The content can move by 300 - 900 = -600 at most. The throw overshoots that and must settle
    // there, and a normalized position of 0.25 is a quarter of the way, -150.
    EXPECT_NEAR(list.content->AnchoredPosition().x, -600, 0.5f);
    list.SetNormalizedPosition(0.25f);
    EXPECT_NEAR(list.content->AnchoredPosition().x, -150, 0.01f);
}

TEST_F(Fingers, SlidersKeepToTheirRangeAndGroupsKeepOneToggleOn) {
    Slider& slider = AddBox(screen, {100, 300}, {200, 50}).Add<Slider>();
    slider.maxValue = 10;
    slider.wholeNumbers = true;
    Press({163, 320});
    // The finger is 63 of 200 along, which is 3.15 on a range of 10 and rounds to 3.
    EXPECT_EQ(slider.Value(), 3);
    Lift({900, 0});
    EXPECT_EQ(slider.Value(), 10);

    Toggle& first = AddBox(screen, {0, 0}, {100, 100}).Add<Toggle>();
    Toggle& second = AddBox(screen, {100, 0}, {100, 100}).Add<Toggle>();
    first.group = second.group = screen.Add<ToggleGroup>();
    Tap(first.Object());
    Tap(second.Object());
    // Tapping the toggle that is already on must not leave the group with none.
    Tap(second.Object());
    EXPECT_TRUE(!first.IsOn() && second.IsOn());
}

TEST_F(Fingers, AFieldEditsWholeCharactersUntilItLosesTheKeyboard) {
    InputField& field = AddBox(screen, {0, 0}, {300, 100}).Add<InputField>();
    field.label = field.Object().Add<Label>();
    field.characterLimit = 7;
    std::string ended;
    field.OnEndEdit.Add([&](const std::string& text) { ended += text + ";"; });
    Tap(field.Object());
    InputFeed::EnterText("<b>Я\xFF\n你好 and more");
    RunFrames();
    // The limit counts characters, not bytes: three for the tag, which a field shows as typed,
    // then three letters and a space. The broken byte and the line break are dropped and use up
    // nothing.
    EXPECT_EQ(field.label->PlainText(), "<b>Я你好 ");

    // Backspace takes the space, Left steps before the last character, Backspace takes the one
    // ahead of it, and Home with Delete takes the "<".
    for (const Key key : {Key::Backspace, Key::Left, Key::Backspace, Key::Home, Key::Delete}) Strike(key);
    Tap({900, 400});
    InputFeed::EnterText("late");
    RunFrames();
    EXPECT_EQ(ended, "b>Я好;");
    EXPECT_FALSE(Input::IsTextEntryActive());

    field.content = InputField::Content::Decimal;
    field.SetText("-1-a.5.0");
    // The second minus, the letter and the second point are dropped; the remaining characters keep
    // their order.
    EXPECT_EQ(field.Text(), "-1.50");
}

TEST_F(Fingers, ImmediateWidgetsAnswerWithNothingDrawn) {
    float value = 0;
    Immediate::OnPass.Add([&] {
        if (Immediate::Button({0, 0, 100, 50}, "Go", 20)) clicks += 'a';
        value = Immediate::Slider({0, 100, 220, 40}, value, 0, 6);
    });
    Tap({50, 25});
    // Immediate rectangles count y from the top, so the button is at 475 on a screen 500 high and
    // the tap at 25 misses it. The slider is hit in its middle, halfway from 0 to 6.
    Tap({50, 475});
    Tap({110, 380});
    EXPECT_EQ(clicks, "a");
    EXPECT_FLOAT_EQ(value, 3);
}
