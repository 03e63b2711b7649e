/*
 * Adjusts how a scene looks: fog, glow, sky, circling particles and draw order. All but the draw
 * order are renewed every frame.
 */
#include "game/event_scenes/effects/scene_looks.h"

#include <cmath>
#include <numbers>

#include "engine/core/clock.h"
#include "engine/core/random.h"
#include "engine/render/camera.h"
#include "engine/render/environment.h"
#include "engine/render/particle_system.h"

namespace game {

using namespace engine;

void UnterwaterFog::OnFrame() {
    const Ref<Camera> camera = Camera::Main();
    // Without a main camera the fog is off.
    Environment::Current().fog.enabled = camera && camera->Object().Position().y < _waterLine;
}

void GlowPulse::OnFrame() {
    const double turns = Clock::PreciseUnscaledTime() / period;
    // With a period of 0.8 the swell is 0 at 0 s, 1 at 0.4 s and 0 again at 0.8 s.
    const float swell = 0.5f - 0.5f * static_cast<float>(std::cos(turns * 2 * std::numbers::pi));
    material->emission = Lerp(kBlack, brightest, swell);
}

void Sky::OnFrame() {
    SkyDome& sky = Environment::Current().sky;
    // A new speed is drawn each frame, so the drift averages out midway between the two limits.
    if (sky.canRotate) sky.rotation += Clock::Delta() * Random::Range(speedMin, speedMax);
}

void EffectSettings::OnStart() {
    // The parents are gathered once; particle systems added later are not moved.
    for (const Ref<ParticleSystem>& particles : Object().GetAllInChildren<ParticleSystem>()) {
        _particlesRoot.push_back(particles->Object().Parent());
    }
}

void EffectSettings::OnFrame() {
    Object().Rotate({0, MoveSpeed * Clock::Delta(), 0});
    for (const Ref<SceneObject>& root : _particlesRoot) {
        const Vec3 place = root->LocalPosition();
        // Only the side is kept from x: with a radius of 1, an x of -3 becomes -1.
        root->SetLocalPosition({Sign(place.x) * EffectRadius, place.y, place.z});
    }
}

void MaskObject::Init(const std::vector<Ref<MeshRenderer>>& renderers) {
    for (const Ref<MeshRenderer>& renderer : renderers) {
        renderer->receiveShadows = false;
        for (const MaterialPtr& material : renderer->OwnMaterials()) material->renderOrder = kRenderOrder;
    }
}

}  // namespace game
