#pragma once

#include "game/vehicle/singleton.h"

namespace game {

class CarController;

/// The controller of a level.
class GameController : public Singleton<GameController> {
public:
    static inline engine::Event<> OnEndBattle;
    static inline engine::Event<CarController&> OnPlayerReborn;

    engine::Ref<CarController> PlayerCarController;
};

}  // namespace game
