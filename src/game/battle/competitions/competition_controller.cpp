/*
 * Chooses the level's competition from the saved mode and wakes its object when the battle starts.
 * OnStart looks for the entry of that type, and Activate, called at the end of the countdown or
 * straight away, sets its object active. Once started, the competition hands its own type to the
 * game controller, through which it also ends the battle.
 */
#include "game/battle/competitions/competition_controller.h"

#include "engine/core/log.h"
#include "game/battle/competitions/start_battle_countdown.h"
#include "game/battle/game_controller.h"
#include "game/game_shell/save_manager.h"
#include "game/game_shell/var_static.h"
#include "game/multiplayer/network_manager.h"

namespace game {

void CompetitionBase::OnStart() { _gameController->SetCompetitionType(_type); }

void CompetitionBase::EndBattle() const { _gameController->EndButtle(); }

CompetitionType CompetitionController::GetCurrentCompetition() const {
    return _currentCompetition ? _currentCompetition->Type() : CompetitionType::None;
}

void CompetitionController::OnCreate() {
    // This early, so that all that is woken after it goes by the room's mode, as it was when this game came in.
    if (VarStatic::Multyplayer) SaveManager::SetCompetitionType(NetworkManager::RoomMode());
}

void CompetitionController::OnEnable() {
    Listen(StartBattleCountdown::OnCountdownEnd, &CompetitionController::Activate);
}

void CompetitionController::OnStart() {
    // Offline and without bots nothing is chosen, so GetCurrentCompetition stays at None and a
    // later Activate does nothing.
    if (!VarStatic::SpawnBot && !VarStatic::Multyplayer) return;
    const CompetitionType type = SaveManager::CompetitionType;
    const auto found = std::ranges::find(_compressionBases, type, [](const auto& each) { return each->Type(); });
    // A mode with no entry in the list leaves the level without a competition, and
    // OnSetCompetitionType is not raised.
    if (found == _compressionBases.end()) return;

    _currentCompetition = *found;
    engine::Log::Info("{}", ToString(type));
    // These two do not wait for the countdown. If OnCountdownEnd comes later, Activate only
    // repeats SetActive(true).
    if (type == CompetitionType::Sandbox || type == CompetitionType::Halloween) Activate();
    OnSetCompetitionType.Raise(type);
}

void CompetitionController::Activate() {
    if (_currentCompetition) _currentCompetition->Object().SetActive(true);
}

}  // namespace game
