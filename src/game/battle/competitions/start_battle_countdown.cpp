/*
 * Holds the cars until the table of cars closes, then counts down and raises OnCountdownEnd. Modes
 * that need no countdown raise it as soon as the table closes. The state moves from None through
 * Start to Shown and never back, so a component counts down once. AllowPlay switches the gameplay
 * UI, the hold on the cars and the player's controls together.
 */
#include "game/battle/competitions/start_battle_countdown.h"

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/ui/label.h"
#include "game/battle/boards/connecting_players_panel.h"
#include "game/battle/roster/car_manager.h"
#include "game/game_shell/extensions/set_active.h"
#include "game/game_shell/save_manager.h"
#include "game/game_shell/var_static.h"
#include "game/vehicle/drive/car_controller.h"

namespace game {

using namespace engine;

bool StartsWithoutCountdown() {
    const CompetitionType mode = SaveManager::CompetitionType;
    const bool isFreePlay = mode == CompetitionType::None || mode == CompetitionType::Sandbox;
    // Online, None and Sandbox start at once; offline they count down like the other modes.
    return mode == CompetitionType::Halloween || (VarStatic::Multyplayer && isFreePlay);
}

void StartBattleCountdown::OnEnable() {
    Listen(ConnectingPlayersPanel::OnCloseRatingPanel,
           &StartBattleCountdown::ConnectingPlayersPanel_OnCloseRatingPanel);
    // Listening to its own event sets the flag whichever of the two paths raised it.
    Listen(OnCountdownEnd, [] { _isCounntdounEnd = true; });
}

void StartBattleCountdown::OnStart() {
    if (VarStatic::SpawnBot && !StartsWithoutCountdown()) AllowPlay(false);
}

void StartBattleCountdown::ConnectingPlayersPanel_OnCloseRatingPanel() {
    if (StartsWithoutCountdown()) return OnCountdownEnd.Raise();
    Log::Info("{}", ToString(SaveManager::CompetitionType));
    // Closing the table again must not restart a countdown that is running or done.
    if (_countdownState != CountdownState::None) return;
    _countdownState = CountdownState::Start;
    _timer = _duration;
    _textRoot->SetActive(true);
}

void StartBattleCountdown::OnPhysicsStep() {
    if (!_holdsCars) return;
    for (const Ref<CarController>& car : CarManager::GetCarControllers()) {
        // Keeping the vertical speed lets a car still drop onto the ground while it cannot roll
        // away.
        car->RB()->SetVelocity(kUp * car->RB()->Velocity().y);
    }
}

void StartBattleCountdown::OnFrame() {
    if (_countdownState != CountdownState::Start) return;
    if (_timer > 0) {
        _timer -= Clock::Delta();
        // Rounded to the nearest second: from 3, the text turns to 2 just below 2.5 and shows 0
        // for about the last half second.
        m_CountdownText->SetText(std::to_string(std::lround(_timer)));
        return;
    }
    _countdownState = CountdownState::Shown;
    OnCountdownEnd.Raise();
    AllowPlay(true);
    _textRoot->SetActive(false);
}

void StartBattleCountdown::AllowPlay(bool allowed) {
    SetAllActive(_gameplayUI, allowed);
    _holdsCars = !allowed;
    // Hiding the pedals stops no keyboard.
    if (const Ref<CarController> car = CarManager::Player()) car->BlockControl = !allowed;
}

}  // namespace game
