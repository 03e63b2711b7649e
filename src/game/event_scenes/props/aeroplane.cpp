/*
 * Plays the aeroplane's scene: a routine opens the door and later turns the lamp green, while a
 * car in the trigger starts the flight. The trigger does not wait for the lamp.
 */
#include "game/event_scenes/props/aeroplane.h"

#include "engine/core/clock.h"
#include "game/event_scenes/props/tagged_car.h"

namespace game {

using namespace engine;

namespace {

constexpr float kDoorToGreenSeconds = 10;
constexpr float kFlightSeconds = 30;

}  // namespace

void OpenDoor::OnStart() {
    StartRot = Object().EulerAngles();
    afterTimeScale = 0;
    Open->Play();
}

void OpenDoor::OnFrame() {
    afterTimeScale += Clock::Delta();
    // With a TimeScale of 4, one second brings the door a quarter of the way. Zero would divide by
    // zero, so it opens at once.
    Object().SetEulerAngles(Lerp(StartRot, EndRot, TimeScale > 0 ? afterTimeScale / TimeScale : 1));
}

// The 30 seconds count from when the component is switched on, not from the start of the level.
void TranslateAero::OnStart() { Destroy(Object(), kFlightSeconds); }

void TranslateAero::OnPhysicsStep() { Object().Move(Object().Forward() * (speed * Clock::Delta())); }

void StartAero::OnStart() { StartRoutine(PrepareJump()); }

Routine StartAero::PrepareJump() {
    co_await Seconds(openDoorTime);
    OpenDoor->SetEnabled(true);
    co_await Seconds(kDoorToGreenSeconds);
    audio->Play();
    light->color = {0, 1, 0, 1};
    cube->materials = {green};
}

void StartAero::OnTriggerBegin(Collider& other) {
    if (!TaggedCar(other)) return;
    // As a child of the aeroplane, the ramp flies along and is destroyed with it.
    rampa->SetParent(translate->Object());
    translate->SetEnabled(true);
}

}  // namespace game
