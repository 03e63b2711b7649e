/*
 * Hands a hidden press to each cube that gets its warning, and repeats the state of all presses
 * when a cube moves on or a player joins. Only the master's announcements go out; receivers check
 * them in ShowPress, and both sides end in Place. A press counts as spare while its object is
 * inactive, so hiding it is what returns it to the pool.
 */
#include "game/event_scenes/block_crash/press_controller.h"

#include "engine/core/log.h"
#include "game/event_scenes/block_crash/cube_block_crash.h"
#include "game/multiplayer/network_manager.h"
#include "game/multiplayer/raise_event_sender.h"
#include "platform/realtime/realtime.h"

namespace game::BlockCrash {

using namespace engine;
using namespace platform;

void PressController::OnCreate() {
    for (const Ref<PressRoot>& press : _presses) press->Object().SetActive(false);
}

void PressController::OnEnable() {
    Listen(CubeBlockCrash::OnCubePrepareToDisconnect, &PressController::CubeBlockCrash_OnCubePrepareToDisconnect);
    Listen(CubeBlockCrash::OnCubeDown, [this](CubeBase&) {
        _pressNonStatic->SetActive(true);
        Synchronise();
    });
    Listen(CubeBlockCrash::OnCubeMoveUp, [this](CubeBase&) { Synchronise(); });
    Listen(CubeBlockCrash::OnCubeUp, [this](CubeBase&) { Synchronise(); });
    Listen(NetworkManager::OnPlyerAdd, [this](const RoomPlayer&) { Synchronise(); });
    // Every player restarts the visible presses on this event, which gives them a common beginning
    // under the new master.
    Listen(NetworkManager::OnMasterClientChanged, &PressController::RestartPresses);
    Listen(RaiseEventSender::OnGetEvent, &PressController::RaiseEventSender_OnGetEvent);
}

bool PressController::PositionIsSafe(Vec3 point, Ref<CubeBase>& cube) const {
    constexpr float kFarthest = 9999;
    const auto distance = [&](Ref<CubeBase> each) { return Distance(each->Object().Position(), point); };
    const auto nearest = std::ranges::min_element(_cubeList, {}, distance);
    // An empty list, or a nearest cube 9999 or more away, counts as no cube.
    cube = nearest != _cubeList.end() && distance(*nearest) < kFarthest ? *nearest : nullptr;
    return !cube || cube->IsSafeState();
}

void PressController::Place(PressRoot& press, CubeBase& cube) {
    const auto listed = std::ranges::find(_cubeList, Ref{cube});
    // Set before Announce reads it through getIndex. A cube outside the list gets -1, which
    // ShowPress refuses.
    cube.SetIndex(listed == _cubeList.end() ? -1 : static_cast<int>(listed - _cubeList.begin()));
    // Hiding a press ends its subscription to the cube, so each placing renews it.
    press.SetCubeBase(cube);
    const Vec3 place = WithY(cube.Object().Position(), press.Object().Position().y);
    // Announcements are repeated often, and one that changes nothing must not start the stroke
    // anew. The height is the press's own, so only x and z can differ.
    if (place == press.Object().Position() && press.Object().IsActive()) return;

    press.Object().SetPosition(place);
    press.Object().SetActive(true);
    press.PressNonStatic().Restart();
    _pressNonStatic->Restart();
}

void PressController::CubeBlockCrash_OnCubePrepareToDisconnect(CubeBase& cube) {
    const auto spare = std::ranges::find_if(_presses, [](Ref<PressRoot> press) { return !press->Object().IsActive(); });
    // With no press to spare the cube still sinks, just without one.
    if (spare == _presses.end()) return;
    Place(**spare, cube);
    Announce(static_cast<int>(spare - _presses.begin()));
}

void PressController::RestartPresses() {
    for (const Ref<PressRoot>& press : _presses) {
        if (press->Object().IsActive()) press->PressNonStatic().Restart();
    }
}

void PressController::Announce(int pressIndex) const {
    if (!Realtime::Client().IsMaster()) return;
    const PressRoot& press = *_presses[pressIndex];
    // The receiver tells the two forms apart by their types: three values show a press, a single
    // index hides one. ShowPress reads the view id and the cube's index, and takes the place from
    // the cube itself.
    Payload state = press.Object().IsActive()
                        ? Payload{press.Object().Position(), press.networkView().ViewId(), press.getIndex()}
                        : Payload{pressIndex};
    // Cached in the room, so that players who join later receive it as well.
    RaiseEventSender::SendRequest(EventType::BATTLE_SPAWN_PRESS, std::move(state), Receivers::All,
                                  Caching::AddToRoomCache);
}

void PressController::Synchronise() const {
    for (int i = 0; i < std::ssize(_presses); ++i) Announce(i);
}

void PressController::RaiseEventSender_OnGetEvent(EventType code, const RoomEvent& event) {
    if (code != EventType::BATTLE_SPAWN_PRESS) return;
    const Payload& data = event.data;
    if (data.Is<Vec3, int, int>()) return ShowPress(data.Get<int>(1), data.Get<int>(2));
    if (!data.Is<int>()) return Log::Warning("Invalid event data received for BATTLE_SPAWN_PRESS");
    // An index outside the list is dropped.
    if (const auto hidden = data.IndexInto(0, _presses.size())) _presses[*hidden]->Object().SetActive(false);
}

void PressController::ShowPress(int viewId, int cubeIndex) {
    if (cubeIndex < 0 || cubeIndex >= std::ssize(_cubeList)) {
        return Log::Warning("Cube index {} is out of range", cubeIndex);
    }
    const auto press =
        std::ranges::find(_presses, viewId, [](Ref<PressRoot> it) { return it->networkView().ViewId(); });
    if (press == _presses.end()) return Log::Warning("Press with ViewID {} not found", viewId);
    CubeBase& cube = *_cubeList[cubeIndex];
    // As the level's own: over a cube that is marked, one to a cube.
    const bool isTaken =
        std::ranges::any_of(_presses, [&](Ref<PressRoot> other) { return other != *press && other->StandsOver(cube); });
    // The cube's own warning must have taken effect here first; the master sends it before the
    // press. The press being placed does not count as taking the cube, so a repeated announcement
    // passes.
    if (cube.IsSafeState() || isTaken) {
        return Log::Warning("Ignored a press over cube {}, which is not marked or has one", cubeIndex);
    }
    Place(**press, cube);
}

}  // namespace game::BlockCrash
