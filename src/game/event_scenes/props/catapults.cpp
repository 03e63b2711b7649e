/*
 * Launches the catapult that a car has driven onto. Its trigger shows the button and stores the
 * catapult's number in a static, which Throw uses to choose the seat and the arm.
 */
#include "game/event_scenes/props/catapults.h"

#include "engine/input/input.h"
#include "game/event_scenes/props/tagged_car.h"
#include "game/game_shell/var_static.h"

namespace game {

using namespace engine;

void Catapults::StartMotor() { StartRoutine(Throw()); }

void Catapults::OnFrame() {
    if (butStart->IsActive() && Input::WasButtonPressed("Launch")) StartMotor();
}

Routine Catapults::Throw() {
    constexpr float kFuseSeconds = 1;
    constexpr float kRaisedSeconds = 10;
    const Ref<SceneObject> seat = Trigger.at(VarStatic::nCatapults);
    seat->SetActive(false);
    // OnFrame ignores the launch input while the button is hidden, so one press starts one throw.
    butStart->SetActive(false);
    co_await Seconds(kFuseSeconds);
    // By the end the player may be on another catapult, which must not leave this one raised for good.
    const Ref<HingeJoint> arm = hj.at(VarStatic::nCatapults);
    arm->SetMotorOn(true);
    co_await Seconds(kRaisedSeconds);
    arm->SetMotorOn(false);
    // The seat comes back 11 seconds after the launch: 1 for the fuse and 10 with the motor on.
    seat->SetActive(true);
}

void OnOffButStartCat::OnTriggerBegin(Collider& other) {
    if (!TaggedCar(other)) return;
    butStart->SetActive(true);
    // Must be a valid index into both Trigger and hj, since Throw looks it up with a checked `at`.
    VarStatic::nCatapults = nCatapults;
}

void OnOffButStartCat::OnTriggerEnd(Collider& other) {
    if (TaggedCar(other)) butStart->SetActive(false);
}

}  // namespace game
