/*
 * Builds the node trees of screens out of a few shared steps. AddNode makes a named child that
 * fills its parent; functions such as AddGrid and AddShape put a component on such a child and
 * return it as a Widget, to be chained further. Labels go through AddLabel, rows and columns
 * through MakeStack, and panels, pictures and bars through AddShape. The widgets hold no list of
 * their parts, so FillOf, IconOf, LabelOf and ItemsOf look them up in the finished tree, the first
 * two by the child's name.
 */
#include "content/screens/kit/kit.h"

#include "engine/scene/scene.h"
#include "engine/ui/event_system.h"
#include "game/framework/localization/language_labels.h"
#include "game/services/ads/banner_layout.h"

namespace content {

using namespace engine;
using namespace theme;

namespace {

// Height gathers the vertical anchors in the middle and leaves the width stretched, so size 32
// gives a box 40 high and as wide as the parent, in which the text may shrink to 16. Callers that
// need another box set it on the returned widget.
Widget<ui::Label> AddLabel(Node parent, std::string name, Words words, const ui::Font& font, float size) {
    const Node node = AddNode(parent, std::move(name)).Height(size * 1.25f);
    auto& label = node.Add<ui::Label>();
    label.font = font;
    label.size = size;
    label.minSize = size / 2;
    label.outlineColor = kInk;
    label.outlineOffset = {0, -0.025f};
    label.SetText(std::move(words.text));
    // Words made from plain text have neither key nor alias, so they get no language component and
    // keep the text set above.
    if (!words.key.empty()) node.Add<game::LanguageTextKey>().text_key = std::move(words.key);
    // The font decides which component holds the alias. The conditional yields the alias field
    // itself, so the assignment writes into the component just added.
    if (words.alias != AliasNames::NONE) {
        (font == kHeadingFont ? node.Add<game::LanguageTextLabel>().alias : node.Add<game::LocalizedText>().alias) =
            words.alias;
    }
    return Widget{label};
}

Widget<ui::Stack> MakeStack(Node node, ui::Axis direction, float spacing) {
    auto& stack = node.Add<ui::Stack>(direction);
    stack.spacing = spacing;
    stack.stretchesAcross = direction == ui::kVertical;
    return Widget{stack}.Align(direction == ui::kVertical ? kTop : kCenter);
}

// Needs the list's content to be set, since ItemsOf reads it. The items are padded by kGap, 20, on
// the right, which leaves 12 units between them and the track of 8.
void AddScrollbar(Widget<ui::ScrollView> list) {
    const Node track = AddNode(list, "Scrollbar").Dock(kMidRight, 8);
    auto& bar = track.Add<ui::Scrollbar>();
    bar.handle = AddShape(track, "Handle", kMuted.WithAlpha(0.6f), 4);
    list->scrollbar = bar;
    ItemsOf(list).Pad({0, 0, kGap, 0});
}

}  // namespace

// A string passed to a Words constructor becomes fixed text, so a key has to be put into its own
// field here.
Words Localized(std::string key) {
    Words words;
    words.key = std::move(key);
    return words;
}

Node MakeScreen(SceneObject& object, int sortingOrder) {
    object.SetLayer(kUiLayer);
    auto& canvas = object.Add<ui::Canvas>();
    canvas.sortingOrder = sortingOrder;
    canvas.FitToScreen();
    ui::EventSystem::EnsureExists();
    return object;
}

Node AddScreen(Scene& scene, std::string name, int sortingOrder) {
    return MakeScreen(scene.Add(std::move(name)), sortingOrder);
}

Node AddSafeArea(Node screen) {
    const Node area = AddNode(screen, "Safe");
    area.Add<game::BannerSafeAreaContainer>();
    return area;
}

// The size is in canvas units, and the scale turns them into metres: 500 units at 0.01 span 5
// metres, if the parent itself is not scaled.
Node AddWorldCanvas(SceneObject& parent, std::string name, Vec2 size, float metresPerUnit) {
    SceneObject& object = parent.AddChild(std::move(name));
    object.SetLayer(kUiLayer);
    object.SetLocalScale(Vec3{metresPerUnit});
    object.Add<ui::Canvas>(ui::Canvas::Mode::World);
    return Node{object}.Size(size.x, size.y);
}

Node AddNode(Node parent, std::string name) { return Node{parent.Object().AddChild(std::move(name))}.Fill(); }

Widget<ui::Stack> AddRow(Node parent, std::string name, float spacing) {
    return MakeRow(AddNode(parent, std::move(name)), spacing);
}

Widget<ui::Stack> AddColumn(Node parent, std::string name, float spacing) {
    return MakeColumn(AddNode(parent, std::move(name)), spacing);
}

Widget<ui::Grid> AddGrid(Node parent, std::string name, Vec2 cellSize, float spacing) {
    auto& grid = AddNode(parent, std::move(name)).Add<ui::Grid>();
    grid.cellSize = cellSize;
    grid.spacing = Vec2{spacing};
    return Widget{grid};
}

Widget<ui::Stack> MakeRow(Node node, float spacing) { return MakeStack(node, ui::kHorizontal, spacing); }

Widget<ui::Stack> MakeColumn(Node node, float spacing) { return MakeStack(node, ui::kVertical, spacing); }

// With no size of its own it takes up only spare room; two spacers in one row get equal shares of
// it.
Node AddSpacer(Node parent) { return AddNode(parent, "Spacer").Size(0, 0).Flex(); }

Widget<ui::ScrollView> AddScrollList(Node parent, std::string name, ui::Axis axis, float spacing) {
    const Widget list{AddNode(parent, std::move(name)).Add<ui::ScrollView>()};
    list.Add<ui::Mask>();
    list->axis = axis;
    if (axis == ui::kHorizontal) {
        // The fit must come after Dock, because Dock calls Fill, which clears both fit flags. The
        // thickness of 0 is just a start, as the width then follows the items.
        list->content = AddRow(list, "Items", spacing).Dock(kMidLeft, 0).FitWidth();
    } else {
        list->content = AddColumn(list, "Items", spacing).Dock(kTop, 0).FitHeight();
        AddScrollbar(list);
    }
    return list;
}

// Works on lists whose content carries a Stack, as AddScrollList makes them.
Widget<ui::Stack> ItemsOf(Widget<ui::ScrollView> list) { return Widget{*list->content->Object().Get<ui::Stack>()}; }

Widget<ui::Image> AddShape(Node parent, std::string name, Color color, float cornerRadius) {
    auto& image = AddNode(parent, std::move(name)).Add<ui::Image>();
    image.cornerRadius = cornerRadius;
    return Widget{image}.Tint(color);
}

Widget<ui::Image> AddPanel(Node parent, std::string name, Color color) {
    const Widget panel = AddShape(parent, std::move(name), color, kRadius);
    panel->shade = kWhite.Shaded(0.75f);
    panel->borderWidth = 2;
    panel->borderColor = kHairline;
    panel->blocksPointer = true;
    return panel;
}

Widget<ui::Image> AddDimmer(Node parent, std::string name) {
    const Widget dimmer = AddShape(parent, std::move(name), kInk.WithAlpha(0.72f));
    dimmer->blocksPointer = true;
    return dimmer;
}

Widget<ui::Image> AddPicture(Node parent, std::string name, ui::SpritePtr sprite) {
    const Widget picture = AddShape(parent, std::move(name), kWhite);
    picture->sprite = std::move(sprite);
    picture->scaling = ui::Image::Scaling::Contain;
    return picture;
}

// IconOf searches for the name "Icon", so an icon given another name is not found by it.
Widget<ui::Image> AddIcon(Node parent, Icon icon, float size, std::string name) {
    return AddPicture(parent, std::move(name), SpriteOf(icon)).Size(size, size);
}

Widget<ui::Image> AddBar(Node parent, std::string name, Color color) {
    const Widget track = AddShape(parent, std::move(name), kWell, kRadius).Size(400, 24);
    // FillOf finds this child by its name, so the two must change together.
    AddShape(track, "Fill", color, kRadius).Fill(3)->shade = kWhite.Shaded(0.82f);
    return track;
}

Widget<ui::Image> FillOf(Node bar) { return Widget{*bar.Object().FindChild("Fill")->Get<ui::Image>()}; }

Widget<ui::Label> AddHeading(Node parent, std::string name, Words words, float size) {
    return AddLabel(parent, std::move(name), std::move(words), kHeadingFont, size);
}

Widget<ui::Label> AddText(Node parent, std::string name, Words words, float size) {
    return AddLabel(parent, std::move(name), std::move(words), kBodyFont, size);
}

Widget<ui::Image> AddChip(Node parent, std::string name, Icon icon, Words words) {
    const Widget chip = AddPanel(parent, std::move(name)).Size(260, 76);
    // Half the height of 76, which makes the ends full half circles. A chip of another height
    // needs another radius.
    chip->cornerRadius = 38;
    chip->blocksPointer = false;
    // The icon covers 9 to 69 from the left and the text begins at 76, so a larger icon needs a
    // larger left inset below.
    AddIcon(chip, icon, 60).At(kMidLeft, {9, 0});
    AddHeading(chip, "Value", std::move(words)).Fill({76, 0, 26, 0}).Align(kMidRight);
    return chip;
}

// Hidden labels count too, so this also works on a widget that is built but not yet shown. There
// must be at least one label.
Widget<ui::Label> LabelOf(Node node) { return Widget{*node.Object().GetInChildren<ui::Label>(Inactive::Include)}; }

// Searches at any depth, unlike FillOf, which looks among the direct children.
Widget<ui::Image> IconOf(Node node) { return Widget{*node.Object().FindDescendant("Icon")->Get<ui::Image>()}; }

}  // namespace content
