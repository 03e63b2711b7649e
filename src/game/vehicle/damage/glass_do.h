#pragma once

#include <cstdint>

#include "engine/audio/audio_clip.h"
#include "engine/render/material.h"
#include "game/vehicle/damage/damageable_object.h"

namespace engine {
class ParticleSystem;
}

namespace game {

/// A pane that shatters.
class GlassDO : public DamageableObject {
public:
    // Set by the template.
    engine::MaterialPtr BrokenGlassMaterial;  ///< It stays for good. Without one the pane hides until it is repaired.
    engine::Ref<engine::ParticleSystem> ShardsParticles;
    size_t GlassMaterialIndex = 0;
    engine::Clip DestroyClip;

    bool IsBroken() const { return _isBroken; }
    void InitDamageObject() override;
    void DoDeath() override;
    /// Shows the pane again, whole.
    virtual void Fix();

protected:
    void SetGlassMaterial(engine::MaterialPtr material);

    engine::Ref<engine::MeshRenderer> _renderer;
    engine::MaterialPtr _defaultGlassMaterial;

private:
    bool _isBroken = false;
    int64_t _brokenInFrame = -1;
};

}  // namespace game
