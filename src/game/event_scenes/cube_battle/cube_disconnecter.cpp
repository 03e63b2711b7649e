/*
 * Collapses a square floor ring by ring from the edge inwards, and raises a bridge when no ring is
 * left to drop. The side with authority counts the time, sends the order and collapses its own
 * floor; a player who receives the order runs the same Collapse. No cube is named in the message,
 * so the players agree only while each has handled the same number of orders.
 */
#include "game/event_scenes/cube_battle/cube_disconnecter.h"

#include "engine/core/clock.h"
#include "engine/tween/tween.h"
#include "game/battle/competitions/start_battle_countdown.h"
#include "game/game_shell/var_static.h"
#include "game/multiplayer/authority.h"
#include "game/multiplayer/raise_event_sender.h"
#include "platform/realtime/realtime.h"

namespace game::Vantor {

using namespace engine;
using platform::Realtime;

namespace {

constexpr float kLastWarningSeconds = 4;
constexpr float kBridgeRiseSeconds = 1;

bool CanFall(const CubeListItem& item) { return !item.Cube->IsDisconnected() && !item.Cube->Static(); }

}  // namespace

void CubeDisconnecter::OnEnable() {
    Listen(CubeCreator::OnStartCubeCrator, &CubeDisconnecter::TakeCubes);
    Listen(StartBattleCountdown::OnCountdownEnd, &CubeDisconnecter::EnableTimer);
    if (VarStatic::Multyplayer) Listen(Realtime::Client().OnEvent, &CubeDisconnecter::OnEvent);
}

void CubeDisconnecter::TakeCubes(const CubeList& cubes) {
    _cubes = cubes;
    _max = cubes.LengthI - 1;
}

void CubeDisconnecter::OnFrame() {
    if (!_isTimerActive || !HasAuthority()) return;
    _timer += Clock::Delta();
    if (_timer <= _timeout) return;

    if (VarStatic::Multyplayer) RaiseEventSender::SendRequest(EventType::BATTLE_BLOCK_CUBE_DISCONNECT);
    // False once the bridge rises, which stops the timer for good unless it is enabled again.
    _isTimerActive = Collapse();
    if (!_isTimerActive) return;
    _timer = 0;
    OnPrepareToDissconectCubes.Raise();
}

void CubeDisconnecter::OnEvent(const platform::RoomEvent& event) {
    if (event.code == EventType::BATTLE_BLOCK_CUBE_DISCONNECT) Collapse();
}

bool CubeDisconnecter::Collapse() {
    const std::vector<Ref<CubeBase>> ring = SelectExtremeCubes();
    if (ring.empty()) {
        _bridge->SetActive(true);
        Tween::MoveY(*_bridge, 0, kBridgeRiseSeconds).OnComplete([] { OnBridgeAppear.Raise(); });
        return false;
    }
    for (const Ref<CubeBase>& cube : ring) cube->PrepareToDisconnect(false);
    // The number is read and raised when the four seconds are over, not when the call is set up.
    After(Seconds(kLastWarningSeconds), [this] { OnDissconectCubes.Raise(_iteration++); });
    return true;
}

std::vector<Ref<CubeBase>> CubeDisconnecter::SelectExtremeCubes() {
    std::vector<Ref<CubeBase>> ring;
    // Leaves the bounds as they are.
    if (std::ranges::none_of(_cubes.CubeItems, CanFall)) return ring;
    for (const CubeListItem& item : _cubes.CubeItems) {
        const bool isOnRing = item.I == _min || item.J == _min || item.I == _max || item.J == _max;
        if (isOnRing && CanFall(item)) ring.push_back(item.Cube);
    }
    // With bounds of 0 and 4 the ring is the rim of a 5 by 5 floor; the next call takes 1 and 3,
    // and then the centre.
    ++_min;
    --_max;
    return ring;
}

}  // namespace game::Vantor
