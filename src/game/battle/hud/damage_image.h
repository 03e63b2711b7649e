#pragma once

#include "engine/tween/tween.h"
#include "engine/ui/image.h"

namespace game {

class CarController;

/// An overlay that flashes when the player's car is hurt, and throbs while it is nearly dead. Nothing feeds it by
/// itself: a level that wants it connects the handlers.
class DamageImage : public engine::Component {
public:
    // Set by the template.
    engine::Ref<engine::ui::Image> _damageImage;
    engine::Color _highHealthLevel = engine::kClear;
    engine::Color _lowHealthLevel = engine::kClear;
    engine::Color _lowHealthAnimationTarget = engine::kClear;
    int _lowHealth = 25;  ///< Percent.

    void ShowDamage(int playerHealth);

    void CarHealth_OnChangeHealth(CarController& car, int health, int damage);
    void CarHealth_OnTakeHeal(CarController& car, int health);
    void GameController_OnPlayerReborn(CarController& car) { CarHealth_OnTakeHeal(car, 100); }

private:
    engine::Color LevelFor(int health) const { return health > _lowHealth ? _highHealthLevel : _lowHealthLevel; }
    engine::Tween FadeTo(engine::Color color, float seconds);

    engine::Tween _colorTween;
};

}  // namespace game
