#pragma once

#include <memory>

#include "engine/core/layers.h"

namespace game {

/// What all computer drivers share. Speeds are in m/s, distances in metres, times in seconds.
struct BaseAIConfig {
    float MaxSpeed = 80;
    float MinSpeed = 6;
    float SetSteerAngleMultiplayer = 2;  ///< Degrees of steering for each degree of heading error.
    /// How far ahead on a path it steers to, and looks for bends: an offset, and seconds of its speed.
    float OffsetToTargetPoint = 5;
    float SpeedFactorToTargetPoint = 0.5f;
    float OffsetTurnPrediction = 11;
    float SpeedFactorToTurnPrediction = 0.6f;
    float LookAngleSppedFactor = 30;       ///< The heading error, in degrees, at which it slows to `MinSpeed`.
    float ReverceWaitTime = 2;             ///< Of being stuck, before it backs off.
    float ReverceTime = 3.5f;              ///< Of backing off.
    float ReverceTimeAfterHitEnemy = 1;    ///< Kept with the tuning; no driver backs off after a hit.
    float BetweenReverceTimeForReset = 6;  ///< Stuck again so soon after backing off, it resets its car.
};

struct PursuitAIConfig {
    engine::LayerMask ObstacleHitMask = engine::LayerMask::Of({0, 8, 10, 11, 12, 13, 15, 17});
    float HitPointHeight = 0.5f;
    float VisibilityArea = 150;
    float VisibilityAreaIgnoreObstacle = 30;  ///< Prey this near is seen through anything.
    float HitDellayTime = 5;                  ///< Between two looks.
};

struct RaceAIConfig {
    float Aggressiveness = 0.5f;  ///< At 0 it matches the speed of the car ahead; at 1 it ignores it.
    float ObstacleHitDistance = 15;
    float HitPointHeight = 0.5f;
    engine::LayerMask ObstacleHitMask = engine::LayerMask::Of({8});
    float ChangeHorizontalOffsetSpeed = 3;
    float OffsetForMainHitPoints = 0.7f;        ///< From the car's side out to the front rays.
    float OffsetForMainHitDirections = 0.8f;    ///< How far they lean back in.
    float OffsetForAdditionalHitPoints = 1.2f;  ///< From the car's side out to the rear rays.
    float MainHitDellayTime = 0.4f;
    float AdditionalHitDellayTime = 0.6f;
};

struct DriftAIConfig {
    float ObstacleHitDistance = 15;
    float HitPointHeight = 0.5f;
    engine::LayerMask ObstacleHitMask = engine::LayerMask::Of({8});
    float HitDellayTime = 0.5f;
};

struct BaseAIConfigAsset {
    virtual ~BaseAIConfigAsset() = default;
    BaseAIConfig AIConfig;
};

struct PursuitAIConfigAsset : BaseAIConfigAsset {
    game::PursuitAIConfig PursuitAIConfig;
};

struct RaceAIConfigAsset : BaseAIConfigAsset {
    game::RaceAIConfig RaceAIConfig;
};

struct DriftAIConfigAsset : BaseAIConfigAsset {
    game::DriftAIConfig DriftAIConfig;
};

using AIConfigAssetPtr = std::shared_ptr<const BaseAIConfigAsset>;

}  // namespace game
