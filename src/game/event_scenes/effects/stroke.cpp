/*
 * Moves a body to and fro between two points and converts between its place and its time in the
 * cycle. Restart must come first, as it sets the world-space ends and the body that the rest uses.
 */
#include "game/event_scenes/effects/stroke.h"

#include "engine/core/clock.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"

namespace game {

using namespace engine;

bool CameraWatch::IsNear(const SceneObject& object) {
    constexpr float kNear = 100;
    const Ref<Camera> camera = Camera::Main();
    return camera && Distance(camera->Object().Position(), object.Position()) < kNear;
}

// False may just mean that half a second has not passed since the last look, so only true tells
// the caller anything.
bool CameraWatch::FindsNear(const SceneObject& object) {
    constexpr float kRefreshSeconds = 0.5f;
    if (Clock::Time() - _lastTime < kRefreshSeconds) return false;
    _lastTime = Clock::Time();
    return IsNear(object);
}

void Stroke::Restart() {
    const SceneObject* parent = Object().ParentOrNull();
    // The ends are fixed here; a parent that moves later does not carry them along.
    GlobalStartPosition = parent ? parent->PointToWorld(StartPosition) : StartPosition;
    GlobalEndPosition = parent ? parent->PointToWorld(EndPosition) : EndPosition;
    if (!RB) RB = Object().Get<RigidBody>();
    RB->SetPosition(GlobalStartPosition);
    TargetPosition = GlobalEndPosition;
}

void Stroke::Advance() {
    const Vec3 position = RB->Position();
    // The limit is squared, so the body turns round within 0.00001 m of an end.
    if (LengthSquared(position - TargetPosition) < 1e-10f) {
        TargetPosition = TargetPosition == GlobalStartPosition ? GlobalEndPosition : GlobalStartPosition;
    }
    const Vec3 next = MoveTowards(position, TargetPosition, Speed * Clock::FixedDelta());
    UseRBMovePosition ? RB->MovePosition(next) : RB->SetPosition(next);
}

float Stroke::CycleSeconds() const { return 2 * Distance(GlobalStartPosition, GlobalEndPosition) / Speed; }

// With ends 10 m apart and a speed of 2 the cycle is 10 s. On the way back, 4 m from the start,
// the time is 10 - 2 = 8.
float Stroke::TimeInCycle() const {
    const float outward = Distance(GlobalStartPosition, RB->Position()) / Speed;
    return TargetPosition == GlobalEndPosition ? outward : CycleSeconds() - outward;
}

float Stroke::SecondsToEnd() const {
    const float cycle = CycleSeconds();
    // At time 8 of 10 this is 5 - 8 = -3, wrapped to 7: 2 s back and 5 s out.
    return cycle > 0 ? Repeat(cycle / 2 - TimeInCycle(), cycle) : 0;
}

void Stroke::JumpTo(float timeInCycle) {
    // Time 8 of 10 gives 1.6 legs, which puts the body 0.4 of the way out and heading for the
    // start.
    const float legs = Repeat(2 * timeInCycle / CycleSeconds(), 2);
    RB->SetPosition(Lerp(GlobalStartPosition, GlobalEndPosition, PingPong(legs, 1)));
    TargetPosition = legs < 1 ? GlobalEndPosition : GlobalStartPosition;
}

}  // namespace game
