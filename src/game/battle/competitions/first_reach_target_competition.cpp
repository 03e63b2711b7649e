/*
 * Runs a race in which the finish trigger records cars in the order they cross and hands that list
 * to the competition. A crossing announces the car's place; the player's crossing or death also
 * places the cars still on their way and ends the battle.
 */
#include "game/battle/competitions/first_reach_target_competition.h"

#include "game/battle/car_of.h"
#include "game/battle/game_controller.h"
#include "game/vehicle/damage/car_health.h"

namespace game {

using namespace engine;

void FirstReachTargetCompetition::OnEnable() {
    Listen(GameController::OnDiePlayer, &FirstReachTargetCompetition::Finish);
}

void FirstReachTargetCompetition::CompleteBattle(const CarList& crossed, CarController& car, int place) {
    _crossed = crossed;
    OnReachFinish.Raise(car, place);
    // A bot's crossing only announces its place, and so does the player's while this component is
    // inactive.
    if (_gameController->PlayerCarController == &car && IsActiveAndEnabled()) Finish();
}

void FirstReachTargetCompetition::Finish() {
    CarList rest = CarManager::GetCarControllers();
    // Wrecks get no place, cars that crossed have theirs already, and the player is never ranked
    // by distance.
    std::erase_if(rest, [this](Ref<CarController> car) {
        return !car->CarHealth()->IsAlive() || car == CarManager::Player() || std::ranges::count(_crossed, car) > 0;
    });
    std::ranges::stable_sort(rest, {}, [this](Ref<CarController> car) {
        return Distance(car->Object().Position(), _finishLine->Position());
    });
    // With 2 cars across and 3 left, the rest get places 3, 4 and 5; with none across, they start
    // at 1.
    for (int place = static_cast<int>(_crossed.size()); const Ref<CarController>& car : rest)
        OnReachFinish.Raise(*car, ++place);
    EndBattle();
}

void FinishCollider::OnTriggerBegin(Collider& other) {
    const Ref<CarController> car = CarOf(other.Body());
    // A car that touches the trigger again keeps its first place.
    if (!car || std::ranges::count(_crossedFinishLine, car) > 0) return;
    _crossedFinishLine.push_back(car);
    _competitionController->CompleteBattle(_crossedFinishLine, *car, static_cast<int>(_crossedFinishLine.size()));
}

}  // namespace game
