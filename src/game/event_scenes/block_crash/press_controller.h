#pragma once

#include "game/event_scenes/block_crash/press.h"
#include "game/multiplayer/event_type.h"

namespace platform {
struct RoomEvent;
}

namespace game::BlockCrash {

/// Puts a press over each marked cube while it has one to spare, and keeps every player's presses in step.
class PressController : public engine::Component {
public:
    // Set by the template. Every player has both lists in the same order.
    std::vector<engine::Ref<PressRoot>> _presses;
    std::vector<engine::Ref<CubeBase>> _cubeList;
    engine::Ref<PressNonStatic> _pressNonStatic;  ///< Part of the scenery: it strikes anew whenever a press is placed.

    /// `cube` becomes the one nearest to the point. With none, the point is safe.
    bool PositionIsSafe(engine::Vec3 point, engine::Ref<CubeBase>& cube) const;

private:
    void OnCreate() override;
    void OnEnable() override;
    void CubeBlockCrash_OnCubePrepareToDisconnect(CubeBase& cube);
    void RaiseEventSender_OnGetEvent(EventType code, const platform::RoomEvent& event);
    void RestartPresses();

    void Place(PressRoot& press, CubeBase& cube);
    void ShowPress(int viewId, int cubeIndex);
    void Announce(int pressIndex) const;
    void Synchronise() const;
};

}  // namespace game::BlockCrash
