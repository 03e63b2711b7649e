#include "game/vehicle/effects/vehicle_sfx.h"

#include "engine/audio/audio.h"
#include "engine/audio/audio_listener.h"
#include "engine/core/log.h"
#include "game/vehicle/drive/vehicle_controller.h"
#include "game/vehicle/wheels/wheel.h"

namespace game {

using namespace engine;

void VehicleSFX::OnStart() {
    _vehicle = Object().GetInParents<VehicleController>();
    if (!_vehicle) {
        Log::Error("[{}] VehicleSFX without VehicleController in parent", Object().Name());
        return SetEnabled(false);
    }
    _vehicle->CollisionAction.Add(this, &VehicleSFX::PlayImpact);
    _vehicle->CollisionStayAction.Add(this, &VehicleSFX::PlayScrape);
    // A vehicle that has just been put down settles in silence.
    if (SuspensionEmitter) {
        After(Seconds(0.5f), [this] { _suspensionForceId = SuspensionEmitter->FindParameter("SuspensionForce"); });
    }
}

void VehicleSFX::AddStudioListiner() {
    Object().GetInParents<VehicleController>()->Object().GetOrAdd<AudioListener>().SetEnabled(true);
}

void VehicleSFX::RemoveStudioListiner() { Destroy(Object().GetInParents<AudioListener>()); }

void VehicleSFX::OnFrame() {
    if (!GroundSounds.empty()) UpdateTyres();
    UpdateScrapes();
}

void VehicleSFX::OnPhysicsStep() {
    if (_suspensionForceId == 0 || _vehicle->Wheels.empty()) return;
    const Wheel& hardest =
        *std::ranges::max(_vehicle->Wheels, {}, [](const Ref<Wheel>& wheel) { return wheel->SuspensionPosDiff(); });
    const float force = hardest.SuspensionPosDiff() * hardest.WheelCollider().suspension.distance * 10;
    if (force > 0.4f && !SuspensionEmitter->IsPlaying()) SuspensionEmitter->Play();
    SuspensionEmitter->SetParameter(_suspensionForceId, force);
}

VehicleSFX::WheelSoundData& VehicleSFX::TyreSoundOn(GroundType ground) {
    if (const auto known = std::ranges::find(_wheelSounds, ground, &WheelSoundData::ground);
        known != _wheelSounds.end()) {
        return *known;
    }
    const auto listed = std::ranges::find(GroundSounds, ground, &GroundSound::GroundType);
    auto& emitter =
        Object().Add<SoundEmitter>((listed == GroundSounds.end() ? GroundSounds.front() : *listed).GroundEvent);
    emitter.volume = _tyreVolume;
    _wheelSounds.push_back({ground, emitter, emitter.FindParameter("Slip"), emitter.FindParameter("Speed")});
    return _wheelSounds.back();
}

void VehicleSFX::UpdateTyres() {
    for (const Ref<Wheel>& wheel : _vehicle->Wheels) {
        if (!wheel->IsGrounded() || !wheel->CurrentGroundConfig()) continue;
        WheelSoundData& sound = TyreSoundOn(wheel->CurrentGroundConfig()->GroundType);
        ++sound.wheelsCount;
        sound.slip = std::max(sound.slip, wheel->SlipNormalized());
    }
    for (WheelSoundData& sound : _wheelSounds) {
        SoundEmitter& emitter = *sound.emitter;
        if (std::exchange(sound.wheelsCount, 0) == 0) {
            emitter.Stop();
        } else if (!emitter.IsPlaying()) {
            emitter.Play();
        }
        emitter.SetParameter(sound.slipId, std::exchange(sound.slip, 0));
        emitter.SetParameter(sound.speedId, _vehicle->CurrentSpeed());
    }
}

void VehicleSFX::SetTyreVolume(float volume) {
    _tyreVolume = volume;
    for (const WheelSoundData& sound : _wheelSounds) sound.emitter->volume = volume;
}

void VehicleSFX::PlayScrape(VehicleController& vehicle, const Contact& contact) {
    if (vehicle.CurrentSpeed() < 1) return;
    if (contact.otherBody && Distance(contact.otherBody->Velocity(), vehicle.RB()->Velocity()) <= 5) return;
    const ColissionEvent* rule = FindRule(FrictionEvents, contact, Length(contact.relativeVelocity));
    const SoundEventRef& event = rule ? rule->EventRef : DefaultFrictionEventRef;
    if (!event) return;

    auto sound =
        std::ranges::find(_frictionSounds, event, [](const FrictionSoundData& data) { return data.emitter->Sound(); });
    if (sound == _frictionSounds.end()) sound = _frictionSounds.insert(sound, {Object().Add<SoundEmitter>(event)});
    if (!sound->emitter->IsPlaying()) sound->emitter->Play();
    sound->lastFrictionTime = Clock::Time();
}

void VehicleSFX::UpdateScrapes() {
    for (const auto& [emitter, lastFrictionTime] : _frictionSounds) {
        if (!emitter->IsPlaying()) continue;
        const float since = Clock::Time() - lastFrictionTime;
        const bool isOver = since > PlayFrictionTime;
        emitter->SetParameter(emitter->FindParameter("Speed"), isOver ? 0 : _vehicle->CurrentSpeed());
        emitter->SetParameter(emitter->FindParameter("Time"), std::min(since, PlayFrictionTime));
        if (isOver) emitter->Stop();
    }
}

void VehicleSFX::PlayImpact(VehicleController& vehicle, const Contact& contact) {
    if (contact.points.empty() || !vehicle.VehicleIsVisible() || !_impact.Take(MinTimeBetweenCollisions)) return;
    const Vec3 velocity = vehicle.RB()->Velocity();
    const float strength = Length(contact.relativeVelocity);
    const ColissionEvent* rule = FindRule(CollisionEvents, contact, strength);
    const float loudest =
        rule && std::isfinite(rule->MaxMagnitudeCollision) ? rule->MaxMagnitudeCollision : DefaultMagnitudeDivider;
    Audio::PlayOneShot(rule ? rule->EventRef : DefaultCollisionEventRef,
                       InverseLerp(0, Clamp(loudest, 0, 40), strength), contact.points.front().point, velocity);
}

void VehicleSFX::PlayGlassShards(GlassShardsType shardsType, Vec3 position) {
    if (shardsType == GlassShardsType::None) return;
    const int kind = static_cast<int>(shardsType) - 1;
    const SoundEventRef events[] = {EasyShardsEvent, MediumShardsEvent, HardShardsEvent};
    if (_shards[kind].Take(0.5f, Clock::UnscaledTime())) Audio::PlayOneShot(events[kind], 1, position);
}

void SoundHelper::ChangeSoundTimeScale(float timeScale) { Audio::busPitch = timeScale; }

void SoundHelper::TryAddAudioListiner(SceneObject& object) { object.GetOrAdd<AudioListener>(); }

}  // namespace game
