#pragma once

#include "engine/audio/audio_source.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/particle_system.h"
#include "engine/tween/tween.h"

namespace game::Vantor::Halloween {

/// The ghost train. Whenever it is enabled it starts from rest, and gathers speed until it meets a wall.
class PortalTrain : public engine::Component {
public:
    static constexpr int kWallLayer = 10;

    // Set by the template.
    float speed = 0;  ///< N s in every frame.
    engine::Ref<engine::RigidBody> rg;
    engine::Ref<engine::AudioSource> Horn;
    bool dir = false;  ///< Runs backwards, and without its horn.
    float hornTime = 12;
    engine::Ref<engine::SceneObject> _trainPosition;  ///< Where it starts.
    std::vector<engine::Ref<engine::SceneObject>> _particlePoints;
    std::vector<engine::Ref<engine::ParticleSystem>> _particles;  ///< Each is kept on the point with its index.

    engine::Event<> OnHitWall;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;
    void OnFrame() override;
    void OnContactBegin(const engine::Contact& contact) override;
    void BlowHorn();
};

/// Faces the camera while it is open, and lets its train out after a warning.
class Portal : public engine::Component {
public:
    // Set by the template.
    engine::Ref<engine::SceneObject> _portal;  ///< What is seen of it.
    engine::Ref<PortalTrain> _train;
    float _lifeTime = 5;

    engine::Event<> OnPortalDisabled;

    /// Opens it.
    void PastePortal();

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;
    void FaceCamera();
    void Close();

    float _timer = 0;
    engine::Tween _release;
};

/// Opens the level's portal ahead of the player, again and again. Each player has their own.
class PortalController : public engine::Component {
public:
    // Set by the template.
    engine::Ref<Portal> _portal;
    float _coldownTime = 15;  ///< Seconds from its closing to its next opening.
    std::vector<engine::Ref<engine::SceneObject>> _spawnPoints;

    /// The one nearest to the car, of the first point and all that the camera sees.
    engine::SceneObject& ChooseSpawnPoint(engine::Vec3 car) const;

private:
    void OnEnable() override;
    void OnFrame() override;

    float _timer = 0;
    bool _isPortalActive = false;
};

}  // namespace game::Vantor::Halloween
