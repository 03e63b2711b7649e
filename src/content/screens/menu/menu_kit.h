#pragma once

#include "content/screens/kit/kit.h"
#include "game/garage/money/price_tag.h"

namespace content {

/// A caption on the accent colour.
inline constexpr engine::Color kOnAccent = engine::Color::Hex(0x2A1400);

/// A dark pill with a currency's icon and an amount, which PriceOf gives.
Node AddPriceTag(Node parent, float width, float height);
game::PriceTag& PriceOf(Node node);

/// Lies round the edge of its parent, and marks it as chosen.
Widget<ui::Image> AddFrame(Node parent, float cornerRadius, engine::Color color = theme::kAccent);
/// Breathes a little beyond its parent's edge. Add it before what it lies behind.
Widget<ui::Image> AddGlow(Node parent, engine::Color color);
/// A raised plate for a picture.
Widget<ui::Image> AddCard(Node parent, std::string name, engine::Vec2 size);
/// An icon and a caption side by side, filling the parent.
Node AddIconCaption(Node parent, Icon icon, Words words, engine::Color color, float size = theme::kBodySize + 4);

}  // namespace content
