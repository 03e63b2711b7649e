/*
 * Builds two tuning overlays, for damage and for drift. AddPanelOf makes what they share: the open
 * button, the hidden dialogue, the save slots and the apply button. It returns an empty column,
 * which the caller fills with sliders that it stores in the fields of its controller. The
 * controllers get no values here, only widgets and ranges. A separate activator holds both
 * screens, which start hidden.
 */
#include "content/screens/tuning/tuning_panels.h"

#include "content/screens/kit/kit.h"
#include "game/vehicle/tuning/car_tuning_controllers.h"

namespace content {

using namespace engine;
using namespace game;
using namespace theme;

namespace {

/// The open buttons stand above the HUD, and so above the pause panel, which the same pause opens.
constexpr int kButtonOrder = 5;
/// An open panel covers the whole level, the other panel's button and the advert banner's tip included; only the fade
/// and a fullscreen advert come in front of it.
constexpr int kPanelOrder = 32100;

struct SliderSheet {
    const char* name;
    float min;
    float max;
    // With 0 the slider itself moves in whole steps; other values are passed on as the attribute's
    // decimal places.
    int decimals = 2;
};

CarAttributeSlider& AddAttribute(Node column, const SliderSheet& sheet) {
    constexpr float kHeight = 72;
    const Node row = AddRow(column, sheet.name, 12).Height(kHeight);
    // The sheet's name serves as both the object's name and the visible caption, untranslated.
    AddText(row, "Name", sheet.name, 28).Width(370).Align(kMidLeft);
    auto& attribute = row.Add<CarAttributeSlider>();
    attribute.decreaseButton = AddIconButton(row, "Less", Icon::Minus, Tone::Plain, kHeight - 8);
    attribute.slider = AddSlider(row, "Slider", sheet.min, sheet.max).Flex();
    // The contact points, from 0 to 10 with no decimals, can thus take just 11 values.
    attribute.slider->wholeNumbers = sheet.decimals == 0;
    attribute.increaseButton = AddIconButton(row, "More", Icon::Plus, Tone::Plain, kHeight - 8);
    // Starts empty, and its fixed width keeps the slider from resizing as the number gets longer.
    attribute.valueText = AddHeading(row, "Value", "", 34).Width(120).Align(kMidRight).Tint(kAccent);
    attribute.decimalPlaces = sheet.decimals;
    return attribute;
}

CarParamsSaveSlot& AddSlot(Node column, SaveSlot slot) {
    // The height just holds two lines: the title takes 6 + 50 = 56 from the top and the buttons 66
    // + 14 = 80 from the bottom, 136 of 140.
    const Node card = AddShape(column, NameOf(slot), kStripe, kControlRadius).Height(140);
    auto& row = card.Add<CarParamsSaveSlot>();
    row.saveSlot = slot;
    row.title = AddHeading(card, "Title", "", 32).Size(190, 50).At(kTopLeft, {20, -6}).Align(kMidLeft);
    row.emptyText = AddText(card, "State", "", 26).Size(170, 50).At(kTopRight, {-20, -6}).Align(kMidRight).Tint(kMuted);
    row.saveButton = AddButton(card, "Save", "SAVE", Tone::Plain).Size(180, 66).Inside(kBottomLeft, 14);
    row.loadButton = AddButton(card, "Load", "LOAD", Tone::Plain).Size(180, 66).Inside(kBottomRight, 14);
    return row;
}

/// Gives the controller all but its sliders, and returns the column for those.
Node AddPanelOf(CarTuningControllerBase& controller, const char* title, Icon icon, float buttonX) {
    const Node screen = controller.Object();
    // Stands on the screen and outside the dialogue, so it stays visible while the panel is
    // closed.
    controller.openPanelButton = AddIconButton(screen, "Open", icon, Tone::Accent, 84).At(kTopRight, {buttonX, -150});
    const Dialog dialog = AddDialog(screen, "Panel", title, {1760, 960});
    dialog.close.OnClick(&controller, &CarTuningControllerBase::CloseTuningPanel);
    controller.panel = dialog.root.Hidden();
    dialog.frame.Add<SceneDebugerDragNDrop>().IsActive = true;
    // The dialogue needs a canvas of its own, because the screen that holds it sorts at only 5,
    // with the open button.
    dialog.root.Add<ui::Canvas>().sortingOrder = kPanelOrder;

    const Node page = AddNode(dialog.body, "Page").Flex();
    const Node slots = AddColumn(page, "Slots", 14).Dock(kMidRight, 410);
    // This order is the order of both the cards and the controller's list, with the default slot
    // first.
    for (const SaveSlot slot : {SaveSlot::Default, SaveSlot::Slot1, SaveSlot::Slot2, SaveSlot::Slot3}) {
        controller.saveSlotButtons.emplace_back(AddSlot(slots, slot));
    }
    // Takes up the free height, which pushes the apply button to the bottom of the column.
    AddSpacer(slots);
    controller.applyButton = AddButton(slots, "Apply", "APPLY");
    // The right inset is the 410 of the slots and a gap of 40.
    return AddColumn(page, "Sliders", 12).Fill({0, 0, 450, 0});
}

void AddDamagePanel(Node screen) {
    auto& panel = screen.Add<CarDamageTuningController>();
    // The button stands at -140 and the drift one at -240. Both are 84 wide, so 16 stays free
    // between them when both screens are shown.
    const Node column = AddPanelOf(panel, "DAMAGE TUNING", Icon::Wrench, -140);
    panel.damageFactorSlider = AddAttribute(column, {"Damage factor", 0, 5});
    panel.maxCollisionMagnitudeSlider = AddAttribute(column, {"Max collision magnitude", 0, 100, 1});
    panel.maxImpulseMagnitudeSlider = AddAttribute(column, {"Max impulse magnitude", 0, 100, 1});
    panel.maxContactPointsSlider = AddAttribute(column, {"Max contact points", 0, 10, 0});
    panel.maxDeformationRadiusSlider = AddAttribute(column, {"Max deformation radius", 0, 3});
    panel.deformationStrengthSlider = AddAttribute(column, {"Deformation strength", 0, 0.5f});
    panel.deformationDamageMultiplierSlider = AddAttribute(column, {"Damage multiplier", 0, 5});
    // Three decimals, because the whole range is 0.1: with two, the text could show only 11
    // different values.
    panel.noizeSizeSlider = AddAttribute(column, {"Noise size", 0, 0.1f, 3});
}

void AddDriftPanel(Node screen) {
    auto& panel = screen.Add<CarDriftTuningController>();
    // This column holds nine rows, which take 9 * 72 + 8 * 12 = 744. It does not scroll, so one
    // more slider needs another 84 of height inside the dialogue.
    const Node column = AddPanelOf(panel, "DRIFT TUNING", Icon::SteeringWheel, -240);
    panel.maxSteerAngleSlider = AddAttribute(column, {"Max steer angle", 5, 70, 1});
    panel.maxVelocityAngeForHelpSlider = AddAttribute(column, {"Max slide for help", 0, 180, 1});
    panel.minSpeedForHelpSlider = AddAttribute(column, {"Min speed for help", 0, 20, 1});
    panel.helpDriftIntensitySlider = AddAttribute(column, {"Help intensity", 0, 1.5f});
    panel.maxSpeedForMaxAngularHelpSlider = AddAttribute(column, {"Speed of full help", 1, 60, 1});
    panel.driftLimitAngleSlider = AddAttribute(column, {"Drift limit angle", 0, 120, 1});
    panel.absSlider = AddAttribute(column, {"ABS", 0, 2});
    panel.tcsSlider = AddAttribute(column, {"TCS", 0, 2});
    panel.comPositionSlider = AddAttribute(column, {"Centre of mass", 0, 1});
}

}  // namespace

void AddTuningPanels(Scene& scene) {
    const Node damage = AddScreen(scene, "DamageTuning", kButtonOrder).Hidden();
    const Node drift = AddScreen(scene, "DriftTuning", kButtonOrder).Hidden();
    AddDamagePanel(damage);
    AddDriftPanel(drift);
    // The activator has an object of its own, so it does not go inactive with the screens it
    // controls. It is given whole screens: showing one reveals the open button, while the panel
    // inside stays closed until that is pressed.
    auto& activator = scene.Add("Tuning").Add<TuningPanelOpenButtonActivator>();
    activator.openDamageTuningButton = damage;
    activator.openDriftTuningButton = drift;
}

}  // namespace content
