/*
 * Builds the car settings menu in stages, as it is needed. The button on the kept screen holds
 * only the recipe of the menu, a name with a builder function, and the menu in turn holds recipes
 * for its blocks and four kinds of field. A list field holds one more recipe, for its elements.
 * The builders share MakeField, which lays out a row and fills in the parts that a field has in
 * common.
 */
#include "content/screens/tuning/car_settings_screen.h"

#include "content/screens/kit/kit.h"
#include "engine/scene/world.h"
#include "game/game_shell/ui/drag_n_drop_ui.h"
#include "game/vehicle/tuning/car_settings_menu.h"

namespace content {

using namespace engine;
using namespace game;
using namespace theme;

namespace {

// The menu's dialogue is placed one higher, at 5, so it covers the button that opens it.
constexpr int kSortingOrder = 4;
constexpr float kRowHeight = 72;

/// A name, a control that `addControl` gives the field, and the reset button.
template <typename Field>
Field& MakeField(Node root, Node row, std::function<void(Field&)> addControl) {
    // The component goes on `root` while the widgets go in `row`. They are the same object for
    // simple fields, but a list uses its head as the row. `addControl` runs between the name and
    // the reset button because the order of adding is the order in the row, and it gets the
    // finished component so that handlers can be bound to it.
    MakeRow(row.Height(kRowHeight), 14);
    auto& field = root.Add<Field>();
    field.fieldName = AddText(row, "Name", "", 28).Flex().Align(kMidLeft);
    addControl(field);
    field.reset = AddIconButton(row, "Reset", Icon::Restart, Tone::Plain, kRowHeight - 8);
    return field;
}

void BuildFloatField(SceneObject& root) {
    MakeField<FloatField>(
        root, root, [&](FloatField& field) { field.inputField = AddField(root, "Value").Size(280, kRowHeight - 8); });
}

void BuildSliderField(SceneObject& root) {
    MakeField<SliderField>(root, root, [&](SliderField& field) { field.slider = AddSlider(root, "Value"); });
}

void BuildBoolField(SceneObject& root) {
    MakeField<BoolField>(root, root, [&](BoolField& field) { field.toggle = AddSwitch(root, "Value"); });
}

void BuildListField(SceneObject& root) {
    // The list is a column with its head above its elements, so only the head has the fixed row
    // height and the whole grows as cells are added.
    MakeColumn(root, 0).FitHeight();
    const Node head = AddNode(root, "Head");
    auto& list = MakeField<ListField>(root, head, [&](ListField& field) {
        AddIconButton(head, "Remove", Icon::Minus, Tone::Plain, kRowHeight - 8)
            .OnClick(&field, &ListField::RemoveLastCell);
        AddIconButton(head, "Add", Icon::Plus, Tone::Plain, kRowHeight - 8).OnClick(&field, &ListField::AddCell);
    });
    list.elementParrent = AddColumn(root, "Elements", 0).Pad({60, 0, 0, 0}).FitHeight();
    // Elements are built as float fields, so a list here edits plain numbers.
    list.fieldPrefab = {"Element", BuildFloatField};
}

void BuildBlock(SceneObject& root) {
    auto& plate = root.Add<ui::Image>();
    plate.color = kStripe;
    plate.cornerRadius = kControlRadius;
    MakeColumn(root, 0).Pad({20, 10}).FitHeight();
}

void BuildMenu(SceneObject& root) {
    auto& menu = root.Add<CarSettingsMenu>();
    const Dialog dialog = AddDialog(MakeScreen(root, kSortingOrder + 1), "Dialog", "", {1200, 960});
    dialog.close.OnClick(&menu, &CarSettingsMenu::Close);
    menu.panelName = dialog.title;
    // The blocks go into the list's inner item node and not into the scroll view itself, so that
    // they scroll.
    menu.contentParent = ItemsOf(AddScrollList(dialog.body, "Fields", ui::kVertical).Flex());
    AddButton(dialog.body, "Export", "EXPORT").OnClick(&menu, &CarSettingsMenu::ExportSettings);
    // The kinds of field share one object name, so code that needs to tell them apart must go by
    // the component.
    menu.blockPrefab = {"Block", BuildBlock};
    menu.floatField = {"Field", BuildFloatField};
    menu.sliderField = {"Field", BuildSliderField};
    menu.boolField = {"Field", BuildBoolField};
    menu.listField = {"Field", BuildListField};
}

}  // namespace

void AddCarSettingsButton(Scene& scene) {
    const Node screen = AddScreen(scene, "CarSettingsButton", kSortingOrder);
    const auto button =
        AddIconButton(screen, "OpenCarSettings", Icon::Engine, Tone::Accent, 84).At(kTopRight, {-340, -150});
    button.Add<DragNDropUI>().IsActive = true;
    auto& open = button.Add<OpenCarConfig>();
    open.carSettingsPrefab = {"CarSettings", BuildMenu};
    button.OnClick(&open, &OpenCarConfig::OpenCarSettings);
    // Keeps the whole screen and not just the button, since the button is a child of it.
    World::Keep(screen.Object());
}

}  // namespace content
