/*
 * Keeps the pumping part in time with its owner's and ties a press to the cube beneath it. A press
 * listens to one cube at a time and hides when that cube is back in place.
 */
#include "game/event_scenes/block_crash/press.h"

#include "engine/scene/world.h"
#include "platform/realtime/realtime.h"

namespace game {

using namespace engine;

void PressNonStatic::OnFrame() {
    if (_camera.FindsNear(Object())) isActive = true;
}

void PressNonStatic::OnPhysicsStep() {
    if (isActive) Advance();
}

void PressNonStatic::ReadStream(const platform::Payload& record, double sentAt) {
    constexpr float kToleranceSeconds = 0.15f;
    if (!IsActiveAndEnabled() || !record.Is<float>() || CycleSeconds() == 0) return;
    const auto underWay = static_cast<float>(platform::Realtime::Client().ServerTime() - sentAt);
    // The time under way counts for one second at most, and never below zero.
    const float owners = record.Get<float>(0) + Clamp01(underWay);
    // The gap is measured round the cycle: in one of 4 seconds, 3.9 here against 0 there is 0.1,
    // not 3.9, and needs no jump.
    const float behind = Repeat(owners - TimeInCycle(), CycleSeconds());
    if (std::min(behind, CycleSeconds() - behind) > kToleranceSeconds) JumpTo(owners);
}

void PressRoot::SetCubeBase(CubeBase& cube) {
    // Without this the former cube could still hide the press.
    StopListening();
    _cube = cube;
    cube.OnConnect.Add(this, &PressRoot::Cube_OnConnect);
}

float PressRoot::SecondsBeforeBlow(const CubeBase& cube) {
    float soonest = std::numeric_limits<float>::infinity();
    for (const Ref<PressRoot>& press : World::FindAll<PressRoot>()) {
        if (press->_cube == &cube) soonest = std::min(soonest, press->PressNonStatic().SecondsToEnd());
    }
    return soonest;
}

void PressRoot::StopListening() {
    if (_cube) _cube->OnConnect.Remove(this, &PressRoot::Cube_OnConnect);
}

}  // namespace game
