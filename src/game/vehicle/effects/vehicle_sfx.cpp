/*
 * Turns a vehicle's contacts and wheel states into sound. OnStart finds the vehicle, subscribes to
 * its collisions and sets up tyres and scrapes if their emitters are active. Impacts are
 * one-shots, while tyres and scrapes keep one looping emitter per ground or sound event, copied
 * from the template's emitter when first needed. The contact handlers and wheel checks only record
 * what is going on, and the update methods, raised through UpdateAction every frame, set the
 * parameters and stop what has gone quiet.
 */
#include "game/vehicle/effects/vehicle_sfx.h"

#include "engine/audio/audio.h"
#include "engine/audio/audio_listener.h"
#include "engine/core/log.h"
#include "game/vehicle/drive/vehicle_controller.h"
#include "game/vehicle/wheels/wheel.h"

namespace game {

using namespace engine;

void VehicleSFX::OnStart() {
    Vehicle = Object().GetInParents<VehicleController>();
    if (!Vehicle) {
        Log::Error("[{}] VehicleSFX without VehicleController in parent", Object().Name());
        return SetEnabled(false);
    }
    Vehicle->CollisionAction.Add(this, &VehicleSFX::PlayImpact);
    if (WheelsEffectEmitterRef && WheelsEffectEmitterRef->IsActiveAndEnabled()) SetUpTyres();
    if (FrictionEffectEmotterRef && FrictionEffectEmotterRef->IsActiveAndEnabled()) SetUpScrapes();
}

void VehicleSFX::SetUpTyres() {
    SoundEmitter& tyres = *WheelsEffectEmitterRef;
    SlipID = tyres.FindParameter("Slip");
    SpeedID = tyres.FindParameter("Speed");
    // UpdateScrapes writes both this id and the SpeedID found above.
    if (FrictionEffectEmotterRef) FrictionTimeID = FrictionEffectEmotterRef->FindParameter("Time");
    tyres.SetParameter(SlipID, 0);
    tyres.SetParameter(SpeedID, 0);
    if (FrictionEffectEmotterRef) {
        FrictionEffectEmotterRef->SetParameter(SpeedID, 0);
        FrictionEffectEmotterRef->SetParameter(FrictionTimeID, 0);
    }
    StartRoutine(SetUpSuspension());
    // The template's emitter is entered under the ground whose sound it already has, so that
    // TyreSoundOn does not make a copy for that ground.
    const auto own = std::ranges::find(GroundSounds, tyres.Sound(), &GroundSound::GroundEvent);
    if (own != GroundSounds.end()) WheelSounds[own->GroundType] = {WheelsEffectEmitterRef};
    UpdateAction.Add(this, &VehicleSFX::UpdateTyres);
}

void VehicleSFX::SetUpScrapes() {
    SoundEmitter& scrapes = *FrictionEffectEmotterRef;
    // The template's own emitter serves its sound event, and PlayScrape adds copies for the
    // others.
    FrictionSounds[scrapes.Sound()] = {FrictionEffectEmotterRef, Clock::Time()};
    scrapes.Stop();
    UpdateAction.Add(this, &VehicleSFX::UpdateScrapes);
    Vehicle->CollisionStayAction.Add(this, &VehicleSFX::PlayLastingContact);
}

/// A vehicle that has just been put down settles in silence.
Routine VehicleSFX::SetUpSuspension() {
    co_await Seconds(0.5f);
    if (!SuspensionEmitter) co_return;
    SuspensionForceID = SuspensionEmitter->FindParameter("SuspensionForce");
    SuspensionPosID = SuspensionEmitter->FindParameter("SuspensionPos");
    HasSuspendion = true;
}

void VehicleSFX::AddStudioListiner() {
    Object().GetInParents<VehicleController>()->Object().GetOrAdd<AudioListener>().SetEnabled(true);
}

void VehicleSFX::RemoveStudioListiner() { Destroy(Object().GetInParents<AudioListener>()); }

void VehicleSFX::OnFrame() { UpdateAction.Raise(); }

void VehicleSFX::OnDestroy() {
    // The copies sit on the emitters' objects and not on this one, so they are stopped explicitly.
    for (const auto& [ground, sound] : WheelSounds) sound.Emitter->Stop();
    for (const auto& [event, sound] : FrictionSounds) sound.Emitter->Stop();
}

void VehicleSFX::OnPhysicsStep() {
    // Nothing is heard until SetUpSuspension has found the parameters. The test for no wheels
    // matters because the maximum of an empty range is undefined.
    if (!HasSuspendion || Vehicle->Wheels.empty()) return;
    const Wheel& hardest =
        *std::ranges::max(Vehicle->Wheels, {}, [](const Ref<Wheel>& wheel) { return wheel->SuspensionPosDiff(); });
    // A difference of 0.3 on a suspension 0.2 long gives 0.6, which is over the threshold of 0.4
    // and starts the sound.
    const float force = hardest.SuspensionPosDiff() * hardest.WheelCollider().suspension.distance * 10;
    if (force > 0.4f && !SuspensionEmitter->IsPlaying()) SuspensionEmitter->Play();
    SuspensionEmitter->SetParameter(SuspensionForceID, force);
}

// Takes over only the triggers; a caller that needs another setting, such as the volume, sets it
// on the copy.
SoundEmitter& VehicleSFX::Copy(const SoundEmitter& emitter, SoundEventRef event) {
    auto& copy = emitter.Object().Add<SoundEmitter>(std::move(event));
    copy.playTrigger = emitter.playTrigger;
    copy.stopTrigger = emitter.stopTrigger;
    return copy;
}

// Makes the emitter for a ground on its first use and keeps it. A ground that is not listed
// borrows the first listed sound, so GroundSounds must not be empty then.
VehicleSFX::WheelSoundData& VehicleSFX::TyreSoundOn(GroundType ground) {
    if (const auto known = WheelSounds.find(ground); known != WheelSounds.end()) return known->second;
    const auto listed = std::ranges::find(GroundSounds, ground, &GroundSound::GroundType);
    SoundEmitter& emitter =
        Copy(*WheelsEffectEmitterRef, (listed == GroundSounds.end() ? GroundSounds.front() : *listed).GroundEvent);
    // A copy made during the cockpit view must start out as muffled as the others.
    emitter.volume = _tyreVolume;
    return WheelSounds[ground] = {emitter};
}

// Gathers first and plays second: two wheels on one ground with slips of 0.2 and 0.7 give a count
// of 2 and a slip of 0.7. A ground with no wheel on it falls silent.
void VehicleSFX::UpdateTyres() {
    for (const Ref<Wheel>& wheel : Vehicle->Wheels) {
        if (wheel->IsDead() || !wheel->CurrentGroundConfig()) continue;
        WheelSoundData& sound = TyreSoundOn(wheel->CurrentGroundConfig()->GroundType);
        ++sound.WheelsCount;
        sound.Slip = std::max(sound.Slip, wheel->SlipNormalized());
    }
    for (auto& [ground, sound] : WheelSounds) {
        SoundEmitter& emitter = *sound.Emitter;
        if (sound.WheelsCount == 0) {
            emitter.Stop();
        } else if (!emitter.IsPlaying()) {
            emitter.Play();
        }
        emitter.SetParameter(SlipID, sound.Slip);
        emitter.SetParameter(SpeedID, Vehicle->CurrentSpeed());
        // Keeps the emitter only, so the count and slip start from nothing in the next frame.
        sound = {sound.Emitter};
    }
}

void VehicleSFX::SetTyreVolume(float volume) {
    _tyreVolume = volume;
    for (const auto& [ground, sound] : WheelSounds) sound.Emitter->volume = volume;
}

void VehicleSFX::PlayLastingContact(VehicleController& vehicle, const Contact& contact) {
    if (vehicle.CurrentSpeed() < 1) return;
    // Bodies moving almost together do not scrape: 20 and 17 m/s in the same direction differ by 3
    // and stay silent. Scenery without a body skips this test.
    if (contact.otherBody && Distance(contact.otherBody->Velocity(), vehicle.RB()->Velocity()) <= 5) return;
    PlayScrape(contact, Length(contact.relativeVelocity));
}

void VehicleSFX::PlayScrape(const Contact& contact, float strength) {
    if (Vehicle->CurrentSpeed() < 1) return;
    const ColissionEvent* rule = FindRule(FrictionEvents, contact, strength);
    CurrentFrictionEvent = rule ? rule->EventRef : DefaultFrictionEventRef;
    if (!CurrentFrictionEvent) return;
    auto sound = FrictionSounds.find(CurrentFrictionEvent);
    if (sound == FrictionSounds.end()) {
        sound =
            FrictionSounds.emplace(CurrentFrictionEvent, Copy(*FrictionEffectEmotterRef, CurrentFrictionEvent)).first;
    }
    if (!sound->second.Emitter->IsPlaying()) sound->second.Emitter->Play();
    // Renewed by each contact, which keeps UpdateScrapes from stopping the sound until contacts
    // have ceased for longer than PlayFrictionTime.
    sound->second.LastFrictionTime = Clock::Time();
}

void VehicleSFX::UpdateScrapes() {
    for (const auto& [event, sound] : FrictionSounds) {
        SoundEmitter& emitter = *sound.Emitter;
        if (!emitter.IsPlaying()) continue;
        const float since = Clock::Time() - sound.LastFrictionTime;
        if (since > PlayFrictionTime) {
            emitter.SetParameter(SpeedID, 0);
            emitter.SetParameter(FrictionTimeID, PlayFrictionTime);
            emitter.Stop();
        } else {
            emitter.SetParameter(SpeedID, Vehicle->CurrentSpeed());
            emitter.SetParameter(FrictionTimeID, since);
        }
    }
}

void VehicleSFX::PlayImpact(VehicleController& vehicle, const Contact& contact) {
    if (contact.points.empty() || !vehicle.VehicleIsVisible()) return;
    // Comes after the visibility test, so a hit that is not seen does not use up the gap between
    // sounds.
    if (Clock::Time() - LastCollisionTime < MinTimeBetweenCollisions) return;
    LastCollisionTime = Clock::Time();
    // The contact's relative velocity is the two bodies' difference from before the hit: after it, two cars that
    // met move almost as one.
    const float strength = Length(contact.relativeVelocity);
    const ColissionEvent* rule = FindRule(CollisionEvents, contact, strength);
    // The strength that gives full volume. A rule up to 20 m/s plays a 5 m/s hit at 0.25; the cap
    // of 40 below means that a rule up to 60 plays a 20 m/s hit at 0.5. A rule without an upper
    // limit uses the default divider.
    const float loudest =
        rule && std::isfinite(rule->MaxMagnitudeCollision) ? rule->MaxMagnitudeCollision : DefaultMagnitudeDivider;
    Audio::PlayOneShot(rule ? rule->EventRef : DefaultCollisionEventRef,
                       InverseLerp(0, Clamp(loudest, 0, 40), strength), contact.points.front().point,
                       vehicle.RB()->Velocity());
}

void VehicleSFX::PlayGlassShards(GlassShardsType shardsType, Vec3 position) {
    // Each kind of shards has its own last time, so many panes breaking at once give one sound per
    // kind and a light one does not silence a heavy one.
    const auto play = [&](const SoundEventRef& event, float& lastPlayTime) {
        if (Clock::UnscaledTime() - lastPlayTime <= 0.5f) return;
        lastPlayTime = Clock::UnscaledTime();
        Audio::PlayOneShot(event, 1, position);
    };
    switch (shardsType) {
        case GlassShardsType::Easy: return play(EasyShardsEvent, EasyLastPlayTime);
        case GlassShardsType::Medium: return play(MediumShardsEvent, MediumLastPlayTime);
        case GlassShardsType::Hard: return play(HardShardsEvent, HardLastPlayTime);
        case GlassShardsType::None: return;
    }
}

// Ties the pitch to the speed of time, so at a scale of 0.5 the pitch value is halved too.
void SoundHelper::ChangeSoundTimeScale(float timeScale) { Audio::busPitch = timeScale; }

// Calling it again for the same object adds no second listener.
void SoundHelper::TryAddAudioListiner(SceneObject& object) { object.GetOrAdd<AudioListener>(); }

}  // namespace game
