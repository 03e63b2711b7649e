#pragma once

#include <map>
#include <vector>

#include "engine/audio/sound_emitter.h"
#include "engine/core/event.h"
#include "game/vehicle/effects/impact_rule.h"

namespace game {

class VehicleController;
enum class GroundType;

enum class GlassShardsType { None, Easy, Medium, Hard };

/// What any vehicle sounds like: tyres, scrapes, impacts and suspension. It stands on an object under the vehicle's.
///
/// Tyre and scrape sounds are copies of two template emitters, one for each ground that the wheels touch and one for
/// each kind of scrape, made when first needed.
class VehicleSFX : public engine::Component {
public:
    struct GroundSound {
        game::GroundType GroundType;
        engine::SoundEventRef GroundEvent;  ///< Parameters: "Slip", "Speed".
    };

    struct ColissionEvent : ImpactRule {
        engine::SoundEventRef EventRef;
    };

    struct WheelSoundData {
        engine::Ref<engine::SoundEmitter> Emitter;
        float Slip = 0;  ///< The most that any of its wheels slips this frame.
        int WheelsCount = 0;
    };

    struct FrictionSoundData {
        engine::Ref<engine::SoundEmitter> Emitter;
        float LastFrictionTime = 0;  ///< Seconds.
    };

    // Set by the template. Any sound may be left out.
    engine::Ref<engine::SoundEmitter> SuspensionEmitter;       ///< Parameters: "SuspensionForce", "SuspensionPos".
    engine::Ref<engine::SoundEmitter> WheelsEffectEmitterRef;  ///< Tyres; its event is one of `GroundSounds`.
    std::vector<GroundSound> GroundSounds;                     ///< The first serves for any other ground.
    float MinTimeBetweenCollisions = 0.1f;
    float DefaultMagnitudeDivider = 20;  ///< The strength that gives full volume, where no rule has an upper limit.
    engine::SoundEventRef DefaultCollisionEventRef;
    std::vector<ColissionEvent> CollisionEvents;
    engine::Ref<engine::SoundEmitter> FrictionEffectEmotterRef;  ///< Scrapes. Parameters: "Speed", "Time".
    float PlayFrictionTime = 0.5f;                               ///< Seconds that a scrape outlasts its contact.
    engine::SoundEventRef DefaultFrictionEventRef;
    std::vector<ColissionEvent> FrictionEvents;
    engine::SoundEventRef EasyShardsEvent, MediumShardsEvent, HardShardsEvent;

    /// Read from the templates' events when the first vehicle starts; every vehicle's sounds share them.
    static inline engine::ParameterId SlipID = 0, SpeedID = 0, FrictionTimeID = 0;
    static inline engine::ParameterId SuspensionForceID = 0, SuspensionPosID = 0;

    /// Puts the player's ears on the vehicle.
    void AddStudioListiner();
    void RemoveStudioListiner();
    void PlayGlassShards(GlassShardsType shardsType, engine::Vec3 position);

protected:
    void OnStart() override;
    void OnFrame() override;
    void OnDestroy() override;
    /// Of every tyre emitter.
    void SetTyreVolume(float volume);

    engine::Ref<VehicleController> Vehicle;
    /// The sounds that follow the vehicle, each frame in this order.
    engine::Event<> UpdateAction;

    std::map<game::GroundType, WheelSoundData> WheelSounds;
    std::map<engine::SoundEventRef, FrictionSoundData> FrictionSounds;
    engine::SoundEventRef CurrentFrictionEvent;
    float LastCollisionTime = 0;
    bool HasSuspendion = false;
    float EasyLastPlayTime = 0, MediumLastPlayTime = 0, HardLastPlayTime = 0;  ///< Real time.

private:
    void OnPhysicsStep() override;
    void SetUpTyres();
    void SetUpScrapes();
    engine::Routine SetUpSuspension();
    WheelSoundData& TyreSoundOn(GroundType ground);
    /// A copy of a template emitter on the template's object, for another event.
    engine::SoundEmitter& Copy(const engine::SoundEmitter& emitter, engine::SoundEventRef event);
    void UpdateTyres();
    void UpdateScrapes();
    void PlayImpact(VehicleController& vehicle, const engine::Contact& contact);
    void PlayLastingContact(VehicleController& vehicle, const engine::Contact& contact);
    void PlayScrape(const engine::Contact& contact, float strength);

    float _tyreVolume = 1;
};

/// Operations on the game's sound as a whole.
struct SoundHelper {
    static constexpr bool SoundSupportSplitScreen = true;
    static void ChangeSoundTimeScale(float timeScale);
    static void TryAddAudioListiner(engine::SceneObject& object);
};

}  // namespace game
