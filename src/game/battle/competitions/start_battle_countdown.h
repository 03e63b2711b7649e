#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace game {

/// Counts a battle in.
class StartBattleCountdown : public engine::Component {
public:
    static inline engine::Event<> OnCountdownEnd;
    static inline bool _isCounntdounEnd = false;
};

}  // namespace game
