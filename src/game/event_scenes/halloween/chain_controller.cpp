/*
 * Runs the tow of a pumpkin from the first touch to its release. A pumpkin's contact event makes
 * the player's ChainController hide it, show the chain and start the countdown; the end of the
 * time or a rebirth leads to UnhookChain. Whether the chain root is active is itself the record of
 * a tow, so nothing else may switch it. In multiplayer a request tells the others when the tow
 * ends.
 */
#include "game/event_scenes/halloween/chain_controller.h"

#include "engine/core/log.h"
#include "engine/physics/joint.h"
#include "game/battle/game_controller.h"
#include "game/battle/roster/car_manager.h"
#include "game/game_shell/helpers/clock_text.h"
#include "game/game_shell/save_manager.h"
#include "game/game_shell/var_static.h"
#include "game/multiplayer/raise_event_sender.h"
#include "game/vehicle/camera/camera_controller.h"
#include "game/vehicle/damage/vehicle_damage_controller.h"

namespace game {

using namespace engine;

void ChainController::OnCreate() {
    _carController = Object().Get<CarController>();
    // The last link's joint names the body before it, which KeepLastLinkNear later measures
    // against.
    _penultimateChainRB = _lastChainRB->Object().Get<ConfigurableJoint>()->ConnectedBody();
    SetEnabled(SaveManager::CompetitionType == CompetitionType::Halloween);
}

void ChainController::OnEnable() {
    Listen(ChainPumpkinScene::OnEnteredPumpkin, &ChainController::ChainPumpkinScene_OnEnteredPumpkin);
    Listen(GameController::OnPlayerReborn, &ChainController::GameController_OnPlayerReborn);
}

bool ChainController::IsPlayer() const { return _carController == CarManager::Player(); }

void ChainController::GameController_OnPlayerReborn(CarController& car) {
    Log::Info("Player");
    if (_carController == &car) UnhookChain();
}

void ChainController::ChainPumpkinScene_OnEnteredPumpkin(RigidBody& body, ChainPumpkinScene& pumpkin) {
    // The event is shared by all pumpkins and heard by the controller of any car, so this picks
    // the local player's. Only the car's own body counts, and a second pumpkin is ignored during a
    // tow.
    if (!IsPlayer() || _carController->RB() != &body || IsTowing()) return;
    _lastEnteredPumpkin = pumpkin;
    pumpkin.HitPumpkin(*_carController);
    _timer = _chainLifetimeSec;
    ChainTimerUI::EnableTimer(true);

    CameraController::Instance->SetDraggedLength(_cameraRoom);
    _chainRoot->SetActive(true);
    // Links left at rest would be jerked along by their joints when the car is already moving.
    for (const Ref<RigidBody>& link : _chainRoot->GetAllInChildren<RigidBody>()) link->SetVelocity(body.Velocity());
}

void ChainController::OnFrame() {
    if (!IsTowing()) return;
    KeepLastLinkNear();
    // Checked before the countdown, so the tow ends one frame after the time has run out.
    if (_timer <= 0) return UnhookChain();
    _timer -= Clock::Delta();
    ChainTimerUI::SetTime(_timer);
}

/// The heavy end may get caught behind something, and stretch its joint.
void ChainController::KeepLastLinkNear() {
    constexpr float kLongestGap = 1;
    const Vec3 neighbour = _penultimateChainRB->Position();
    // A gap of 1.4 puts the link back 0.1 below its neighbour, while one of 0.9 is left to the
    // joint.
    if (Distance(_lastChainRB->Position(), neighbour) > kLongestGap) _lastChainRB->SetPosition(neighbour - kUp * 0.1f);
}

void ChainController::UnhookChain() {
    constexpr Vec3 kBesideTheChain{2, 2, 0};
    if (_lastEnteredPumpkin) {
        // Must come before the chain is hidden, because ChainPart then returns the links to their
        // rest pose. The offset is along the world's axes: a last link at (10, 0, 5) puts the
        // pumpkin at (12, 2, 5).
        _lastEnteredPumpkin->SetPosition(_lastChainRB->Object().Position() + kBesideTheChain);
        _lastEnteredPumpkin->SetActive(true);
    }
    if (_lastEnteredPumpkin && VarStatic::Multyplayer) {
        RaiseEventSender::SendRequest(
            EventType::DISABLE_PUMPKIN_CHAIN_ON_CAR,
            {_carController->NetworkView()->ViewId(), _lastEnteredPumpkin->NetworkView().ViewId()});
    }
    _chainRoot->SetActive(false);
    CameraController::Instance->SetDraggedLength(0);
    ChainTimerUI::EnableTimer(false);
}

void ChainTimerUI::EnableTimer(bool flag) {
    if (_instance) _instance->_timerRoot->SetActive(flag);
}

void ChainTimerUI::SetTime(float time) {
    if (_instance) _instance->_timerText->SetText(ClockText(time));
}

void Vantor::MainChain::OnContactBegin(const Contact& contact) {
    const auto other = contact.otherBody ? contact.otherBody->Object().Get<VehicleDamageController>() : nullptr;
    // The hit is passed on as if the car itself had made it. A contact without a body, or with one
    // that has no damage controller, is dropped.
    if (other && other->IsInvulnerable()) _carController->DamageController()->OnContactBegin(contact);
}

}  // namespace game
