#include "game/game_shell/var_static.h"
#include "game/multiplayer/network_manager.h"
#include "game/multiplayer/raise_event_sender.h"
#include "game/vehicle/damage/car_health.h"
#include "game/vehicle/damage/vehicle_damage_controller.h"
#include "game/vehicle/drive/car_controller.h"
#include "platform/realtime/network_view.h"
#include "platform/realtime/realtime.h"
#include "platform/realtime/realtime_client.h"

namespace game {
namespace {

using namespace engine;
using namespace platform;

bool IsOwnedOnline(const Ref<CarController>& car) {
    return VarStatic::Multyplayer && car && car->NetworkView() && car->NetworkView()->IsMine();
}

}  // namespace

bool CarHealth::IsDecidedHere(Ref<CarController> car) { return !VarStatic::Multyplayer || IsOwnedOnline(car); }

void CarHealth::ListenToNetwork() {
    Listen(Realtime::Client().OnEvent, &CarHealth::OnEvent);
    Listen(RaiseEventSender::OnGetEvent, &CarHealth::RaiseEventSender_OnGetEvent);
    Listen(NetworkManager::OnPlyerAdd, [this] { SendSyncHealth(false); });
}

void CarHealth::SendSyncHealth(bool fixCar) {
    if (!IsOwnedOnline(_car)) return;
    RaiseEventSender::SendRequest(EventType::UPDATE_HEALTH, {_car->NetworkView()->ViewId(), GetHealth(), fixCar},
                                  Receivers::Others, Caching::AddToRoomCache);
}

void CarHealth::AskForHealth() {
    if (!_car || !_car->NetworkView() || IsOwnedOnline(_car)) return;
    RaiseEventSender::SendRequest(EventType::GET_HEALTH, {_car->NetworkView()->ViewId()});
}

bool CarHealth::IsAbout(const RoomEvent& event) const {
    return _car && _car->NetworkView() && _car->NetworkView()->ViewId() == event.data.Get<int>(0);
}

void CarHealth::OnEvent(const RoomEvent& event) {
    if (event.code != EventType::UPDATE_HEALTH || !IsAbout(event)) return;
    _car->SetEnabled(true);
    SetHealth(event.data.Get<float>(1));
    // Whoever joins late hears of old deaths from the room's cache, but not of the respawns after them.
    const bool isBack = _isDie && IsAlive();
    if (isBack) Respawn();
    if (isBack || event.data.Get<bool>(2)) {
        _damageController->FixCar(-1);
        OnTakeHeal.Raise(*_car, WholePercent());
    }
    // The owner's word may come after the last hit that is seen here, and no later hit need announce the death.
    const bool wasDead = _isDie;
    TakeDamage();
    if (!wasDead) AnnounceDeath();
}

void CarHealth::RaiseEventSender_OnGetEvent(EventType code, const RoomEvent& event) {
    if (code == EventType::SEND_HEALTH && IsAbout(event)) SetHealth(event.data.Get<float>(1));
    if (code == EventType::GET_HEALTH && (IsOwnedOnline(_car) || IsAbout(event))) {
        const SceneObject& car = _car->Object();
        RaiseEventSender::SendRequest(EventType::SEND_HEALTH,
                                      {_car->NetworkView()->ViewId(), GetHealth(), car.Position(), car.EulerAngles()});
    }
}

}  // namespace game
