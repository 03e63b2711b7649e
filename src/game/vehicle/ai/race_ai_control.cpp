/*
 * Steers and paces the car from the route ahead and from stored ray results. DriveForward uses the
 * results of earlier casts and renews them last, so a new hit takes effect on a later call. Front
 * hits affect both speed and side, while rear hits only delay the return to the path.
 */
#include "game/vehicle/ai/race_ai_control.h"

#include "engine/core/clock.h"
#include "game/vehicle/drive/car_controller.h"

namespace game {

using namespace engine;

void RaceAIControl::TakeConfig() {
    if (const auto* asset = dynamic_cast<const RaceAIConfigAsset*>(AIConfigAsset.get())) _race = asset->RaceAIConfig;
}

void RaceAIControl::DriveForward() {
    const float speed = TargetSpeed(HeadingError(TurnPredictionPoint().Position), SpeedLimit());
    SetVertical(Shortfall(std::min({speed, SpeedBehindObstacle(speed), SpeedLimit()})));

    const RoutePoint target = TargetPoint();
    // A body 5 metres off with a hit distance of 20 gives 0.75, so the shift quickens as the gap
    // closes.
    const float urgency = _ahead.body ? 1 - _ahead.distance / _race.ObstacleHitDistance : 0.2f;
    _offset = MoveTowards(_offset, WantedOffset(target), urgency * _race.ChangeHorizontalOffsetSpeed * Clock::Delta());
    _offset = Clamp(_offset, -target.OvertakeZoneLeft, target.OvertakeZoneRight);
    SteerBy(HeadingError(target.Position + Cross(kUp, target.Direction) * _offset));

    CheckStuck();
    if (_frontRays.Take(_race.MainHitDellayTime)) CastFrontRays();
    if (_rearRays.Take(_race.AdditionalHitDellayTime)) CastRearRays();
}

float RaceAIControl::SpeedBehindObstacle(float targetSpeed) const {
    if (!_ahead.body) return targetSpeed;
    const float pushing = Lerp(Length(_ahead.body->Velocity()), targetSpeed, _race.Aggressiveness);
    // With a body at speed 10, a target of 20 and Aggressiveness 0.5, pushing is 15; at 12 metres
    // of 20 the share is 0.5, giving 17.5.
    return Lerp(pushing, targetSpeed, (_ahead.distance - 2) / _race.ObstacleHitDistance);
}

float RaceAIControl::WantedOffset(const RoutePoint& target) const {
    const float left = -target.OvertakeZoneLeft, right = target.OvertakeZoneRight;
    if (_frontLeft && _frontRight) return _config.OffsetToTargetPoint != 0 && *_frontLeft < *_frontRight ? right : left;
    if (_frontLeft) return right;
    if (_frontRight) return left;
    if (_frontCentre) return _offset > 0 ? right : left;
    // The shift holds while the side it would return through is taken: at 1.5 it waits for
    // _leftIsTaken to clear, then heads for 0.
    return (_offset > 0 ? _leftIsTaken : _rightIsTaken) ? _offset : 0;
}

void RaceAIControl::CastFrontRays() {
    const Vec3 half = _car->Bounds().HalfSize();
    const float side = half.x + _race.OffsetForMainHitPoints;
    // FeelAhead only swaps in a nearer hit, so without this an old, closer one would stay.
    _ahead = {};
    _frontLeft = FeelAhead({-side, _race.HitPointHeight, half.z}, _race.ObstacleHitDistance);
    _frontRight = FeelAhead({side, _race.HitPointHeight, half.z}, _race.ObstacleHitDistance);
    _frontCentre =
        FeelAhead({_car->Bounds().Center().x, _race.HitPointHeight, half.z + 1}, _race.ObstacleHitDistance / 2);
}

std::optional<float> RaceAIControl::FeelAhead(Vec3 origin, float length) {
    const Vec3 direction{-origin.x * _race.OffsetForMainHitDirections, 0, _race.ObstacleHitDistance};
    const auto hit =
        Feel(Object().PointToWorld(origin), Object().DirectionToWorld(direction), length, _race.ObstacleHitMask);
    if (!hit) return std::nullopt;
    if (hit->distance < _ahead.distance) _ahead = {hit->body, hit->distance};
    return hit->distance;
}

void RaceAIControl::CastRearRays() {
    const Vec3 half = _car->Bounds().HalfSize();
    const auto isTaken = [&](float side) {
        const Vec3 origin{side * (half.x + _race.OffsetForAdditionalHitPoints), _race.HitPointHeight, -half.z};
        // The ray starts at the tail, so the car's length is added to reach ObstacleHitDistance
        // past the nose.
        const float length = _race.ObstacleHitDistance + 2 * half.z;
        return Feel(Object().PointToWorld(origin), Object().Forward(), length, _race.ObstacleHitMask).has_value();
    };
    _leftIsTaken = isTaken(-1);
    _rightIsTaken = isTaken(1);
}

}  // namespace game
