#include "game/battle/statistics/buttle_car_container.h"

#include <nlohmann/json.hpp>

#include "game/game_shell/data/data_saver.h"
#include "game/game_shell/save_manager.h"
#include "game/game_shell/var_static.h"
#include "game/multiplayer/player_name_saver.h"
#include "game/multiplayer/raise_event_sender.h"
#include "game/vehicle/damage/car_health.h"
#include "game/vehicle/data/car_so.h"
#include "game/vehicle/drive/car_controller.h"
#include "game/vehicle/hud/car_labels.h"
#include "platform/realtime/network_view.h"

namespace game {
namespace {

constexpr const char* _battleStatisticFileName = "BattleStatistics";

}  // namespace

ButtleCarContainer::ButtleCarContainer(game::CarController& car, int index) : _carController(car) {
    _index = index;
    _name = car.Nickname()->Name();
    _assetName = car.CarScriptableObject().AssetName;
    _playerLine = _name == PlayerNameSaver::GetPlayerName() && IsUpdateStat();
}

bool ButtleCarContainer::IsUpdateStat() const {
    if (!_carController || !VarStatic::Multyplayer) return static_cast<bool>(_carController);
    return _carController->NetworkView() && _carController->NetworkView()->IsMine();
}

template <typename Change>
void ButtleCarContainer::Update(Change change) {
    if (!IsUpdateStat()) return;
    change();
    _name = _carController->Nickname()->Name();  // Online, its player may have had to take another.
    // Online the others know a car's distance only from these updates, and the last may come after they have left.
    _distance = _carController->DistanceTraveled();
    SendReqest();
}

void ButtleCarContainer::SetDead(bool dead) {
    Update([&] {
        _deaths += dead && !_dead;
        _dead = dead;
    });
}

void ButtleCarContainer::SetIndex(int index) {
    // Every client ranks all the cars for itself. Answering each update with one more would never end.
    if (std::exchange(_index, index) != index && IsUpdateStat()) SendReqest();
}

void ButtleCarContainer::SetRaceIndex(int raceIndex) {
    Update([&] { _raceIndex = raceIndex; });
}

void ButtleCarContainer::AddDistance() {
    Update([&] { _distance = _carController->DistanceTraveled(); });
}

void ButtleCarContainer::AddKills() {
    Update([&] { ++_claim.kills; });
}

void ButtleCarContainer::AddDealtDamage(int damage) {
    Update([&] { _claim.dealtDamage += damage; });
}

void ButtleCarContainer::AddReceivedDamade(int damage) {
    Update([&] { _claim.receivedDamage += damage; });
}

void ButtleCarContainer::ShowAsFarAs(const Claim& support) {
    _kills = std::min(_claim.kills, support.kills);
    _dealtDamage = std::min(_claim.dealtDamage, support.dealtDamage);
    _receivedDamage = std::min(_claim.receivedDamage, support.receivedDamage);
    _score = _dealtDamage + kScoreForKill * _kills;
}

void ButtleCarContainer::ShowLivesAsSeen() {
    if (IsUpdateStat() || !_carController) return;  // A car that has gone keeps what was last seen of it.
    _dead = _claimedLives.dead || _carController->CarHealth()->IsDie();
    _deaths = std::min(_claimedLives.deaths, _deathsSeen);
}

void ButtleCarContainer::SendReqest() const {
    if (!VarStatic::Multyplayer || SaveManager::CompetitionType == CompetitionType::Sandbox) return;
    // The others check the owner's count for themselves.
    BattleFigures counted = *this;
    counted._kills = _claim.kills;
    counted._dealtDamage = _claim.dealtDamage;
    counted._receivedDamage = _claim.receivedDamage;
    counted._score = _claim.dealtDamage + kScoreForKill * _claim.kills;
    RaiseEventSender::SendRequest(EventType::UPDATE_BATTLE_STATS,
                                  StandingsMessage::Write(counted, _carController->NetworkView()->ViewId()),
                                  platform::Receivers::Others, platform::Caching::AddToRoomCache);
}

void ButtleCarContainer::UpdateStats(const platform::Payload& data) {
    BattleFigures sent;
    StandingsMessage::Read(data, sent);
    // No count is below nothing, and the score follows from the others.
    _claim = {.kills = std::max(sent._kills, 0),
              .dealtDamage = std::max(sent._dealtDamage, 0),
              .receivedDamage = std::max(sent._receivedDamage, 0)};
    _claimedLives = {.deaths = std::max(sent._deaths, 0), .dead = sent._dead};
    sent._raceIndex = std::max(sent._raceIndex, 0);
    sent._distance = std::max(sent._distance, 0.f);
    // What is shown of the claim stays as it is until the claim has been checked.
    std::tie(sent._name, sent._assetName, sent._kills, sent._dealtDamage, sent._receivedDamage, sent._score, sent._dead,
             sent._deaths) = std::tie(_name, _assetName, _kills, _dealtDamage, _receivedDamage, _score, _dead, _deaths);
    static_cast<BattleFigures&>(*this) = std::move(sent);
}

void BattleRecord::Write(const Standings& standings) {
    std::vector<ButtleCarContainer> list;
    for (const auto& container : standings) list.push_back(*container);
    DataSaver<ButtleCarContainer>::WriteFile(list, _battleStatisticFileName);
}

Standings BattleRecord::Read() {
    Standings standings;
    if (const auto list = DataSaver<ButtleCarContainer>::ReadFileList(_battleStatisticFileName)) {
        for (const ButtleCarContainer& container : *list)
            standings.push_back(std::make_shared<ButtleCarContainer>(container));
    }
    return standings;
}

void to_json(nlohmann::ordered_json& record, const ButtleCarContainer& container) {
    record["_carController"]["instanceID"] = container._carController.Id().index;
    StandingsMessage::ForEachFigure(container, [&](const char* name, const auto& figure) { record[name] = figure; });
    record["_playerLine"] = container._playerLine;
}

void from_json(const nlohmann::ordered_json& record, ButtleCarContainer& container) {
    StandingsMessage::ForEachFigure(container,
                                    [&](const char* name, auto& figure) { figure = record.value(name, figure); });
    container._playerLine = record.value("_playerLine", false);
}

}  // namespace game
