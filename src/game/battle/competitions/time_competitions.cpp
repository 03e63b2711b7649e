/*
 * Ends the battle when the time runs out, counting from the start of the competition's own
 * component. Each frame lowers the time left, lets WarnOfTheEnd change the label and then writes
 * the text. A derived OnStart has to call the base one, which sets the time and turns the timer
 * on. The gift competition keeps the timer and can also end sooner, by its count.
 */
#include "game/battle/competitions/time_competitions.h"

#include "engine/core/clock.h"
#include "engine/tween/tween.h"
#include "engine/ui/label.h"
#include "game/battle/pickups/gift.h"
#include "game/game_shell/helpers/clock_text.h"
#include "game/game_shell/pool/object_pool.h"
#include "game/vehicle/drive/car_controller.h"
#include "game/vehicle/hud/car_labels.h"

namespace game {

using namespace engine;

void TimeCompetition::OnStart() {
    CompetitionBase::OnStart();
    _timerText->Object().Parent()->SetActive(true);
    _timeLeft = _durationMinutes * 60;
    _timerOn = true;
}

void TimeCompetition::OnFrame() {
    if (!_timerOn) return;
    // The label gets to show zero first, as the end comes a frame later. Turning the timer off
    // keeps EndBattle from being called every frame after that.
    if (_timeLeft <= 0) {
        _timerOn = false;
        return EndBattle();
    }
    _timeLeft = std::max(_timeLeft - Clock::Delta(), 0.f);
    WarnOfTheEnd();
    _timerText->SetText(ClockText(_timeLeft));
}

void TimeCompetition::WarnOfTheEnd() {
    constexpr float kPulseBelow = 11;
    constexpr float kRedBelow = 6;
    // The exchange starts the endless pulse once; without it, each frame below 11 seconds would
    // add another tween.
    if (_timeLeft < kPulseBelow && !std::exchange(_isScaled, true)) {
        Tween::Scale(_timerText->Object(), Vec3{1.1f}, 0.5f).SetLoops(Tween::kForever, LoopMode::Yoyo);
    }
    if (_timeLeft < kRedBelow) _timerText->color = {1, 0, 0, 1};
}

void HalloweenCompetition::OnStart() {
    TimeCompetition::OnStart();
    if (_pumkinCouner) _pumkinCouner->SetActive(true);
}

void CollectItemsCompetition::OnEnable() { Listen(Gift::OnCollectItem, &CollectItemsCompetition::Gift_OnCollectItem); }

void CollectItemsCompetition::Gift_OnCollectItem(CarController& car, Gift& gift) {
    constexpr float kEffectSeconds = 2;
    if (const Ref<SceneObject> effect = _pool->SpawnFromPool(_effectTag, gift.Object().Position(), kNoRotation)) {
        After(Seconds(kEffectSeconds), [effect] { effect->SetActive(false); });
    }
    // A nickname not seen before starts at 0, so with 20 to collect, the 20th gift ends the
    // battle. Cars with the same nickname share one count.
    if (++_collectedItemsList[car.Nickname()->Name()] >= _itemsToCollect) EndBattle();
}

}  // namespace game
