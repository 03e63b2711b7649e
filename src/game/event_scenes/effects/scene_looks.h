#pragma once

#include <vector>

#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene_object.h"

namespace game {

/// Switches the scene's fog on while the camera is under water.
class UnterwaterFog : public engine::Component {
public:
    // Set by the template.
    float _waterLine = -52.5f;

private:
    void OnFrame() override;
};

/// Makes a material's own light swell and fade, so that whatever wears it catches the eye: the paint of cubes about
/// to fall, say.
class GlowPulse : public engine::Component {
public:
    // Set by the template.
    engine::MaterialPtr material;
    engine::Color brightest = engine::kWhite;
    float period = 0.8f;  ///< Seconds of one swell, in real time, so that it also shows in slow motion.

private:
    void OnFrame() override;
};

/// Lets the sky drift round.
class Sky : public engine::Component {
public:
    // Set by the template; degrees a second.
    float speedMin = 0.1f;
    float speedMax = 0.15f;

private:
    void OnFrame() override;
};

/// Whirls the particle systems below it round its own up axis, each on the side where its parent stands.
class EffectSettings : public engine::Component {
public:
    // Set by the template.
    float EffectRadius = 1;
    float MoveSpeed = 100;  ///< Degrees a second.

private:
    void OnStart() override;
    void OnFrame() override;

    std::vector<engine::Ref<engine::SceneObject>> _particlesRoot;
};

/// Has renderers drawn after the depth masks, which can then hide them.
class MaskObject : public engine::Component {
public:
    static constexpr int kRenderOrder = 3002;

    // Set by the template.
    std::vector<engine::Ref<engine::MeshRenderer>> _mObjects;

    static void Init(const std::vector<engine::Ref<engine::MeshRenderer>>& renderers);

private:
    void OnStart() override { Init(_mObjects); }
};

}  // namespace game
