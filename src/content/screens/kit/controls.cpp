/*
 * Builds the kit's plates, buttons, toggles, slider, text field and dialog frame out of nodes,
 * shapes and captions. ColorsOf turns a tone into the colours that plates, captions and button
 * icons share. Buttons and toggles go through MakeClicking, which gives them their click sound;
 * the slider and the field do not. Apart from AddDialog, which returns the parts of a frame, the
 * public functions return a Widget, so callers can go on to set its size and place.
 */
#include "content/screens/kit/kit.h"
#include "game/services/ads/banner_layout.h"
#include "game/services/audio/audio_controls.h"

namespace content {

using namespace engine;
using namespace theme;

namespace {

/// The sound comes first, since the control's own answer may hide it.
template <typename Control>
Widget<Control> MakeClicking(Node node) {
    node.Add<game::ButtonClickSound>();
    return Widget{node.Add<Control>()};
}

struct Colors {
    Color plate;
    Color shade;
    Color content;
};

Colors ColorsOf(Tone tone) {
    const Color darker = kWhite.Shaded(0.76f);
    switch (tone) {
        case Tone::Accent: return {kAccent, kAccentShade, Color::Hex(0x2A1400)};
        case Tone::Good: return {kGood, darker, Color::Hex(0x06240C)};
        case Tone::Danger: return {kDanger, darker, kText};
        case Tone::Glass: return {kInk.WithAlpha(0.5f), kWhite, kText};
        case Tone::Plain: break;
    }
    return {kRaised, darker, kText};
}

/// A caption that fills a plate, after its icon if it has one.
void AddCaption(Node plate, Words words, Icon icon, Color color, float size) {
    constexpr float kSide = 22;
    const float iconSize = icon == Icon::None ? 0 : size * 1.3f;
    // The test relies on the order of the enum: icons before Dollar are drawn in white and take
    // the caption's colour, while those from Dollar on have colours of their own and get a white
    // tint.
    if (icon != Icon::None)
        AddIcon(plate, icon, iconSize).At(kMidLeft, {kSide, 0}).Tint(icon < Icon::Dollar ? color : kWhite);
    // With words of size 30 the icon is 39 wide, and the caption starts at 22 + 39 + 8 = 69.
    const float left = icon == Icon::None ? kSide : kSide + iconSize + 8;
    AddHeading(plate, "Caption", std::move(words), size).Fill({left, 6, kSide, 6}).Wrapped().Tint(color);
}

/// The two looks of a toggle lie one over the other, and only one is ever shown.
Widget<ui::Toggle> AddToggle(Node parent, std::string name, Vec2 size) {
    // Both nodes start out empty. Each caller must fill the two of them, or one state has nothing
    // to show.
    const Widget toggle = MakeClicking<ui::Toggle>(AddNode(parent, std::move(name)).Size(size.x, size.y));
    toggle->shownWhenOff = AddNode(toggle, "Off");
    toggle->shownWhenOn = AddNode(toggle, "On");
    return toggle;
}

Widget<ui::Image> AddKnob(Node parent, float size) {
    const Widget knob = AddShape(parent, "Knob", kText, size / 2).Size(size, size);
    knob->shade = kWhite.Shaded(0.84f);
    return knob;
}

}  // namespace

Widget<ui::Image> AddPlate(Node parent, std::string name, Tone tone) {
    const Colors colors = ColorsOf(tone);
    // Only a starting size: icon buttons set their own, and choices stretch the plate over their
    // toggle.
    const Widget plate = AddShape(parent, std::move(name), colors.plate, kControlRadius).Size(340, kControlHeight);
    plate->shade = colors.shade;
    plate->borderWidth = 2;
    plate->borderColor = tone == Tone::Plain ? kHairline : kWhite.WithAlpha(0.3f);
    return plate;
}

Widget<ui::Button> MakeButton(Node node) { return MakeClicking<ui::Button>(node); }

Widget<ui::Button> AddButton(Node parent, std::string name, Words words, Tone tone, Icon icon) {
    const Widget plate = AddPlate(parent, std::move(name), tone).Slanted();
    AddCaption(plate, std::move(words), icon, ColorsOf(tone).content, kHeadingSize - 2);
    return MakeButton(plate);
}

Widget<ui::Button> AddIconButton(Node parent, std::string name, Icon icon, Tone tone, float size) {
    const Widget plate = AddPlate(parent, std::move(name), tone).Size(size, size);
    // Half the side makes glass buttons round; at size 80 the others get a radius of 19.2.
    plate->cornerRadius = size * (tone == Tone::Glass ? 0.5f : 0.24f);
    AddIcon(plate, icon, size * 0.56f).Tint(icon < Icon::Dollar ? ColorsOf(tone).content : kWhite);
    return MakeButton(plate);
}

Widget<ui::Toggle> AddSwitch(Node parent, std::string name, bool on) {
    constexpr float kHeight = 64, kInset = 6;
    const Widget toggle = AddToggle(parent, std::move(name), {120, kHeight});
    const Widget dark = AddShape(*toggle->shownWhenOff, "Track", kRaised, kHeight);
    const Widget lit = AddShape(*toggle->shownWhenOn, "Track", kAccent, kHeight).Accent();
    // With a height of 64 and an inset of 6 the knob is 52 across. It stands 6 from the left end
    // when off and 6 from the right end when on.
    AddKnob(dark, kHeight - 2 * kInset).Inside(kMidLeft, kInset).Tint(kMuted);
    AddKnob(lit, kHeight - 2 * kInset).Inside(kMidRight, kInset);
    toggle->SetOnSilently(on);
    return toggle;
}

Widget<ui::Toggle> AddChoice(Node parent, std::string name, Words words, Icon icon) {
    const Widget toggle = AddToggle(parent, std::move(name), {240, 84});
    // Choices under one parent share its group, which the first of them adds. Sets that should not
    // affect each other need parents of their own.
    toggle->group = parent.Object().GetOrAdd<ui::ToggleGroup>();
    for (const Tone tone : {Tone::Plain, Tone::Accent}) {
        SceneObject& look = tone == Tone::Accent ? *toggle->shownWhenOn : *toggle->shownWhenOff;
        AddCaption(AddPlate(look, "Plate", tone).Fill().Slanted(), words, icon, ColorsOf(tone).content, kBodySize - 2);
    }
    return toggle;
}

// On means muted: the crossed look is the one shown when on.
Widget<ui::Toggle> AddMuteToggle(Node parent, std::string name, Icon icon) {
    constexpr float kSize = 84;
    const Widget toggle = AddToggle(parent, std::move(name), {kSize, kSize});
    AddIcon(AddPlate(*toggle->shownWhenOff, "Plate", Tone::Plain).Fill(), icon, kSize * 0.6f);
    const Widget crossed = AddShape(*toggle->shownWhenOn, "Plate", kWell, kControlRadius);
    AddIcon(crossed, icon, kSize * 0.6f).Tint(kMuted);
    // Turned by 45 degrees, the 71.4 long stroke spans about 50.5 each way, which matches the
    // icon's 50.4.
    AddShape(crossed, "Stroke", kDanger, 4).Size(kSize * 0.85f, 8).Turn(45);
    return toggle;
}

Widget<ui::Slider> AddSlider(Node parent, std::string name, float min, float max) {
    constexpr float kKnob = 52;
    const Widget slider{AddNode(parent, std::move(name)).Size(520, 72).Add<ui::Slider>()};
    slider->minValue = min;
    slider->maxValue = max;
    // Inset by half a knob at both ends, so that a knob centred on either end of the track stays
    // inside the slider: a width of 520 leaves 468 of track.
    const Widget track = AddShape(slider, "Track", kWell, kRadius).Fill({kKnob / 2, 0}).Height(20);
    slider->fill = AddShape(track, "Fill", kAccent, kRadius).Accent();
    slider->handle = AddKnob(track, kKnob);
    return slider;
}

Widget<ui::InputField> AddField(Node parent, std::string name, Words placeholder) {
    const Widget well = AddShape(parent, std::move(name), kWell, kControlRadius).Size(520, 88);
    well->borderWidth = 2;
    well->borderColor = kMuted.WithAlpha(0.45f);
    const Widget field{well.Add<ui::InputField>()};
    const auto addLine = [&](const char* lineName, Words words) {
        // Both lines get the same box, so typed words stand where the placeholder stood.
        return AddText(well, lineName, std::move(words), 36).Fill({26, 4}).Align(kMidLeft);
    };
    field->label = addLine("Text", "");
    field->placeholder = addLine("Placeholder", std::move(placeholder)).Tint(kMuted.WithAlpha(0.7f));
    return field;
}

Dialog AddDialog(Node parent, std::string name, Words title, Vec2 size) {
    constexpr float kHeader = 124, kSide = 48, kBeyondSafeArea = 400;
    const Node root = AddNode(parent, std::move(name));
    // The frame keeps clear of the banner and the notch, and the dimmer reaches out over both.
    root.Add<game::BannerSafeAreaContainer>();
    const Node dimmer = AddDimmer(root).Fill(-kBeyondSafeArea);
    const Node frame = AddPanel(root, "Frame", kSheet).Size(size.x, size.y);
    // The mark is centred at 38 + 48 / 2 = 62, half the height of the header, and the close button
    // matches it with 22 + 80 / 2.
    AddShape(frame, "Mark", kAccent, 3).Size(14, 48).At(kTopLeft, {kSide, -38}).Accent().Slanted();
    AddShape(frame, "Rule", kHairline).Dock(kTop, 2, {kSide, kHeader});
    // The initialisers run in the order written, so the title, the close button and the body are
    // added to the frame in that order, which must also be the order of Dialog's fields.
    return {root,
            dimmer,
            frame,
            AddHeading(frame, "Title", std::move(title), kTitleSize - 4)
                .Dock(kTop, kHeader, {kSide + 34, 0, 140, 0})
                .Align(kMidLeft),
            AddIconButton(frame, "Close", Icon::Close, Tone::Plain, 80).At(kTopRight, {-kMargin, -22}),
            AddColumn(frame, "Body").Fill({kSide, kHeader + kMargin, kSide, kMargin + 4})};
}

}  // namespace content
