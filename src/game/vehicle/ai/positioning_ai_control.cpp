/*
 * Keeps a driver's place on its path and runs its physics step. At the start it settles the path
 * and settings, or switches itself off without them, and finds the nearest place on the path. Each
 * step then moves that place up to the car, and either counts on a reverse or hands over to
 * `DriveForward`, which may begin one. The points to steer by and the speed limit are read from
 * that place.
 */
#include "game/vehicle/ai/positioning_ai_control.h"

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "game/vehicle/drive/car_controller.h"

namespace game {
namespace {

using namespace engine;

// In metres. It is also the least that tracking moves on, so that its loop advances even with a
// standing car.
constexpr float kProgressStep = 0.5f;

}  // namespace

void PositioningAIControl::OnStart() {
    // This must come before the base start, which copies its settings from `AIConfigAsset`: that
    // may be filled in here from the path.
    if (!FindPathAndConfig()) return SetEnabled(false);
    BaseAIControl::OnStart();
    FindNearestProgress();
    TakeConfig();
}

bool PositioningAIControl::FindPathAndConfig() {
    if (!AIPath) AIPath = game::AIPath::FirstPath;
    if (!AIPath) {
        Log::Error("AIPath not found");
        return false;
    }
    if (!AIConfigAsset) AIConfigAsset = AIPath->AIConfigAsset;
    if (!AIConfigAsset) Log::Error("AIConfig not found");
    return AIConfigAsset && AIPath->CanBeFollowed();
}

void PositioningAIControl::SetProgress(float distance) {
    _progressDistance = distance;
    _progressPoint = AIPath->GetRoutePoint(distance);
}

void PositioningAIControl::FindNearestProgress() {
    const auto gapAt = [&](float distance) {
        return Distance(AIPath->GetRoutePosition(distance).Position, Object().Position());
    };
    float nearest = 0;
    for (float distance = 0; distance < AIPath->Length() + kProgressStep; distance += kProgressStep) {
        if (gapAt(distance) < gapAt(nearest)) nearest = distance;
    }
    SetProgress(nearest);
}

void PositioningAIControl::TrackProgress() {
    // Progress moves on while its point lies behind the car, as seen along the path. The limit of
    // one more lap ends the loop should no point come out ahead.
    const float oneLapOn = _progressDistance + AIPath->Length();
    while (Dot(_progressPoint.Direction, _progressPoint.Position - Object().Position()) < 0 &&
           _progressDistance < oneLapOn) {
        SetProgress(_progressDistance + std::max(_car->CurrentSpeed() * Clock::Delta(), kProgressStep));
    }
}

void PositioningAIControl::OnPhysicsStep() {
    if (!AIPath->LoopedPath && _progressDistance >= AIPath->Length()) return HoldStill();
    TrackProgress();
    // Released in each step, so that a hand brake pulled while driving forward does not drag on
    // through a reverse.
    _controls.handBrake = false;
    if (_reverse) {
        KeepReversing(_config.ReverceTime);
    } else {
        DriveForward();
    }
}

RoutePoint PositioningAIControl::TargetPoint() const {
    return AIPath->GetRoutePoint(_progressDistance + _config.OffsetToTargetPoint +
                                 _config.SpeedFactorToTargetPoint * _car->CurrentSpeed());
}

RoutePoint PositioningAIControl::TurnPredictionPoint() const {
    return AIPath->GetRoutePoint(_progressDistance + _config.OffsetTurnPrediction +
                                 _config.SpeedFactorToTurnPrediction * _car->CurrentSpeed());
}

std::optional<CastHit> PositioningAIControl::Feel(Vec3 origin, Vec3 direction, float length, LayerMask layers) const {
    return Physics::CastRay(origin, Normalized(direction), length, {layers, true, _car->RB()});
}

}  // namespace game
