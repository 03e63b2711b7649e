/*
 * Lets moving props rest until they are seen or the camera comes near. The platform merely stops
 * advancing, while the hinged prop has its motion stored and later given back.
 */
#include "game/event_scenes/effects/moving_props.h"

#include "engine/render/visibility_watch.h"
#include "engine/scene/scene_object.h"
#include "game/game_shell/var_static.h"
#include "game/multiplayer/authority.h"

namespace game {

using namespace engine;

void MoveRB::OnStart() {
    Object().GetOrAdd<VisibilityWatch>();
    Restart();
    isActive = VarStatic::Multyplayer;
}

void MoveRB::OnFrame() {
    if (!VarStatic::Multyplayer && _camera.FindsNear(Object())) isActive = true;
}

void MoveRB::OnPhysicsStep() {
    if (isActive && HasAuthority()) Advance();
}

void MoveRB::OnBecameInvisible() {
    // Asks IsNear directly, because FindsNear also answers false between its half-second looks.
    if (!VarStatic::Multyplayer && !CameraWatch::IsNear(Object())) isActive = false;
}

void HIngeJointVisibleHandler::OnCreate() {
    Object().GetOrAdd<VisibilityWatch>();
    joint = Object().Get<HingeJoint>();
    rb = Object().Get<RigidBody>();
}

void HIngeJointVisibleHandler::OnFrame() {
    // A camera within 100 m wakes it even when it is out of view.
    if (_camera.FindsNear(Object())) Activate();
}

void HIngeJointVisibleHandler::Activate() {
    // Without its joint it has broken off, and is ordinary wreckage.
    if (!joint || std::exchange(isActive, true)) return;
    joint->SetMotorOn(true);
    rb->SetVelocity(lastVelocity);
    rb->SetAngularVelocity(lastAngularVelocity);
    rb->SetUsesGravity(true);
}

// The exchange lets only the first of repeated calls through; a second would store the zeros set
// below as the last motion.
void HIngeJointVisibleHandler::Deactivate() {
    if (!joint || !std::exchange(isActive, false)) return;
    joint->SetMotorOn(false);
    lastVelocity = rb->Velocity();
    lastAngularVelocity = rb->AngularVelocity();
    rb->SetUsesGravity(false);
    rb->SetVelocity({});
    rb->SetAngularVelocity({});
}

}  // namespace game
