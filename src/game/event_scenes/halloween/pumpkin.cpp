/*
 * Takes a pumpkin's lives as the local player's car or chain strikes it, and shows each hit with
 * an effect, a sound and the label. The machine whose player struck lowers the count and sends the
 * new value to the room; a receiver copies that value, and both paths end in ShowHit. The coin is
 * added only on the striking path, before the break is announced. PumpkinView separately keeps a
 * particle effect at the pumpkin's position while it is visible.
 */
#include "game/event_scenes/halloween/pumpkin.h"

#include "engine/core/random.h"
#include "engine/physics/contact.h"
#include "game/battle/roster/car_manager.h"
#include "game/event_scenes/halloween/chain_controller.h"
#include "game/game_shell/bank.h"
#include "game/game_shell/pool/object_pool.h"
#include "game/game_shell/var_static.h"
#include "game/multiplayer/raise_event_sender.h"
#include "game/services/audio/audio_controller.h"
#include "game/vehicle/vehicle_layers.h"

namespace game::Vantor::Halloween {

using namespace engine;

namespace {

constexpr float kLeastImpulse = 200;  ///< N s.

// A chain is judged by the car it belongs to. The test of `car` itself matters while there is no
// player's car, since two empty references would otherwise match.
bool IsPlayersCarOrChain(Ref<SceneObject> object) {
    if (!object || !object->HasTag(kCarTag)) return false;
    const Ref<MainChain> chain = object->Get<MainChain>();
    const Ref<CarController> car = chain ? chain->CarController() : object->Get<CarController>();
    return car && car == CarManager::Player();
}

}  // namespace

void Pumpkin::OnEnable() { Listen(RaiseEventSender::OnGetEvent, &Pumpkin::RaiseEventSender_OnGetEvent); }

void Pumpkin::OnStart() {
    if (!VarStatic::Multyplayer) {
        // Offline there is no network view afterwards, so code that uses it first tests
        // Multyplayer or the reference itself.
        Destroy(_networkRigidbodyView);
        Destroy(_networkView);
    }
    _countLifes = _lifesTotal;
    ShowLives();
}

void Pumpkin::OnContactBegin(const Contact& contact) {
    if (_countLifes <= 0 || !IsPlayersCarOrChain(contact.otherObject)) return;
    // The impulse is tested first, so that a soft touch does not use up the cooldown. Exactly 200
    // N s is still too soft.
    if (Length(contact.impulse) <= kLeastImpulse || !_hits.Take(_clodown)) return;

    --_countLifes;
    const Vec3 point = contact.points.at(0).point;
    if (VarStatic::Multyplayer) {
        // The handler reads these by position: 0 is the lives left, 1 the view's id, 2 to 4 the
        // point.
        RaiseEventSender::SendRequest(EventType::HIT_PUMPKIN,
                                      {_countLifes, _networkView->ViewId(), point.x, point.y, point.z});
    }
    if (_countLifes <= 0) Bank::Add(Currency::Pumpkins, 1);
    ShowHit(point);
}

void Pumpkin::RaiseEventSender_OnGetEvent(EventType code, const platform::RoomEvent& event) {
    const platform::Payload& data = event.data;
    if (code != EventType::HIT_PUMPKIN || !_networkView || data.Get<int>(1) != _networkView->ViewId()) return;
    // The count is replaced, not lowered, so hearing the same event twice takes no extra life.
    // With 5 lives in total, a received 7 becomes 5 and -1 becomes 0.
    _countLifes = std::clamp(data.Get<int>(0), 0, _lifesTotal);
    ShowHit({data.Get<float>(2), data.Get<float>(3), data.Get<float>(4)});
}

void Pumpkin::ShowHit(Vec3 point) {
    const bool isBroken = _countLifes <= 0;
    ObjectPool::instance->SpawnFromPool(Random::Pick(isBroken ? _psGrenade : _psGhosts), point, kNoRotation);
    AudioController::PlaySound(isBroken ? "Soul" : "Grenade");
    if (!isBroken) return ShowLives();
    Object().Parent()->SetActive(false);
    OnCollectPumpkin.Raise(*this);
}

void Pumpkin::ShowLives() const { _lifesTxt->SetText(fmt::format("{}/{}", _countLifes, _lifesTotal)); }

void PumpkinView::OnBecameVisible() {
    _isVisible = true;
    _shine->Play();
}

void PumpkinView::OnBecameInvisible() {
    _isVisible = false;
    if (_shine) _shine->Stop();
}

void PumpkinView::OnFrame() {
    if (_isVisible) _shine->Object().SetPosition(Object().Position());
}

}  // namespace game::Vantor::Halloween
