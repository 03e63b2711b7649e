/*
 * Picks cubes near the cars in waves and marks them, at an interval that every player counts but
 * only the one with authority acts on. Each mark is applied locally and then sent by grid place;
 * the receiver looks up the cube in its own copy of the list and marks it as a network order. Such
 * an order comes back to AllowsMastersMark through the cube, which limits how many marks are
 * accepted and how often.
 */
#include "game/event_scenes/block_crash/cube_chooser.h"

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "game/battle/competitions/start_battle_countdown.h"
#include "game/game_shell/save_manager.h"
#include "game/multiplayer/authority.h"
#include "game/multiplayer/network_manager.h"
#include "game/multiplayer/raise_event_sender.h"
#include "game/vehicle/drive/car_controller.h"

namespace game::BlockCrash {

using namespace engine;
using platform::Realtime;

void CubeDisconnecter::OnEnable() {
    // CubeCreator raises this from its OnStart, so the subscription is made earlier, on enabling.
    // Until it comes the list is empty and PickCube returns null.
    Listen(CubeCreator::OnStartCubeCrator, [this](const CubeList& cubes) { _cubes = cubes; });
    Listen(StartBattleCountdown::OnCountdownEnd, &CubeDisconnecter::EnableTimer);
    if (!VarStatic::Multyplayer) return;
    Listen(Realtime::Client().OnEvent, &CubeDisconnecter::OnEvent);
    Listen(CarManager::OnDisconnectPlayer, &CubeDisconnecter::CarManager_OnDisconnectPlayer);
    // After a change of master the next wave is a full interval away for everyone.
    Listen(NetworkManager::OnMasterClientChanged, [this] { _timer = 0; });
}

void CubeDisconnecter::OnStart() {
    const bool isFreePlay = SaveManager::CompetitionType == CompetitionType::Sandbox;
    // Other online modes wait for the end of the countdown.
    if (!VarStatic::Multyplayer || (Realtime::Client().IsConnected() && isFreePlay)) EnableTimer();
}

void CubeDisconnecter::CarManager_OnDisconnectPlayer(const CarList&) {
    if (!Realtime::Client().IsMaster()) return;
    Log::Info("{} master", Object().Name());
    EnableTimer();
}

void CubeDisconnecter::OnFrame() {
    if (!_isActive || (VarStatic::Multyplayer && !Realtime::Client().InRoom())) return;
    if (_timer < _disconnectTimer) {
        _timer += Clock::Delta();
        return;
    }
    _timer = 0;
    if (HasAuthority()) MarkWave();
}

bool CubeDisconnecter::AllowsMastersMark() {
    constexpr int kMostInWave = 5;
    constexpr float kWaveArrives = 3;  // Seconds in which even a poor link hands over a whole wave.
    constexpr float kEarly = 5;        // Seconds by which the master's clock may be ahead of this one's.
    const float now = Clock::Time();
    // With an interval of 15, a wave that begins at second 100 takes marks until 103. Later ones
    // are refused until 110, when a new wave may begin.
    if (now - _mastersWaveAt > kWaveArrives) {
        if (now - _mastersWaveAt < _disconnectTimer - kEarly) return false;
        _mastersWaveAt = now;
        _mastersWave = 0;
    }
    // The count rises only when the mark is granted, so a sixth request is refused and leaves it
    // at five.
    return _mastersWave < kMostInWave && ++_mastersWave > 0;
}

/// The size is drawn anew before each cube, so a wave has three, four or five with odds of 3 : 4 : 2.
void CubeDisconnecter::MarkWave() {
    // A fourth cube needs a draw of 4 or 5, a fifth needs a 5, and a sixth is impossible, which
    // agrees with kMostInWave.
    for (int marked = 0; marked < Random::Int(3, 6); ++marked) {
        const CubeListItem* item = PickCube();
        if (!item) return;
        // This sets IsDisconnected at once, so the next pick finds another cube.
        item->Cube->PrepareToDisconnect(false);
        SendRequest({item->I, item->J});
    }
}

const CubeListItem* CubeDisconnecter::PickCube() const {
    const CarList cars = CarManager::GetCarControllers();
    if (cars.empty() || _cubes.CubeItems.empty()) return nullptr;
    const Vec3 car = Random::Pick(cars)->Object().Position();
    const CubeListItem& nearest = *std::ranges::min_element(_cubes.CubeItems, {}, [&](const CubeListItem& item) {
        // False sorts before true, so standing cubes come first and distance decides among them.
        // If the winner is already marked, none is left standing.
        return std::pair{item.Cube->IsDisconnected(), Distance(item.Cube->Object().Position(), car)};
    });
    return nearest.Cube->IsDisconnected() ? nullptr : &nearest;
}

void CubeDisconnecter::SendRequest(Vec2 cubeIndexes) {
    RaiseEventSender::SendRequest(EventType::BATTLE_PRESS_CUBE_DISCONNECT, {cubeIndexes});
}

void CubeDisconnecter::OnEvent(const platform::RoomEvent& event) {
    if (event.code != EventType::BATTLE_PRESS_CUBE_DISCONNECT) return;
    const IVec2 place{event.data.Get<Vec2>(0)};
    if (const Ref<CubeBase> cube = _cubes.GetCube(place.x, place.y)) return cube->PrepareToDisconnect(true);
    Log::Warning("There is no cube at ({}, {})", place.x, place.y);
}

}  // namespace game::BlockCrash
