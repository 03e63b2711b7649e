#include "game/event_scenes/props/catapults.h"

#include "game/event_scenes/props/tagged_car.h"
#include "game/game_shell/var_static.h"

namespace game {

using namespace engine;

void Catapults::StartMotor() { StartRoutine(Throw()); }

Routine Catapults::Throw() {
    constexpr float kFuseSeconds = 1;
    constexpr float kRaisedSeconds = 10;
    Trigger.at(VarStatic::nCatapults)->SetActive(false);
    butStart->SetActive(false);
    co_await Seconds(kFuseSeconds);
    hj.at(VarStatic::nCatapults)->SetMotorOn(true);
    co_await Seconds(kRaisedSeconds);
    hj.at(VarStatic::nCatapults)->SetMotorOn(false);
    Trigger.at(VarStatic::nCatapults)->SetActive(true);
}

void OnOffButStartCat::OnTriggerBegin(Collider& other) {
    if (!TaggedCar(other)) return;
    butStart->SetActive(true);
    VarStatic::nCatapults = nCatapults;
}

void OnOffButStartCat::OnTriggerEnd(Collider& other) {
    if (TaggedCar(other)) butStart->SetActive(false);
}

}  // namespace game
