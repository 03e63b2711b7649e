/*
 * Holds the small pieces that the garage, the daily pass and the level list share, such as price
 * tags, glows and cards. They set only the looks and the parts' links; the callers place them and
 * fill in the amounts.
 */
#include "content/screens/menu/menu_kit.h"

#include "game/game_shell/helpers/pulsating_helper.h"

namespace content {

using namespace engine;
using namespace theme;

Node AddPriceTag(Node parent, float width, float height) {
    // Everything is measured from the height: at 40 the ends have a radius of 20, the icon is 32
    // with an inset of 4, and the amount starts at 36. Both icons have the same place, for a tag
    // shows one currency.
    const auto pill = AddShape(parent, "Price", kInk.WithAlpha(0.85f), height / 2).Size(width, height);
    auto& tag = pill.Add<game::PriceTag>();
    tag.dollarIcon = AddIcon(pill, Icon::Dollar, height * 0.8f, "Dollar").Inside(kMidLeft, height * 0.1f);
    tag.pumpkinIcon = AddIcon(pill, Icon::Pumpkin, height * 0.8f, "Pumpkin").Inside(kMidLeft, height * 0.1f);
    tag.amount = AddHeading(pill, "Amount", "", height * 0.64f).Fill({height * 0.9f, 0, height * 0.25f, 0});
    tag.tooDearColor = Color::Hex(0xFF7A70);
    return pill;
}

// Inactive objects are searched too, because the buy buttons are already hidden when their tag is
// looked up. The node must contain a tag.
game::PriceTag& PriceOf(Node node) { return *node.Object().GetInChildren<game::PriceTag>(Inactive::Include); }

Widget<ui::Image> AddFrame(Node parent, float cornerRadius, Color color) {
    const auto frame = AddShape(parent, "Frame", color.WithAlpha(0.1f), cornerRadius).Floating();
    frame->borderWidth = 6;
    frame->borderColor = color;
    return frame;
}

Widget<ui::Image> AddGlow(Node parent, Color color) {
    // The negative margin makes it 26 larger than its parent on each side.
    const auto glow = AddShape(parent, "Glow", color.WithAlpha(0.6f), 48).Fill(-26);
    glow->softness = 44;
    auto& pulse = glow.Add<game::PulsatingHelper>();
    // The pulse starts with the glow's activation, so a hidden glow begins to breathe when it is
    // shown.
    pulse.animateCondition = game::PulsatingHelper::AnimateType::OnEnable;
    pulse.useThisTransform = true;
    pulse.scaleMultiplierAnimation = 1.05f;
    pulse.timeOfAnimation = 0.8f;
    pulse.loops = -1;
    return glow;
}

Widget<ui::Image> AddCard(Node parent, std::string name, Vec2 size) {
    const auto card = AddPanel(parent, std::move(name), kRaised.WithAlpha(0.95f)).Size(size.x, size.y);
    // These replace the shade and the corners that AddPanel gave it.
    card->shade = kWhite.Shaded(0.45f);
    card->cornerRadius = kControlRadius;
    return card;
}

Node AddIconCaption(Node parent, Icon icon, Words words, Color color, float size) {
    const auto row = AddRow(parent, "Caption", 14);
    AddIcon(row, icon, size * 1.35f).Tint(color);
    AddHeading(row, "Text", std::move(words), size).FitWidth().Tint(color);
    return row;
}

}  // namespace content
