#include "game/battle/statistics/battle_statistics.h"

#include "engine/core/clock.h"

#include "game/battle/competitions/competition_controller.h"
#include "game/battle/competitions/first_reach_target_competition.h"
#include "game/battle/competitions/start_battle_countdown.h"
#include "game/battle/game_controller.h"
#include "game/battle/pickups/gift.h"
#include "game/battle/roster/car_spawner.h"
#include "game/battle/roster/enemy_car_spawn.h"
#include "game/battle/roster/nickname_setter.h"
#include "game/battle/statistics/ranking.h"
#include "game/game_shell/save_manager.h"
#include "game/game_shell/var_static.h"
#include "game/multiplayer/event_type.h"
#include "game/multiplayer/network_manager.h"
#include "game/multiplayer/room_nickname.h"
#include "game/vehicle/damage/car_health.h"
#include "game/vehicle/drive/car_controller.h"
#include "platform/realtime/network_view.h"
#include "platform/realtime/realtime.h"

namespace game {

using namespace engine;
using platform::Realtime;

namespace {

using Claim = ButtleCarContainer::Claim;

/// The number in the room of the player who owns the car, or 0 for a car that is nobody's.
int OwnerOf(const ButtleCarContainer& container) {
    const Ref<platform::NetworkView> view =
        container._carController ? container._carController->NetworkView() : nullptr;
    return view ? view->ViewId() / platform::kViewIdsPerPlayer : 0;
}

/// The nickname under which the room knows the player who owns the car, as it is shown, or nothing when it does not.
std::optional<std::string> NameInRoom(const ButtleCarContainer& container) {
    const int owner = OwnerOf(container);
    if (!Realtime::Client().CurrentRoom().FindPlayer(owner)) return std::nullopt;
    return RoomNickname::ShownName(owner);
}

/// Adds up without overflowing.
int Plus(int sum, int more) { return static_cast<int>(std::min<std::int64_t>(std::int64_t{sum} + more, INT_MAX)); }

}  // namespace

void BattleStatistics::OnEnable() {
    Listen(CarSpawner::OnMultiplayerCarSpawn, &BattleStatistics::CarSpawner_OnMultiplayerCarSpawn);
    Listen(Realtime::Client().OnEvent, &BattleStatistics::OnEvent);
    if (SaveManager::CompetitionType != CompetitionType::Halloween) ListenToBattle();
}

void BattleStatistics::ListenToBattle() {
    Listen(NicknameSetter::OnNamesSetted, &BattleStatistics::NicknameSetter_OnNamesSetted);
    Listen(CarHealth::OnTakeDamageFromCar, &BattleStatistics::CarHealth_OnTakeDamageFromCar);
    Listen(CarHealth::OnKillStatic, &BattleStatistics::CarHealth_OnKill);
    Listen(GameController::OnPlayerReborn, &BattleStatistics::MarkAlive);
    Listen(GameController::OnEnemyRespawn, &BattleStatistics::MarkAlive);
    // A bot that comes back lives again, or its next death, counted once for each life, would go uncounted.
    Listen(CarSpawner::OnCarRespawn, &BattleStatistics::MarkAlive);
    Listen(EnemyCarSpawn::OnEnemieDie, &BattleStatistics::EnemyCarSpawn_OnEnemieDie);
    Listen(GameController::OnEndBattle, &BattleStatistics::GameController_OnEndBattle);
    Listen(GameController::OnDiePlayer, [this] { MarkDead(CarManager::Player()); });
    Listen(FirstReachTargetCompetition::OnReachFinish, &BattleStatistics::FirstReachTargetCompetition_OnReachFinish);
    Listen(Gift::OnCollectItem, [this](CarController& car, Gift&) { Gift_OnCollectItem(car); });
    // Somebody may leave before their car has come.
    Listen(NetworkManager::OnPlyerLeft, [this] { FillIfAllAreHere(); });
    Listen(CarManager::OnDisconnectPlayer, &BattleStatistics::CarManager_OnDisconnectPlayer);
    // A death may bear out a kill that its killer's game claimed before this one saw it.
    // Online, a copy's death or return may change whether it is shown dead.
    if (VarStatic::Multyplayer) {
        Listen(CarHealth::OnDieCarControllerStatic, [this] { Sort(); });
        Listen(CarManager::OnClientRespawn, [this](CarController&, bool isRespawning) {
            if (!isRespawning) Sort();
        });
    }
}

void BattleStatistics::OnStart() {
    if (!VarStatic::Multyplayer || SaveManager::CompetitionType == CompetitionType::Halloween) return;
    for (const Ref<CarController>& car : CarManager::GetCarControllers()) CarSpawner_OnMultiplayerCarSpawn(*car);
}

int BattleStatistics::CountAlive() const {
    return static_cast<int>(std::ranges::count(_buttleCarContainers, false, &ButtleCarContainer::_dead));
}

ButtleCarContainer* BattleStatistics::Find(Ref<CarController> car) const {
    const auto found = std::ranges::find(_buttleCarContainers, car, &ButtleCarContainer::_carController);
    return !car || found == _buttleCarContainers.end() ? nullptr : found->get();
}

void BattleStatistics::Open(CarController& car) {
    const auto& container = _buttleCarContainers.emplace_back(
        std::make_shared<ButtleCarContainer>(car, std::ssize(_buttleCarContainers) + 1));
    if (!VarStatic::Multyplayer) return;
    container->_owner = OwnerOf(*container);
    container->_departuresBefore = std::ssize(_departed);
    if (container->IsUpdateStat()) return;
    // Its label says what its owner announced.
    if (const std::optional<std::string> name = NameInRoom(*container)) container->_name = *name;
}

void BattleStatistics::NameAfterRoom(ButtleCarContainer& container) const {
    const std::optional<std::string> name = NameInRoom(container);
    if (!name) return;
    // A player who takes another's name in the room does not take their row's name with it, nor one told apart.
    const platform::RoomPlayer& owner = *Realtime::Client().CurrentRoom().FindPlayer(OwnerOf(container));
    const auto isBorne = [&](const auto& other) {
        return other.get() != &container && (RoomNickname::IsSameName(other->_name, *name) ||
                                             RoomNickname::IsSameName(other->_name, owner.nickname));
    };
    if (std::ranges::none_of(_buttleCarContainers, isBorne)) container._name = *name;
}

void BattleStatistics::NicknameSetter_OnNamesSetted(const CarList& cars) {
    for (const Ref<CarController>& car : cars) Open(*car);
    OnFillButtleStatistics.Raise(_buttleCarContainers);
}

void BattleStatistics::CarSpawner_OnMultiplayerCarSpawn(CarController& car) {
    if (Find(car)) return;
    Open(car);
    FillIfAllAreHere();
}

void BattleStatistics::FillIfAllAreHere() {
    const bool allAreHere = Realtime::Client().CurrentRoom().players.size() == _buttleCarContainers.size();
    if (allAreHere && !StartsWithoutCountdown()) OnFillButtleStatistics.Raise(_buttleCarContainers);
}

void BattleStatistics::CarHealth_OnTakeDamageFromCar(Ref<CarController> attacker, Ref<CarController> victim,
                                                     int damage) {
    if (_isBattleComplete) return;
    if (ButtleCarContainer* container = Find(attacker)) container->AddDealtDamage(damage);
    if (ButtleCarContainer* container = Find(victim)) container->AddReceivedDamade(damage);
    Sort();
}

void BattleStatistics::CarHealth_OnKill(CarController& killer) {
    ButtleCarContainer* const container = Find(killer);
    if (!container) return;
    ++container->_killsSeen;
    if (!IsTooLateForKill()) container->AddKills();
    Sort();
}

bool BattleStatistics::IsTooLateForKill() const {
    // Online, the news of a death may come after the end that the death itself brought about, as when two cars wreck
    // each other in a death match, and may come as late as the news of any hit.
    const float late = VarStatic::Multyplayer ? CarHealth::kBlameSeconds + CarHealth::kLateNews : 0;
    return _isBattleComplete && Clock::Time() - _completedAt >= late;
}

void BattleStatistics::EnemyCarSpawn_OnEnemieDie(CarController& car) {
    if (_isBattleComplete) return;
    MarkDead(car);
    Sort();
}

void BattleStatistics::MarkDead(Ref<CarController> car) {
    ButtleCarContainer* const container = Find(car);
    if (!container) return;
    container->AddDistance();
    container->SetDead(true);
}

void BattleStatistics::MarkAlive(CarController& car) {
    ButtleCarContainer* const container = Find(car);
    if (!container) return;
    container->SetCarController(car);
    if (container->_dead) container->SetDead(false);
}

void BattleStatistics::FirstReachTargetCompetition_OnReachFinish(CarController& car, int place) {
    if (ButtleCarContainer* container = Find(car)) container->SetRaceIndex(place);
    Sort();
}

void BattleStatistics::Gift_OnCollectItem(CarController& car) {
    if (ButtleCarContainer* container = Find(car)) container->SetRaceIndex(container->_raceIndex + 1);
    Sort();
}

void BattleStatistics::CarManager_OnDisconnectPlayer() {
    // After the end, players only go on to the awards.
    if (StartsWithoutCountdown() || _isBattleComplete) return;
    for (const auto& container : Standings{_buttleCarContainers}) {
        if (container->_carController || std::ranges::count(_departed, container) > 0) continue;
        _departed.push_back(container);
        // Nobody owns the car any more, so each client marks it for itself.
        container->_dead = true;
        ++container->_deaths;
        Sort();
        OnDisconnect.Raise(*container);
    }
}

void BattleStatistics::OnEvent(const platform::RoomEvent& event) {
    if (event.code == EventType::UPDATE_BATTLE_STATS) RequestHandler(event.data);
}

void BattleStatistics::RequestHandler(const platform::Payload& data) {
    ButtleCarContainer* const container = Find(CarManager::instance->GetCarByViewID(StandingsMessage::ViewIdOf(data)));
    if (!container) return;
    container->UpdateStats(data);
    NameAfterRoom(*container);
    Sort();
}

bool BattleStatistics::HadGoneBefore(const ButtleCarContainer& gone, const ButtleCarContainer& come) const {
    const auto departure = std::ranges::find_if(_departed, [&](const auto& row) { return row.get() == &gone; });
    return departure - _departed.begin() < come._departuresBefore;
}

void BattleStatistics::CheckClaims() {
    constexpr Claim kUnchecked{.kills = INT_MAX, .dealtDamage = INT_MAX, .receivedDamage = INT_MAX};
    for (const auto& container : _buttleCarContainers) {
        if (container->_carController) container->_deathsSeen = container->_carController->CarHealth()->Deaths();
    }
    for (const auto& container : _buttleCarContainers) {
        // Offline this game has seen everything for itself.
        Claim support = VarStatic::Multyplayer ? Claim{} : kUnchecked;
        for (const auto& other : _buttleCarContainers) {
            // A player who has left and come back has a row from before, which bears out nothing of their own, and
            // a row that had gone before another came bears out nothing of that one.
            if (other->_owner == container->_owner || !VarStatic::Multyplayer || HadGoneBefore(*other, *container))
                continue;
            // Damage only as both sides count it.
            support.dealtDamage = Plus(support.dealtDamage, other->_claim.receivedDamage);
            support.receivedDamage = Plus(support.receivedDamage, other->_claim.dealtDamage);
        }
        if (VarStatic::Multyplayer) support.kills = container->_killsSeen;
        container->ShowAsFarAs(support);
        container->ShowLivesAsSeen();
    }
}

void BattleStatistics::Sort() {
    CheckClaims();
    if (!VarStatic::SpawnBot) return;
    Rank(_buttleCarContainers, _competitionController->GetCurrentCompetition());
    for (int rank = 1; const auto& container : _buttleCarContainers) container->SetIndex(rank++);
    OnUpdateButtleStatistics.Raise(_buttleCarContainers);
    // A kill, a death or a claim may come only after this client has seen the end.
    if (_isBattleComplete) BattleRecord::Write(_buttleCarContainers);
}

void BattleStatistics::GameController_OnEndBattle() {
    Sort();
    _isBattleComplete = true;
    _completedAt = Clock::Time();
    for (const auto& container : _buttleCarContainers) container->AddDistance();
    BattleRecord::Write(_buttleCarContainers);
}

}  // namespace game
