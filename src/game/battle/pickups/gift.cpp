/*
 * Drops gifts from the sky and lets cars collect them, falling or landed. The end of the countdown
 * and each OnCollectItem lead to ChoosePoint, which picks a spawn point and starts SpawnGift.
 * Online only the master picks; the other games start the same drop from its SPAWN_GIFT event.
 */
#include "game/battle/pickups/gift.h"

#include "engine/core/random.h"
#include "engine/physics/contact.h"
#include "game/battle/car_of.h"
#include "game/battle/competitions/start_battle_countdown.h"
#include "game/game_shell/pool/object_pool.h"
#include "game/game_shell/var_static.h"
#include "game/multiplayer/raise_event_sender.h"
#include "platform/realtime/network_view.h"
#include "platform/realtime/realtime.h"

namespace game {

using namespace engine;
using platform::Realtime;
using platform::RoomEvent;

void Gift::OnEnable() {
    // A pooled gift still has the kinematic, trigger state of its last landing, and would hang at
    // the drop height if it were not reset.
    SetGrounded(false);
    Listen(Realtime::Client().OnEvent, &Gift::OnEvent);
}

void Gift::OnEvent(const RoomEvent& event) {
    // The event names no gift, so it hides whichever one is active here.
    if (event.code == EventType::PICK_UP_GIFT) Object().SetActive(false);
}

void Gift::SetGrounded(bool grounded) {
    _isGrounded = grounded;
    Object().Get<RigidBody>()->SetKinematic(grounded);
    Object().Get<Collider>()->SetTrigger(grounded);
}

void Gift::OnContactBegin(const Contact& contact) {
    // Contacts matter only during the fall; after the landing OnTriggerBegin takes over.
    if (_isGrounded || !IsActiveAndEnabled()) return;
    const Ref<CarController> car = CarOf(contact.otherBody);
    // On something loose it would be left hanging in the air, out of everyone's reach.
    if (!car) return SetGrounded(!contact.otherBody || contact.otherBody->IsKinematic());
    // A falling gift is not in the same place for everyone, so the car's owner decides.
    if (VarStatic::Multyplayer && !car->NetworkView()->IsMine()) return;
    SandEvent();
    Collect(*car);
}

void Gift::SandEvent() { RaiseEventSender::SendRequest(EventType::PICK_UP_GIFT); }

void Gift::OnTriggerBegin(Collider& other) {
    // A landed gift lies still, so each game collects it on its own, with no owner check and no
    // event.
    if (const Ref<CarController> car = CarOf(other.Body()); car && IsActiveAndEnabled()) Collect(*car);
}

void Gift::Collect(CarController& car) {
    Object().SetActive(false);
    OnCollectItem.Raise(car, *this);
}

void GiftSpawner::OnEnable() {
    Listen(StartBattleCountdown::OnCountdownEnd, &GiftSpawner::StartBattleCountdown_OnCountdownEnd);
    Listen(Gift::OnCollectItem, &GiftSpawner::Gift_OnCollectItem);
    Listen(Realtime::Client().OnEvent, &GiftSpawner::OnEvent);
}

void GiftSpawner::ChoosePoint() {
    if (VarStatic::Multyplayer && !Realtime::Client().IsMaster()) return;
    const int index = Random::Int(0, static_cast<int>(_giftSpawnPoints.size()));
    // The master starts its own drop and sends only the index, which the others look up in their
    // own list.
    StartRoutine(SpawnGift(index));
    SandSpawnEvent(index);
}

void GiftSpawner::SandSpawnEvent(int index) { RaiseEventSender::SendRequest(EventType::SPAWN_GIFT, {index}); }

void GiftSpawner::OnEvent(const RoomEvent& event) {
    if (event.code != EventType::SPAWN_GIFT) return;
    // Without a usable index in the event, no drop starts.
    if (const auto index = event.data.IndexInto(0, _giftSpawnPoints.size())) StartRoutine(SpawnGift(*index));
}

Routine GiftSpawner::SpawnGift(int pointIndex) {
    constexpr float kDropHeight = 300;
    co_await Seconds(0.5f);
    SceneObject& point = *_giftSpawnPoints.at(pointIndex);
    RigidBody& body =
        *_pool->SpawnFromPool("Gift", WithY(point.Position(), kDropHeight), kNoRotation)->Get<RigidBody>();
    // The pooled body may still carry the speed of its last fall, so it starts from rest.
    body.SetVelocity({});
    OnAppear.Raise(body, point);
}

}  // namespace game
