/*
 * Reports a car's touch on a pumpkin and keeps the pumpkin's visibility in step between players.
 * The touch goes out as a local event, and the ChainController that accepts it calls HitPumpkin,
 * which hides the pumpkin here and sends a request. Other machines find their copy by its network
 * id, and the scene controller shows it again after the tow.
 */
#include "game/event_scenes/halloween/chain_pumpkin_scene.h"

#include "engine/core/log.h"
#include "engine/physics/contact.h"
#include "game/game_shell/var_static.h"
#include "game/multiplayer/raise_event_sender.h"
#include "game/vehicle/drive/car_controller.h"
#include "game/vehicle/vehicle_layers.h"

namespace game {

using namespace engine;
using platform::RoomEvent;

void ChainPumpkinScene::OnEnable() {
    Listen(RaiseEventSender::OnGetEvent, [this](EventType code, const RoomEvent& event) {
        if (code == EventType::HIT_PUMPKIN_CHAIN && event.data.Get<int>(0) == _networkView->ViewId()) SetActive(false);
    });
}

void ChainPumpkinScene::OnContactBegin(const Contact& contact) {
    // Listeners receive the body by reference, so a contact without one cannot be reported.
    if (contact.otherBody && contact.otherObject->HasTag(kCarTag)) OnEnteredPumpkin.Raise(*contact.otherBody, *this);
}

void ChainPumpkinScene::HitPumpkin(const CarController& carController) {
    Log::Info("Disable");
    SetActive(false);
    if (!VarStatic::Multyplayer) return;
    RaiseEventSender::SendRequest(EventType::HIT_PUMPKIN_CHAIN,
                                  {_networkView->ViewId(), carController.NetworkView()->ViewId()});
}

void ChainPumpkinSceneController::OnEnable() {
    Listen(RaiseEventSender::OnGetEvent, &ChainPumpkinSceneController::RaiseEventSender_OnGetEvent);
}

void ChainPumpkinSceneController::RaiseEventSender_OnGetEvent(EventType code, const RoomEvent& event) {
    if (code != EventType::DISABLE_PUMPKIN_CHAIN_ON_CAR) return;
    for (const Ref<ChainPumpkinScene>& pumpkin : _chainPumpkins) {
        // The pumpkin's id is second in this event, after the car's; in HIT_PUMPKIN_CHAIN it is
        // first. An id that is not in the list changes nothing.
        if (pumpkin->NetworkView().ViewId() == event.data.Get<int>(1)) return pumpkin->SetActive(true);
    }
}

}  // namespace game
