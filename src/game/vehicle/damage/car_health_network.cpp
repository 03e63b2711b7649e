#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "game/battle/roster/car_manager.h"
#include "game/game_shell/var_static.h"
#include "game/multiplayer/network_manager.h"
#include "game/multiplayer/raise_event_sender.h"
#include "game/vehicle/damage/car_health.h"
#include "game/vehicle/damage/vehicle_damage_controller.h"
#include "game/vehicle/drive/car_controller.h"
#include "game/vehicle/hud/car_labels.h"
#include "platform/realtime/network_view.h"
#include "platform/realtime/realtime.h"
#include "platform/realtime/realtime_client.h"

namespace game {
namespace {

using namespace engine;
using namespace platform;

/// Between the middles of two cars that are about to meet.
constexpr float kBlameMetres = 9;

/// What a hit by the player's car may cost another player's car here, in times what it costs the car itself: a copy is
/// dented by contacts of its own, which can cost it far more than they cost the car. So a fall of the owner's word
/// answers for hits that cost the copy up to so many times as much.
constexpr float kCopysDentsAtMost = 10;
/// Seconds for which a fall of the owner's word still answers for hits seen after it: the word can come before the cars
/// have met here.
constexpr float kEarlyWord = 3;
/// In shares of a car's whole health: what the player's hits that its owner has not answered must cost it here before
/// the game takes that car as dead. Twice its health, since a ram that the owner sees glance off can cost a copy most
/// of its health.
constexpr float kUnansweredHits = 2;
/// Seconds for which they must have done so: an honest owner's word of a death can come late, but not so late.
constexpr float kOwnersSilence = 5;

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

void CarHealth::SendSyncHealth(bool fixCar) { SendHealth(GetHealth(), fixCar); }

void CarHealth::SendHealthAfterDamage() {
    // Then the others credit nobody with it either, however late they hear of it.
    if (_isDie && !_carControlCollision) return SendHealth(kKilledOutright, false);
    SendSyncHealth(false);
}

void CarHealth::SendHealth(float health, bool fixCar) const {
    if (!IsOwnedOnline(_car)) return;
    RaiseEventSender::SendRequest(EventType::UPDATE_HEALTH, {_car->NetworkView()->ViewId(), health, fixCar},
                                  Receivers::Others, Caching::AddToRoomCache);
}

void CarHealth::AskForHealth() {
    if (!_car || !_car->NetworkView() || IsOwnedOnline(_car)) return;
    RaiseEventSender::SendRequest(EventType::GET_HEALTH, {_car->NetworkView()->ViewId()});
}

bool CarHealth::IsAbout(const RoomEvent& event) const {
    return _car && _car->NetworkView() && _car->NetworkView()->ViewId() == event.data.Get<int>(0);
}

Ref<CarController> CarHealth::LikelyAttacker() const {
    // What a hit has cost is only heard later, and by then the copy has also struck the ground or a wall.
    if (const Ref<CarController> striker = StrikerWithin(kBlameSeconds + kLateNews)) return striker;
    // The owner's word may also come before the cars have met here.
    const Vec3 position = _car->Object().Position();
    const Ref<CarController> nearest = CarManager::GetNearestCar(_car, position);
    return nearest && Distance(nearest->Object().Position(), position) <= kBlameMetres ? nearest : nullptr;
}

void CarHealth::TakeOwnersHealth(float health) {
    _ownersHealthSinceRespawn = health;
    SetHealth(health);
    // That leaves `GetHealth` too high. The engine and the body share it, so that a hurt copy smokes too.
    if (_car->EngineDamageableObject) _car->EngineDamageableObject->SetHealth(std::sqrt(Clamp01(health)));
    if (_car->EngineHealth() > 0) _damageController->SetHealth(health / _car->EngineHealth());
    UpdateUI();
}

void CarHealth::FixCopyAfterRespawn() {
    if (_isDie) return;  // Its owner has said since that it died again.
    const std::optional<float> heard = _ownersHealthSinceRespawn;
    FixCar(1, true, true);
    if (!heard) return;
    // Whatever it cost was counted when it was heard.
    TakeOwnersHealth(*heard);
    _persentageHealth = WholePercent();
    OnChangeHealth.Raise(*_car, _persentageHealth);
}

void CarHealth::NoteHitOnCopy(Ref<CarController> attacker) {
    if (!attacker || attacker != CarManager::Player()) return;
    const float cost = _damageController->LastHitCost();
    const float answered = Clock::Time() < _answerLastsUntil ? std::min(cost, _answerLeft) : 0;
    _answerLeft -= answered;
    _unansweredHits += cost - answered;
}

void CarHealth::AnswerHitsOnCopy(float fall) {
    if (fall <= 0) return;
    _answerLeft = (Clock::Time() < _answerLastsUntil ? _answerLeft : 0) + kCopysDentsAtMost * fall;
    _answerLastsUntil = Clock::Time() + kEarlyWord;
    const float answered = std::min(_unansweredHits, _answerLeft);
    _answerLeft -= answered;
    _unansweredHits -= answered;
}

void CarHealth::ForgetHitsOnCopy() {
    _ownersWord = 1;
    _unansweredHits = _answerLeft = 0;
    _unansweredSince.reset();
}

void CarHealth::CheckHitsOnCopy() {
    if (_isDie || IsDecidedHere(_car) || _unansweredHits < kUnansweredHits) return _unansweredSince.reset();
    if (!_unansweredSince) _unansweredSince = Clock::Time();
    if (Clock::Time() - *_unansweredSince < kOwnersSilence) return;
    Log::Warning(
        "{}'s car taken as dead: the player's hits cost it {:.0f} % of its health here that its owner has not "
        "owned up to, its owner says {:.0f} %",
        _car->Nickname()->Name(), 100 * _unansweredHits, 100 * _ownersWord);
    SetHealth(0);
    _carControlCollision = CarManager::Player();
    TakeDamage();
    AnnounceDeath();
}

void CarHealth::OnEvent(const RoomEvent& event) {
    if (event.code != EventType::UPDATE_HEALTH || !IsAbout(event)) return;
    const float health = event.data.Get<float>(1);
    if (health == kKilledOutright) return DieOutright(nullptr);
    // Only a respawn brings a wreck back, on a spawn point. Its owner's word of a whole car comes just before it.
    if (_isDie) return;

    const bool isRepaired = event.data.Get<bool>(2);
    // A word that rises without a repair and falls again owns up to nothing new.
    AnswerHitsOnCopy(_ownersWord - Clamp01(health));
    _ownersWord = isRepaired ? Clamp01(health) : std::min(_ownersWord, Clamp01(health));
    _car->SetEnabled(true);
    TakeOwnersHealth(health);
    _carControlCollision = isRepaired ? nullptr : LikelyAttacker();
    if (isRepaired) {
        _damageController->FixCar(-1);
        OnTakeHeal.Raise(*_car, WholePercent());
    }
    // The owner's word may come after the last hit that is seen here, and no later hit need announce the death.
    TakeDamage();
    AnnounceDeath();
}

void CarHealth::RaiseEventSender_OnGetEvent(EventType code, const RoomEvent& event) {
    if (code == EventType::SEND_HEALTH && IsAbout(event)) TakeOwnersHealth(event.data.Get<float>(1));
    // One answer for all the questions of a frame: the relay drops whoever says too much, even when asked to.
    if (code == EventType::GET_HEALTH && (IsOwnedOnline(_car) || IsAbout(event)) && !_healthAnswer.IsRunning()) {
        _healthAnswer = After(NextFrame(), [this] { AnswerForHealth(); });
    }
}

void CarHealth::AnswerForHealth() const {
    const SceneObject& car = _car->Object();
    RaiseEventSender::SendRequest(EventType::SEND_HEALTH,
                                  {_car->NetworkView()->ViewId(), GetHealth(), car.Position(), car.EulerAngles()});
}

}  // namespace game
