/*
 * Small independent components, each answering an engine callback or a timer with one visual or
 * physical change.
 */
#include "game/battle/effects/small_effects.h"

#include "engine/physics/contact.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tween.h"
#include "game/vehicle/vehicle_layers.h"

namespace game {

using namespace engine;

void DisableAfterSec::OnStart() {
    _timer->OnTimerUp.Add(this, [this] { Object().SetActive(false); });
    _timer->StartTimer();
}

void Explosion::OnEnable() {
    // Timed on each enabling and not once at the start, so that an effect reused from its pool is
    // hidden again.
    After(Seconds(_lifetime), [this] { Object().SetActive(false); });
}

void DynamicBrick::OnContactBegin(const Contact& contact) {
    if (contact.otherObject && contact.otherObject->HasTag(kCarTag))
        Object().Get<Collider>()->SetMaterial(_physicMaterial);
}

void PointLightIntencity::OnStart() {
    // The callback captures the light itself, so it does not read this component's fields on later
    // steps.
    Tween::Value(_light, _from, _to, 1, [light = _light](float intensity) {
        light->intensity = intensity;
    }).SetLoops(Tween::kForever, LoopMode::Yoyo);
}

void TakeEffect::OnEnable() {
    // One set by the template is kept; otherwise the object's own is looked up on the first
    // enabling.
    if (!particleSystemTakeEffect) particleSystemTakeEffect = Object().Get<ParticleSystem>();
    particleSystemTakeEffect->Play();
}

void GpuInstancing::OnCreate() { Object().Get<MeshRenderer>()->overrides = {}; }

}  // namespace game
