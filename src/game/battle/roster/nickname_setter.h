#pragma once

#include <deque>
#include <string>

#include "game/battle/roster/car_manager.h"

namespace game {

/// Names the bots and the player's car, each differently.
class NicknameSetter : public engine::Component {
public:
    /// With the bots in the order they were made, and then the player's car.
    static inline engine::Event<const CarList&> OnNamesSetted;

    /// Empty when the names have run out.
    static std::string GetName();

private:
    void OnCreate() override;
    void OnEnable() override;
    void EnemyCarSpawn_OnEnemiesSpawn(const CarList& enemies);

    static inline engine::Ref<NicknameSetter> _instance;
    std::deque<std::string_view> _queueNames;
};

}  // namespace game
