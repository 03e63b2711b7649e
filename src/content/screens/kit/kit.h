#pragma once

#include "content/screens/kit/icons.h"
#include "content/screens/kit/widget.h"
#include "engine/ui/canvas.h"
#include "engine/ui/control.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/label.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "game/framework/localization/alias_names.h"

/// What screens are built from. Each function adds a themed thing of a sensible size as the parent's last child:
///
///     const Node screen = AddScreen(scene, "Hud");
///     counter._text = LabelOf(AddChip(screen, "Money", Icon::Dollar).Inside(kTopRight));
///     AddButton(screen, "Play", AliasNames::PLAY).Inside(kBottomRight).OnClick(&menu, &Menu::Play);
namespace content {

using game::AliasNames;

/// What a label says: fixed text, or a text of the tables that follows the language.
struct Words {
    Words(const char* text = "") : text(text) {}
    Words(std::string text) : text(std::move(text)) {}
    Words(AliasNames alias) : alias(alias) {}

    std::string text;
    std::string key;
    AliasNames alias = AliasNames::NONE;
};

/// The text of any key of the tables.
Words Localized(std::string key);

// Screens

/// Makes `object` a canvas that covers the screen.
Node MakeScreen(engine::SceneObject& object, int sortingOrder = 0);
Node AddScreen(engine::Scene& scene, std::string name, int sortingOrder = 0);
/// Fills the part of a screen that neither a notch nor the advert banner cuts into.
Node AddSafeArea(Node screen);
/// A flat panel in the world, seen from its -z side.
Node AddWorldCanvas(engine::SceneObject& parent, std::string name, engine::Vec2 size, float metresPerUnit);

// Containers. They fill their parent until they are given a size.

Node AddNode(Node parent, std::string name);
/// Items keep their size, and are centred.
Widget<ui::Stack> AddRow(Node parent, std::string name, float spacing = theme::kGap);
/// Items are as wide as the column, and begin at its top.
Widget<ui::Stack> AddColumn(Node parent, std::string name, float spacing = theme::kGap);
Widget<ui::Grid> AddGrid(Node parent, std::string name, engine::Vec2 cellSize, float spacing = theme::kGap);
/// Lays out the children of something that exists, such as a panel or a button.
Widget<ui::Stack> MakeRow(Node node, float spacing = theme::kGap);
Widget<ui::Stack> MakeColumn(Node node, float spacing = theme::kGap);
/// Pushes its neighbours in a row or column apart.
Node AddSpacer(Node parent);
/// A clipped list. Add the items to ItemsOf it, a row or column that grows with them.
Widget<ui::ScrollView> AddScrollList(Node parent, std::string name, ui::Axis axis, float spacing = theme::kGap);
Widget<ui::Stack> ItemsOf(Widget<ui::ScrollView> list);

// Pictures. Shapes and panels fill their parent until they are given a size.

Widget<ui::Image> AddShape(Node parent, std::string name, engine::Color color, float cornerRadius = 0);
/// Dark, translucent and rounded; it keeps fingers from what lies behind.
Widget<ui::Image> AddPanel(Node parent, std::string name, engine::Color color = theme::kPanel);
/// Darkens all that lies behind, and keeps fingers from it.
Widget<ui::Image> AddDimmer(Node parent, std::string name = "Dimmer");
/// Shown whole, in its own proportions.
Widget<ui::Image> AddPicture(Node parent, std::string name, ui::SpritePtr sprite = {});
Widget<ui::Image> AddIcon(Node parent, Icon icon, float size, std::string name = "Icon");
/// A track, with a fill that FillOf gives.
Widget<ui::Image> AddBar(Node parent, std::string name, engine::Color color = theme::kAccent);
Widget<ui::Image> FillOf(Node bar);

// Text. It shrinks, to half its size at most, to stay in its box, which is one line high and as wide as its parent.

/// In the heavy italic face: titles, captions of buttons, numbers.
Widget<ui::Label> AddHeading(Node parent, std::string name, Words words, float size = theme::kHeadingSize);
Widget<ui::Label> AddText(Node parent, std::string name, Words words, float size = theme::kBodySize);
/// A pill with an icon and a number, which LabelOf gives.
Widget<ui::Image> AddChip(Node parent, std::string name, Icon icon, Words words = "0");
/// The first label or icon under a widget, such as a button's.
Widget<ui::Label> LabelOf(Node node);
Widget<ui::Image> IconOf(Node node);

// Controls

enum class Tone {
    Accent,  ///< The one thing to do next.
    Plain,
    Good,  ///< Buying and collecting.
    Danger,
    Glass,  ///< Over the world, while driving.
};

/// A plate with a caption, and perhaps an icon before it. The plate is the Image on the button's own object.
Widget<ui::Button> AddButton(Node parent, std::string name, Words words, Tone tone = Tone::Accent,
                             Icon icon = Icon::None);
Widget<ui::Button> AddIconButton(Node parent, std::string name, Icon icon, Tone tone = Tone::Plain,
                                 float size = theme::kControlHeight);
/// A button's look alone, for a control of another class.
Widget<ui::Image> AddPlate(Node parent, std::string name, Tone tone);
/// Makes anything, such as a card, a button.
Widget<ui::Button> MakeButton(Node node);
/// On or off.
Widget<ui::Toggle> AddSwitch(Node parent, std::string name, bool on = false);
/// One of several under the same parent, of which one is lit.
Widget<ui::Toggle> AddChoice(Node parent, std::string name, Words words, Icon icon = Icon::None);
/// An icon that is crossed out while the toggle is on.
Widget<ui::Toggle> AddMuteToggle(Node parent, std::string name, Icon icon);
Widget<ui::Slider> AddSlider(Node parent, std::string name, float min = 0, float max = 1);
Widget<ui::InputField> AddField(Node parent, std::string name, Words placeholder = {});

/// A sheet in the middle of a dimmed screen.
struct Dialog {
    Node root;  ///< Fills the parent, and holds the next two.
    Node dimmer;
    Node frame;
    Widget<ui::Label> title;
    Widget<ui::Button> close;  ///< Not wired to anything.
    Widget<ui::Stack> body;    ///< A column under the title.
};

Dialog AddDialog(Node parent, std::string name, Words title, engine::Vec2 size);

}  // namespace content
