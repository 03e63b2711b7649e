#pragma once

#include <span>
#include <vector>

#include "engine/physics/simulation/body.h"
#include "engine/physics/wheel_collider.h"

namespace engine::simulation {

/// One step of one body's wheels.
///
/// Springs and tyres are far too stiff for their forces to be read off the present velocities. So each is solved for
/// the velocity that the body will have at the *end* of the step, gravity and the other wheels included, in a few
/// rounds over the wheels. That is stable at any speed, and a braked car stands perfectly still on a slope.
class Chassis {
public:
    static void StepAll(std::span<WheelCollider* const> wheels, float duration);

private:
    /// A direction in which a wheel pushes the body.
    struct Row {
        Vec3 direction;
        Vec3 lever;          ///< Angular impulse for each unit of impulse.
        Vec3 spinResponse;   ///< Change of angular velocity for each unit of impulse.
        float mobility = 0;  ///< Change of the point's speed for each unit of impulse: 1 / effective mass.
        float groundSpeed = 0;
        float impulse = 0;
    };
    /// A wheel on the ground.
    struct Foot {
        WheelCollider* wheel;
        Body* ground;  ///< Null for scenery.
        float restingLoad;
        float squeeze;   ///< Room left in the suspension; negative once it has bottomed out.
        float freeSpin;  ///< What the motor alone would make of the spin.
        float softness;  ///< 0 when the tyre sticks like a solid, 1 when it follows its curves.
        Row normal, forward, sideways;
        Vec2 gripRates;  ///< Forward and sideways: grip for each m/s of slip, at the present guess.
    };

    Chassis(Body& body, std::span<WheelCollider* const> wheels, float duration);

    void Step();
    void Solve();
    std::vector<float> ShareWeight() const;
    void FeelForGround(WheelCollider& wheel, float restingLoad);
    Row MakeRow(Vec3 direction, Vec3 point, const Body* ground, float firstGuess);
    float Speed(const Row& row) const;
    /// The speed along the row if it did not push at all.
    float FreeSpeed(const Row& row) const { return Speed(row) - row.impulse * row.mobility; }
    void Push(Row& row, float impulse);
    void SolveSuspension(Foot& foot);
    void GuessGrip(Foot& foot) const;
    void SolveTyre(Foot& foot);
    void Commit(const Foot& foot);
    /// As an impulse over the step.
    float GrippingLoad(const Foot& foot) const;

    Body& _body;
    std::span<WheelCollider* const> _wheels;
    float _duration;
    Vec3 _velocity;
    Vec3 _angularVelocity;
    float _largestChange = 0;  ///< Of any row's speed, in this round.
    std::vector<Foot> _feet;
};

}  // namespace engine::simulation
