/*
 * Turns a car's presence in the zone into the state of the reset button, with one helper behind
 * both callbacks.
 */
#include "game/event_scenes/props/reset_car_disabler.h"

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/ui/control.h"
#include "game/vehicle/player/mobile_ui.h"
#include "game/vehicle/vehicle_layers.h"

namespace game {

using namespace engine;

namespace {

void AllowReset(const Collider& visitor, bool allowed) {
    const Ref<RigidBody> body = visitor.Body();
    if (!body || !body->Object().HasTag(kCarTag) || !MobileUI::Instance) return;
    MobileUI::Instance->ResetCarButton->interactable = allowed;
}

}  // namespace

// The lock is repeated during the stay, so when one collider of a car leaves, another that is
// still inside locks the button again.
void ResetCarDisabler::OnTriggerStay(Collider& other) { AllowReset(other, false); }
void ResetCarDisabler::OnTriggerEnd(Collider& other) { AllowReset(other, true); }

}  // namespace game
