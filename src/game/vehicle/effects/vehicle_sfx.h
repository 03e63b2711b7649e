#pragma once

#include <vector>

#include "engine/audio/sound_emitter.h"
#include "game/vehicle/cooldown.h"
#include "game/vehicle/effects/impact_rule.h"

namespace game {

class VehicleController;
enum class GroundType;

enum class GlassShardsType { None, Easy, Medium, Hard };

/// What any vehicle sounds like: tyres, scrapes, impacts and suspension. It stands on an object under the vehicle's.
class VehicleSFX : public engine::Component {
public:
    struct GroundSound {
        game::GroundType GroundType;
        engine::SoundEventRef GroundEvent;  ///< Parameters: "Slip", "Speed".
    };

    struct ColissionEvent : ImpactRule {
        engine::SoundEventRef EventRef;
    };

    // Set by the template. Any sound may be left out.
    engine::Ref<engine::SoundEmitter> SuspensionEmitter;  ///< Parameter: "SuspensionForce".
    std::vector<GroundSound> GroundSounds;                ///< The first serves for any other ground.
    float MinTimeBetweenCollisions = 0.1f;
    float DefaultMagnitudeDivider = 20;  ///< The strength that gives full volume, where no rule has an upper limit.
    engine::SoundEventRef DefaultCollisionEventRef;
    std::vector<ColissionEvent> CollisionEvents;
    float PlayFrictionTime = 0.5f;                  ///< Seconds that a scrape outlasts its contact.
    engine::SoundEventRef DefaultFrictionEventRef;  ///< Parameters: "Speed", "Time".
    std::vector<ColissionEvent> FrictionEvents;
    engine::SoundEventRef EasyShardsEvent, MediumShardsEvent, HardShardsEvent;

    /// Puts the player's ears on the vehicle.
    void AddStudioListiner();
    void RemoveStudioListiner();
    void PlayGlassShards(GlassShardsType shardsType, engine::Vec3 position);

protected:
    void OnStart() override;
    void OnFrame() override;
    void SetTyreVolume(float volume);

    engine::Ref<VehicleController> _vehicle;

private:
    struct WheelSoundData {
        GroundType ground;
        engine::Ref<engine::SoundEmitter> emitter;
        engine::ParameterId slipId, speedId;
        float slip = 0;
        int wheelsCount = 0;
    };

    struct FrictionSoundData {
        engine::Ref<engine::SoundEmitter> emitter;
        float lastFrictionTime = 0;
    };

    void OnPhysicsStep() override;
    WheelSoundData& TyreSoundOn(GroundType ground);
    void UpdateTyres();
    void UpdateScrapes();
    void PlayImpact(VehicleController& vehicle, const engine::Contact& contact);
    void PlayScrape(VehicleController& vehicle, const engine::Contact& contact);

    std::vector<WheelSoundData> _wheelSounds;
    std::vector<FrictionSoundData> _frictionSounds;
    float _tyreVolume = 1;
    engine::ParameterId _suspensionForceId = 0;
    Cooldown _impact;
    Cooldown _shards[3];
};

/// Operations on the game's sound as a whole.
struct SoundHelper {
    static constexpr bool SoundSupportSplitScreen = true;
    static void ChangeSoundTimeScale(float timeScale);
    static void TryAddAudioListiner(engine::SceneObject& object);
};

}  // namespace game
