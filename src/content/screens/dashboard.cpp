/*
 * Builds the two halves of the driving HUD: the dials that show the car's state, and the touch
 * controls that steer it. AddDashboard and AddDrivingControls each create one component,
 * CarStateUI or MobileUI, and pass it through helpers that make widgets and store them in its
 * fields. Nothing is updated here; the components move the needles, fill the bands and read the
 * buttons from those references, so a helper left out leaves its fields unset. The band and the
 * needles share one sweep, symmetrical about the top.
 */
#include "content/screens/dashboard.h"

#include "content/screens/kit/kit.h"
#include "game/game_shell/ui/custom_button.h"
#include "game/vehicle/hud/car_state_ui.h"
#include "game/vehicle/hud/driving_widgets.h"
#include "game/vehicle/player/mobile_ui.h"

namespace content {
namespace {

using namespace engine;
using namespace game;

constexpr float kDialSize = 250;
constexpr float kSweep = 240;  ///< Degrees from no revs to the most, about the top.

ui::SpritePtr RevBand() {
    // Drawn on the first call and kept, so the track, the revs and the turbo gauge share one
    // picture. The slab, repeated 18 times round the circle, cuts the arc every 20 degrees into
    // segments.
    static const ui::SpritePtr band = DrawnSprite(256, [] {
        drawing::Shape arc = drawing::Arc({}, 42, -kSweep / 2, kSweep / 2, 7);
        return std::vector<drawing::Layer>{{arc - drawing::Slab({0, 42}, {1.4f, 14}).Around(18)}};
    });
    return band;
}

/// A pointer that turns about the middle of `dial`, between two distances from it.
Widget<ui::Image> AddNeedle(Node dial, float from, float to, float width) {
    // The pivot has no size and sits in the middle, so turning it swings the tip round the dial.
    // Callers therefore turn the tip's parent, not the widget returned.
    const Node pivot = AddNode(dial, "Needle").Size(0, 0);
    return AddShape(pivot, "Tip", theme::kText, width / 2).Size(width, to - from).At(kBottom, {0, from});
}

void AddRevCounter(CarStateUI& state, Node dial) {
    AddPicture(dial, "Track", RevBand()).Fill().Tint(theme::kHairline);
    const auto revs = AddPicture(dial, "Revs", RevBand()).Fill().Accent();
    revs->fill = ui::Image::Fill::Radial;
    // The fill starts 5 degrees before the band, at -125, and both limits allow for it: no revs is
    // 5 / 360, the most is 245 / 360 = 0.68, which ends exactly at 120. Changing the 5 means
    // changing it in all three places.
    revs->fillStartAngle = -kSweep / 2 - 5;
    state.FillTachometrImage = revs;
    state.ZeroRpmFill = 5 / 360.f;
    state.MaxRpmFill = (kSweep + 5) / 360;

    state.ArrowImage = AddNeedle(dial, 84, 122, 7);
    state.ArrowRotateTransform = state.ArrowImage->Object().Parent();
    // The needle's angles have the opposite sign from the fill's: it goes from 120 at no revs to
    // -120 at the most, while the fill runs from -120 to 120. Both still follow the same arc.
    state.ZeroRpmArrowAngle = kSweep / 2;
    state.MaxRpmArrowAnle = -kSweep / 2;
    state.LowRpmColor = theme::kText;
    state.MediumRpmColor = theme::kAccent;
    state.HighRpmColor = theme::kDanger;

    state.CurrentSpeedText = AddHeading(dial, "Speed", "0", 76).Size(170, 90).At(kCenter, {-3, 18});
    state.MeasurementUnits = AddText(dial, "Units", "km/h", 24).Size(120, 30).At(kCenter, {0, -32}).Tint(theme::kMuted);
    state.GearCircleImage = AddIcon(dial, Icon::Ring, 62, "GearRing").At(kBottom, {0, 12});
    state.CurrentGearText = AddHeading(dial, "Gear", "N", 34).Size(50, 62).At(kBottom, {-1, 12});
}

void AddTurboGauge(CarStateUI& state, Node parent) {
    const Node gauge = AddShape(parent, "Turbo", theme::kPanel, 45).Size(90, 90).At(kBottom, {178, 0});
    AddPicture(gauge, "Track", RevBand()).Fill().Tint(theme::kBoost.WithAlpha(0.6f));
    state.TurboStateGO = gauge;
    // With `from` at -6 the needle is 42 long and sticks out 6 behind its pivot, like a tail.
    state.TurboArrowTransform = AddNeedle(gauge, -6, 36, 5).Object().Parent();
    state.ZeroTurboAngle = kSweep / 2;
    state.MaxTurboAngle = -kSweep / 2;
}

void AddDamageView(CarStateUI& state, Node parent) {
    const Node view = AddShape(parent, "Parts", theme::kPanel, 20).Size(90, 120).At(kBottom, {-182, 0});
    AddShape(view, "Body", theme::kHairline, 13).Size(36, 96);
    state.EngineImage = AddIcon(view, Icon::Engine, 28, "Engine").At(kCenter, {0, 26});
    state.MaxLocalDistanceBetweenWheels = 44;
    // The wheels aren't placed here, since their number and layout depend on the car; CarStateUI
    // gets a template of one wheel instead.
    state.WheelImageRef = {"Wheel", [](SceneObject& root) {
                               root.Add<ui::Image>().cornerRadius = 4;
                               Node(root).Size(11, 22);
                           }};
    state.FullHPPartColor = theme::kText;
    state.HightHPPartColor = theme::kGold;
    state.LowHPPartColor = theme::kDanger;
    state.DeadPartColor = theme::kDanger.Shaded(0.55f);
}

// Built from a plain plate and a CustomButton, and returned as that component's widget, so it can
// be placed and stored in a MobileUI field in one expression.
Widget<CustomButton> AddHoldButton(Node parent, std::string name, Icon icon, Vec2 size) {
    const auto plate = AddPlate(parent, std::move(name), Tone::Glass).Size(size.x, size.y);
    plate->slant = 0;
    plate->cornerRadius = 34;
    // Sized by the shorter side, so the icon fits narrow plates too: 180 by 250 gives 99.
    AddIcon(plate, icon, std::min(size.x, size.y) * 0.55f);
    return Widget(plate.Add<CustomButton>());
}

void AddPedals(MobileUI& controls, Node root) {
    controls.LeftButton = AddHoldButton(root, "Left", Icon::Left, {200, 200}).At(kBottomLeft, {40, 40});
    controls.RightButton = AddHoldButton(root, "Right", Icon::Right, {200, 200}).At(kBottomLeft, {264, 40});
    controls.AccelerometrButton =
        AddHoldButton(root, "Accelerate", Icon::Pedal, {180, 250}).At(kBottomRight, {-40, 40});
    controls.BrakeButton = AddHoldButton(root, "Brake", Icon::Down, {200, 170}).At(kBottomRight, {-244, 40});
    controls.HandBrakeButton =
        AddHoldButton(root, "HandBrake", Icon::HandBrake, {130, 120}).At(kBottomRight, {-279, 232});

    const auto boost = AddHoldButton(root, "Boost", Icon::Flame, {130, 120}).At(kBottomRight, {-65, 312});
    // A second flame lies exactly over the button's own, which is 120 * 0.55 = 66 as well. The
    // lower one is dimmed to show the empty tank, and the upper one is filled from Nitro. Resize
    // the button and the 66 has to follow.
    const auto tank = AddIcon(boost, Icon::Flame, 66, "Tank").Tint(theme::kBoost);
    IconOf(boost).Tint(theme::kHairline);
    tank->fill = ui::Image::Fill::Vertical;
    boost.Add<Nitro>().fill = tank;
    controls.BoostButton = boost;
}

/// The seldom used switches slide up from under the bottom edge.
void AddDrawer(MobileUI& controls, Node root) {
    constexpr float kButton = 84;
    // Five buttons of 84 and four gaps of 10 make 460, which is the height set here. A sixth
    // button needs more.
    const auto drawer = AddColumn(root, "Drawer", 10).Size(kButton, 5 * kButton + 40).At(kBottomLeft, {490, 0});
    const auto add = [&](std::string name, Icon icon) {
        return AddIconButton(drawer, std::move(name), icon, Tone::Glass, kButton);
    };
    controls.LightsButton = add("Lights", Icon::Lights);
    controls.LeftTurnButton = add("LeftTurn", Icon::TurnLeft);
    controls.RightTurnButton = add("RightTurn", Icon::TurnRight);
    controls.AlarmButton = add("Alarm", Icon::Hazard);
    controls.TrailerButton = add("Trailer", Icon::Hitch);

    auto& panel = drawer.Add<MobileButtonsPanel>();
    // The drawer is 460 high and anchored at the bottom, so -700 takes it wholly off the screen.
    panel.CloseY = -700;
    panel.OpenY = 40;
    panel.OpenCloseSpeed = 3500;
    // More and Less share one spot and look like a single switch that changes its sign.
    panel.OpenButton = AddIconButton(root, "More", Icon::Plus, Tone::Glass).At(kBottomLeft, {264, 264});
    panel.CloseButton = AddIconButton(root, "Less", Icon::Minus, Tone::Glass).At(kBottomLeft, {264, 264});
}

}  // namespace

CarStateUI& AddDashboard(SceneObject& rig) {
    const Node screen = MakeScreen(rig.AddChild("Dashboard"), -1);
    const Node cluster = AddNode(AddSafeArea(screen), "Dials").Size(kDialSize, kDialSize).At(kBottom, {0, 20});
    // All sizes in the cluster are given before this scaling, so the 250 dial shows at 200 units.
    cluster.Object().SetLocalScale(Vec3{0.8f});
    // The component sits on the screen, not in the scaled cluster, and the three helpers below
    // fill in its parts.
    auto& state = screen.Add<CarStateUI>();
    state.UpdateSpeedTime = 0.05f;
    AddRevCounter(state, AddShape(cluster, "RevCounter", theme::kPanel, kDialSize / 2));
    AddTurboGauge(state, cluster);
    AddDamageView(state, cluster);
    return state;
}

MobileUI& AddDrivingControls(SceneObject& screen) {
    const Node root = AddNode(screen, "Controls");
    auto& controls = root.Add<MobileUI>();
    AddPedals(controls, root);
    controls.ChangeViewButton = AddIconButton(root, "ChangeView", Icon::Camera, Tone::Glass).At(kBottomLeft, {40, 264});
    controls.ResetCarButton = AddIconButton(root, "ResetCar", Icon::Restart, Tone::Glass).At(kBottomLeft, {152, 264});
    AddDrawer(controls, root);
    return controls;
}

}  // namespace content
