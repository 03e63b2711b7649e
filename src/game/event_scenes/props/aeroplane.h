#pragma once

#include "engine/audio/audio_source.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene_object.h"

namespace game {

/// Swings its object open, once it is switched on.
class OpenDoor : public engine::Component {
public:
    // Set by the template.
    engine::Vec3 EndRot;  ///< Euler degrees in the world; the start is read as 0..360.
    float TimeScale = 0;  ///< Seconds that the opening takes.
    engine::Ref<engine::AudioSource> Open;

private:
    void OnStart() override;
    void OnFrame() override;

    engine::Vec3 StartRot;
    float afterTimeScale = 0;
};

/// Flies its object away, once it is switched on.
class TranslateAero : public engine::Component {
public:
    // Set by the template.
    float speed = 0;  ///< m/s.

private:
    void OnStart() override;
    void OnPhysicsStep() override;
};

/// The cargo aeroplane: the door opens, the lamp turns green, and once a car reaches its trigger it flies off.
class StartAero : public engine::Component {
public:
    // Set by the template. The door and `translate` begin switched off.
    float openDoorTime = 0;  ///< Seconds from the start.
    engine::Ref<game::OpenDoor> OpenDoor;
    engine::MaterialPtr green;
    engine::Ref<engine::Light> light;
    engine::Ref<engine::MeshRenderer> cube;  ///< The lamp's housing.
    engine::Ref<engine::AudioSource> audio;
    engine::Ref<TranslateAero> translate;
    engine::Ref<engine::SceneObject> rampa;

private:
    void OnStart() override;
    void OnTriggerBegin(engine::Collider& other) override;
    engine::Routine PrepareJump();
};

}  // namespace game
