#pragma once

#include "content/screens/kit/kit.h"

namespace content {

/// What each key and gamepad button does while driving, a row each: 760 by 545 at `scale` 1. The pause panel shows it
/// whole, and the controls card that F1 opens over the road shows it smaller.
Widget<ui::Stack> AddKeyList(Node parent, float scale = 1);

}  // namespace content
