#pragma once

#include "content/screens/kit/kit.h"

namespace content {

/// The pause panel with the list of keys, which `button` opens.
void AddPauseScreen(Node screen, Node button);

/// Starts the level again. It shows a sign while that would bring an advert.
Widget<ui::Button> AddRestartButton(Node parent, Tone tone = Tone::Plain);
/// Leaves the level, and online the room.
Widget<ui::Button> AddGarageButton(Node parent, Tone tone = Tone::Plain);

}  // namespace content
