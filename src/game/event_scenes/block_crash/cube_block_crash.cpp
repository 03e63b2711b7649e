/*
 * Runs a cube through a cycle of states: warning, sinking, waiting at the bottom, rising and
 * standing again. Where there is authority, OnFrame decides the steps after the warning; SetState
 * sends each one from the master, and SyncState checks it against the local state before taking it
 * over. The movement itself is not sent: each player's physics step carries the cube towards the
 * goal of its current state. A mark from the network must also pass the chooser's limit on waves.
 */
#include "game/event_scenes/block_crash/cube_block_crash.h"

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "game/event_scenes/block_crash/cube_chooser.h"
#include "game/multiplayer/authority.h"
#include "game/multiplayer/network_manager.h"

namespace game {

using namespace engine;
using enum CubeBase::CubeState;

namespace {

constexpr const char* kSyncState = "SyncState";

}  // namespace

void CubeBlockCrash::OnEnable() {
    // The calls are not kept for those who come later.
    Listen(NetworkManager::OnPlyerAdd, [this](const platform::RoomPlayer&) {
        // A cube that stands has nothing to tell, since a newcomer's own cube starts in None.
        if (_state != None) TellOthers();
    });
}

void CubeBlockCrash::OnStart() {
    CubeBase::OnStart();
    _navMeshSourceTag = Object().Get<NavMeshSource>();
    networkView = Object().Get<platform::NetworkView>();
    networkView->Answer(kSyncState, this, &CubeBlockCrash::SyncState);
    _startPosition = Object().Position();
    _targetPosition = WithY(_startPosition, _targetY);
}

void CubeBlockCrash::SetState(CubeState state) {
    _state = state;
    // The wait at the bottom is counted from zero in every cycle.
    _timer = 0;
    TellOthers();
}

void CubeBlockCrash::TellOthers() const {
    if (platform::Realtime::Client().IsMaster()) {
        networkView->CallOthers(kSyncState, {networkView->ViewId(), static_cast<int>(_state)});
    }
}

void CubeBlockCrash::PrepareToDisconnect(bool clientCall) {
    if (_state == Prepare) return;  // The master's call and its event both bring the mark.
    if (clientCall && !IsMarkAllowed()) {
        return Log::Warning("Ignored the master's mark of {}: more than a wave of the level's", Object().Name());
    }
    _markedAt = Clock::Time();
    CubeBase::PrepareToDisconnect(clientCall);
    _navMeshSourceTag->SetEnabled(false);
    // The state changes before the event is raised, because PressController accepts a press only
    // over a cube that is no longer in None.
    SetState(Prepare);
    if (!clientCall) OnCubePrepareToDisconnect.Raise(*this);
}

void CubeBlockCrash::Disconnect() {
    CubeBase::Disconnect();
    if (_state != Prepare) return;  // The master's warning began, and ended, before this player's.
    _meshRenderer->materials = {_startMaterial};
    SetState(MoveDown);
}

void CubeBlockCrash::SyncState(int viewId, int cubeState) {
    // Prepare is the last enumerator and so the upper bound of the range; a state added after it
    // would be refused here.
    if (viewId != networkView->ViewId() || cubeState < 0 || cubeState > static_cast<int>(Prepare)) return;
    const auto state = static_cast<CubeState>(cubeState);
    if (state == Prepare) return PrepareToDisconnect(true);
    if (!FollowsOn(state)) {
        return Log::Warning("Ignored the master's step of {} to state {} without its warning", Object().Name(),
                            cubeState);
    }
    // The step may arrive before this player's own warning has run out, so the warning material
    // comes off here too. Disconnect then finds another state than Prepare and leaves it alone.
    _meshRenderer->materials = {_startMaterial};
    _isDisconnected = true;
    SetState(state);
    if (state == None) TakePlace();
}

bool CubeBlockCrash::IsMarkAllowed() {
    if (!_chooser) _chooser = World::FindFirst<BlockCrash::CubeDisconnecter>();
    // A level without a chooser sets no limit.
    return !_chooser || _chooser->AllowsMastersMark();
}

bool CubeBlockCrash::FollowsOn(CubeState state) const {
    // The master's warning may have begun a little before this player's.
    constexpr float kEarly = 2;
    switch (state) {
        case None: return true;
        case MoveDown:
            // With a warning of 5 seconds, the step down is accepted from 3 seconds after the
            // mark.
            return _state != None && (_state != Prepare || Clock::Time() - _markedAt >= _timeBeforeDisconnect - kEarly);
        default: return _state != None && _state != Prepare;
    }
}

bool CubeBlockCrash::HasReached(Vec3 position) const { return Distance(_rigidbody->Position(), position) < 0.1f; }

void CubeBlockCrash::TakePlace() {
    // HasReached is content with less than 0.1 of distance, so the cube is set exactly on its
    // start; otherwise the remainder would stay.
    _rigidbody->SetPosition(_startPosition);
    _navMeshSourceTag->SetEnabled(true);
    _isDisconnected = false;
    CubeBase::MoveUp();
}

void CubeBlockCrash::OnFrame() {
    if (_state == None || !HasAuthority()) return;
    if (_state == MoveDown && HasReached(_targetPosition)) {
        SetState(WaitToMoveUp);
        OnCubeDown.Raise(*this);
    } else if (_state == WaitToMoveUp && (_timer += Clock::Delta()) >= _timeBeforeDisconnect) {
        OnCubeMoveUp.Raise(*this);
        SetState(CubeState::MoveUp);
    } else if (_state == CubeState::MoveUp && HasReached(_startPosition)) {
        SetState(None);
        // This hides the press by way of OnConnect. It comes before OnCubeUp, whose listener
        // announces the presses as they are by then.
        TakePlace();
        OnCubeUp.Raise(*this);
    }
}

void CubeBlockCrash::OnPhysicsStep() {
    if (_state == None || _state == Prepare) return;
    // While it waits the goal is still the bottom, which holds the cube there.
    const Vec3 goal = _state == CubeState::MoveUp ? _startPosition : _targetPosition;
    _rigidbody->MovePosition(MoveTowards(_rigidbody->Position(), goal, Speed * Clock::FixedDelta()));
}

}  // namespace game
