#pragma once

#include "game/vehicle/damage/glass_do.h"

namespace engine::ui {
class Animator;
}

namespace game {

enum class CarLightType { Main, Brake, TurnLeft, TurnRight, Reverse };

/// A lamp: glass that lights up. Once broken it stays dark until it is repaired. An animator beside it, for a lamp
/// that moves, gets the bool parameters "LightIsOn" and "IsBroken".
class LightObject : public GlassDO {
public:
    // Set by the template.
    game::CarLightType CarLightType = game::CarLightType::Main;
    engine::Ref<engine::SceneObject> LightGO;  ///< What it shines with; may be left out.
    engine::MaterialPtr OnLightMaterial;
    bool IsSoftSwitch = false;  ///< It keeps the lit material and fades its glow, instead of swapping materials.
    float OnSwitchSpeed = 10;   ///< 1/s.
    float OffSwitchSpeed = 2;
    float Intensity = 2;
    bool EnableOnStart = false;

    bool LightIsOn() const { return _lightIsOn; }
    void Switch() { Switch(!_lightIsOn, true); }
    /// A forced switch does not fade.
    void Switch(bool value, bool forceSwitch = false);
    /// Keeps the lit material for good, so that switching only fades the glow. For soft lamps only.
    void PrepareSoftSwitch();
    void InitDamageObject() override;
    void DoDeath() override;
    void Fix() override;

private:
    void OnStart() override;
    /// The glow of a soft lamp as it is now, lit or not.
    engine::Color FadeTarget() const;
    void WriteEmission(const engine::Color& emission);
    void ShowGlow(bool atOnce);
    engine::Routine Fade();

    engine::MaterialOverrides MaterialBlock;
    engine::MaterialPtr MaterialForSoftSwitch;
    engine::Ref<engine::ui::Animator> LightsAnimator;
    engine::ColorPropertyId EmissionColorPropertyID = engine::ColorPropertyId::EmissionColor;
    int AnimatorLightIsOnID = 0;
    engine::RoutineHandle _fade;
    bool _lightIsOn = false;
    bool _isSwitchedOn = false;  ///< Whether it would be on if it were whole.
};

}  // namespace game
