/*
 * Turns the state of the wheels and the vehicle's contacts into particles and skid marks, and for
 * a car adds exhaust, boost and backfire flames and engine smoke. A trail moves from a wheel's
 * slot to a fading queue and then to a free list, from which the next slip takes it. `CarVFX` runs
 * the base versions of `OnCreate`, `OnFrame` and `OnDisable` before its own work, because the base
 * finds the vehicle and looks after the trails.
 */
#include "game/vehicle/effects/vehicle_vfx.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/render/particle_system.h"
#include "engine/render/trail.h"
#include "game/vehicle/damage/car_health.h"
#include "game/vehicle/drive/car_controller.h"
#include "game/vehicle/wheels/wheel.h"

namespace game {
namespace {

using namespace engine;

constexpr float OffsetHitHeightForTrail = 0.05f;
constexpr float kPuffLift = 0.35f;  ///< Metres, so that the ground does not cut a puff in half.

/// Effects depend on what the camera sees, so they must not draw on the game's dice.
RandomStream dice;

void EmitFromEach(const std::vector<Ref<ParticleSystem>>& systems) {
    for (const Ref<ParticleSystem>& system : systems) system->Emit();
}

// `OnFrame` uses the vehicle without testing it, so a component that found none must not stay
// enabled.
void SwitchOffUnplaced(Component& effects) {
    Log::Error("[{}] VehicleVFX without VehicleController in parent", effects.Object().Name());
    effects.SetEnabled(false);
}

}  // namespace

// Trail slots are paired with wheels by index, and their number is fixed here. Lasting contacts
// count only from a speed of 1, so a vehicle at rest against something throws no sparks.
void VehicleVFX::OnCreate() {
    _vehicle = Object().GetInParents<VehicleController>();
    if (!_vehicle) return SwitchOffUnplaced(*this);
    _activeTrails.resize(_vehicle->Wheels.size());
    _vehicle->BeforeResetVehicleAction.Add(this, &VehicleVFX::ReleaseAllTrails);
    _vehicle->CollisionAction.Add(this, &VehicleVFX::PlayImpact);
    _vehicle->CollisionStayAction.Add(this, [this](VehicleController& vehicle, const Contact& contact) {
        if (vehicle.CurrentSpeed() >= 1) PlayImpact(vehicle, contact);
    });
}

void VehicleVFX::OnFrame() {
    const bool visible = _vehicle->VehicleIsVisible();
    // One draw serves all wheels in a frame, so their puffs vary together.
    const float chance = dice.Value();
    for (size_t i = 0; i < _activeTrails.size(); ++i) {
        const Wheel& wheel = *_vehicle->Wheels[i];
        if (visible && Clock::Delta() > 0 && wheel.IsGrounded() && wheel.CurrentGroundConfig())
            EmitUnder(wheel, chance);
        // Runs for unseen vehicles and stopped time too, so a trail is still released when its
        // wheel stops slipping.
        UpdateTrail(wheel, _activeTrails[i]);
    }
    // Trails come from one template and are queued in order of release, so with equal lifetimes
    // the front is the first to expire and the loop can stop at the first one still fading.
    for (; !_fadingTrails.empty() && _fadingTrails.front().goneAt <= Clock::Time(); _fadingTrails.pop_front()) {
        _freeTrails.emplace_back(_fadingTrails.front().trail)->Object().SetActive(false);
    }
}

// Strength scales both size and lifetime. With a chance of 0.5 on ground that depends on speed
// alone, a rolling wheel at speed 15 gives 0.5 * 0.5 = 0.25; a slipping one ignores speed and
// gives 0.5. Below 0.01 nothing is emitted.
void VehicleVFX::EmitUnder(const Wheel& wheel, float chance) const {
    const GroundConfig& ground = *wheel.CurrentGroundConfig();
    const bool slipping = wheel.IsSlipping();
    const Template& particles = slipping ? ground.SlipParticles : ground.IdleParticles;
    const float strength = chance * (ground.TemperatureDependent ? wheel.WheelTemperature() : 1) *
                           (ground.SpeedDependent && !slipping ? Clamp01(_vehicle->CurrentSpeed() / 30) : 1);
    if (!particles || strength < 0.01f) return;

    ParticleSystem& system = GroundDetection::Particles(particles);
    const WheelContact& hit = wheel.Hit();
    // The puff takes its height from the contact point and the rest of its place from the wheel.
    // Its size never falls below 1, however weak it is, while its lifetime shrinks freely.
    system.Emit({.position = WithY(wheel.WheelView->Position(), hit.point.y + kPuffLift),
                 .velocity = hit.sideways * hit.sidewaysSlip - hit.forward * hit.forwardSlip,
                 .size = std::max(strength * system.settings.size, 1.f),
                 .lifetime = strength * system.settings.lifetime});
}

// `trail` is the wheel's own slot: the first slipping frame fills it and the release empties it. A
// later slip therefore takes a trail afresh, and the two marks are not joined.
void VehicleVFX::UpdateTrail(const Wheel& wheel, Ref<Trail>& trail) {
    if (wheel.StopEmitFX || !wheel.IsSlipping() || !wheel.IsGrounded()) return ReleaseTrail(trail);
    if (!trail) trail = TakeTrail();
    // Measured from the wheel's centre along its up axis: a radius of 0.35 gives 0.05 - 0.35 =
    // -0.30, just above the tread's lowest point.
    const Vec3 position =
        wheel.WheelView->Position() + wheel.Object().Up() * (OffsetHitHeightForTrail - wheel.Radius());
    trail->Object().SetPose(position, wheel.Object().Rotation());
}

// Instantiates only when no used trail is free, so the pool grows to the most trails that were in
// use or fading at once. `Clear` must come before the trail is shown again, or its previous mark
// would reappear.
Trail& VehicleVFX::TakeTrail() {
    if (!_parentForEffects) _parentForEffects = World::Create("Effects for " + _vehicle->Object().Name());
    if (_freeTrails.empty()) _freeTrails.push_back(TrailRef.Instantiate(_parentForEffects).Get<Trail>());
    Trail& trail = *_freeTrails.back();
    _freeTrails.pop_back();
    trail.Clear();
    trail.emitting = true;
    trail.Object().SetActive(true);
    return trail;
}

// The mark stays in view for the trail's lifetime after it stops growing. The queue takes its
// reference before the slot is emptied; an empty slot is left alone.
void VehicleVFX::ReleaseTrail(Ref<Trail>& trail) {
    if (!trail) return;
    trail->emitting = false;
    _fadingTrails.push_back({trail, Clock::Time() + trail->lifetime});
    trail = nullptr;
}

void VehicleVFX::ReleaseAllTrails() {
    for (Ref<Trail>& trail : _activeTrails) ReleaseTrail(trail);
}

void VehicleVFX::PlayImpact(VehicleController& vehicle, const Contact& contact) {
    // The cooldown is tested last, so that contacts without points or out of sight do not use it
    // up. First and lasting contacts share it.
    if (contact.points.empty() || !vehicle.VehicleIsVisible() || !_impact.Take(MinTimeBetweenCollisions)) return;
    // Only the speed along the first point's normal counts: sliding at 20 along a wall while
    // pressing into it at 2 has a strength of 2.
    const float strength = std::abs(Dot(contact.relativeVelocity, contact.points.front().normal));
    const CollissionParticles* rule = FindRule(CollisionParticlesList, contact, strength);
    // A matching rule with no particles silences the impact; the default serves only where no rule
    // matches.
    const Ref<ParticleSystem>& particles = rule ? rule->Particles : DefaultCollisionParticles;
    if (!particles) return;
    for (const ContactPoint& point : contact.points) {
        particles->Object().SetPosition(point.point);
        particles->Play();
    }
}

void CarVFX::OnCreate() {
    VehicleVFX::OnCreate();
    _car = _vehicle.As<CarController>();
    // The base has already reported a missing vehicle, so this reports only a vehicle that is not
    // a car.
    if (!_car) return _vehicle ? SwitchOffUnplaced(*this) : void();
    ShowSmoke(1);
    if (const auto engine = _car->EngineDamageableObject) {
        engine->OnChangeHealthAction.Add(this, [this] { ShowSmoke(_car->EngineHealth()); });
    }
    _car->BackFireAction.Add(this, [this] { EmitFromEach(BackFireParticles); });
}

void CarVFX::OnEnable() { Listen(CarHealth::OnTakeHeal, &CarVFX::CarHealth_OnTakeHeal); }

void CarVFX::OnDisable() {
    VehicleVFX::OnDisable();
    ShowSmoke(1);
}

void CarVFX::OnFrame() {
    VehicleVFX::OnFrame();
    if (Clock::Delta() == 0 || !_car->VehicleIsVisible()) return;
    if (_car->EngineLoad() >= 0.1f) EmitFromEach(ExhaustParticles);
    if (_car->InBoost() && _car->CurrentAcceleration() > 0) EmitFromEach(BoostParticles);
}

// The event is shared by all cars, hence the comparison. A heal of 25 percent or less leaves the
// smoke to the engine's own health changes.
void CarVFX::CarHealth_OnTakeHeal(CarController& car, int percent) {
    if (_car == &car && percent > 25) ShowSmoke(1);
}

// The first stage gives way to the second, but the third joins it: 0.6 shows the 75 stage alone,
// 0.4 the 50 stage, and 0.2 both the 50 and 25 stages. A health of 1 hides them all.
void CarVFX::ShowSmoke(float engineHealth) {
    const auto show = [](const Ref<ParticleSystem>& stage, bool on) {
        if (stage) stage->Object().SetActive(on);
    };
    show(EngineHealth75Particles, engineHealth > 0.5f && engineHealth <= 0.75f);
    show(EngineHealth50Particles, engineHealth <= 0.5f);
    show(EngineHealth25Particles, engineHealth <= 0.25f);
}

}  // namespace game
