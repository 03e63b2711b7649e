#pragma once

#include "content/screens/kit/kit.h"

namespace game {
class Column;
}

/// The tables of cars. Their components stand on the screen, so that they keep counting while a table is hidden.
namespace content {

inline constexpr engine::Color kOwnLineColor = engine::Color::Hex(0xD9820B, 0.8f);

/// The live board at the edge of the screen.
Node AddSmallBoard(Node screen, Node parent);
/// The full table, closed. Returns the button that opens it.
Node AddStandings(Node screen, Node buttonParent);

/// A line of the table before the start.
engine::Template StartLineTemplate(engine::Vec2 size);
/// The captions and a line of the results, which need a column 1500 wide.
void AddResultsHeader(Node column);
engine::Template ResultLineTemplate();

}  // namespace content
