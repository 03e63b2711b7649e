#pragma once

#include "content/screens/kit/kit.h"
#include "game/garage/daily/daily_pass.h"

namespace content {

/// The daily pass, closed.
game::ButtlePassPanel& AddDailyPass(Node screen);
/// The card that opens it.
Node AddDailyPassButton(Node parent, game::ButtlePassPanel& pass);

}  // namespace content
