/*
 * Colours the overlay from the health of the player's car. Both handlers ignore other cars, and
 * each fade goes through FadeTo, which kills the running tween, so a new hit or heal also ends the
 * throb.
 */
#include "game/battle/hud/damage_image.h"

#include "game/battle/roster/car_manager.h"
#include "game/vehicle/drive/car_controller.h"

namespace game {

using namespace engine;

void DamageImage::ShowDamage(int playerHealth) {
    _damageImage->color = _lowHealthLevel;
    FadeTo(LevelFor(playerHealth), 2).OnComplete([this, playerHealth] {
        if (playerHealth <= _lowHealth) FadeTo(_lowHealthAnimationTarget, 1).SetLoops(Tween::kForever, LoopMode::Yoyo);
    });
}

void DamageImage::CarHealth_OnChangeHealth(CarController& car, int health, int damage) {
    if (CarManager::Player() == &car && damage != 0) ShowDamage(health);
}

void DamageImage::CarHealth_OnTakeHeal(CarController& car, int health) {
    // The overlay's current alpha is the duration, so a fainter one is gone sooner: alpha 0.4
    // fades in 0.4 seconds.
    if (CarManager::Player() == &car) FadeTo(LevelFor(health), _damageImage->color.a);
}

Tween DamageImage::FadeTo(Color color, float seconds) {
    _colorTween.Kill();
    return _colorTween = Tween::Value(this, _damageImage->color, color, seconds,
                                      [this](Color now) { _damageImage->color = now; });
}

}  // namespace game
