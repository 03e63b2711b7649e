#include "game/vehicle/damage/glass_do.h"

#include "engine/audio/audio.h"
#include "engine/core/clock.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"

namespace game {

using namespace engine;

void GlassDO::InitDamageObject() {
    if (IsInited()) return;
    DamageableObject::InitDamageObject();
    if (ShardsParticles) ShardsParticles->Object().SetActive(false);
    _renderer = Object().Get<MeshRenderer>();
    if (_renderer) _defaultGlassMaterial = _renderer->materials.at(GlassMaterialIndex);
}

/// Every point of a contact is a hit of its own, so one crash can break a pane at several points in one frame; it
/// shatters once. A later blow breaks it again.
void GlassDO::DoDeath() {
    if (std::exchange(_brokenInFrame, Clock::FrameCount()) == Clock::FrameCount()) return;
    DamageableObject::DoDeath();
    if (_renderer && BrokenGlassMaterial) {
        SetGlassMaterial(BrokenGlassMaterial);
    } else if (_renderer) {
        _renderer->SetEnabled(false);
    }
    _isBroken = true;
    if (ShardsParticles) {
        ShardsParticles->Object().SetActive(true);
        ShardsParticles->Play();
    }
    Audio::PlayAt(DestroyClip, Object().Position(), 0.35f);
}

/// A mended pane is a whole one: with its health back, it breaks again as the first one did.
void GlassDO::Fix() {
    _isBroken = false;
    _brokenInFrame = -1;
    SetHealth(1);
    if (_renderer) _renderer->SetEnabled(true);
}

void GlassDO::SetGlassMaterial(MaterialPtr material) {
    _renderer->materials.at(GlassMaterialIndex) = std::move(material);
}

}  // namespace game
