#pragma once

#include "game/vehicle/damage/glass_do.h"

namespace game {

enum class CarLightType { Main, Brake, TurnLeft, TurnRight, Reverse };

/// A lamp: glass that lights up. Once broken it stays dark until it is repaired. An animator beside it, for a lamp
/// that moves, gets the triggers "LightIsOn", "LightIsOff" and "IsBroken".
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

    bool LightIsOn() const { return _isOn; }
    void Switch() { Switch(!_isOn, true); }
    /// A forced switch does not fade.
    void Switch(bool value, bool forceSwitch = false);
    void DoDeath() override;
    void Fix() override;

private:
    void OnStart() override;
    void Show(bool atOnce);
    void Animate(std::string_view trigger);
    engine::Routine Fade(bool atOnce);

    bool _isOn = false;
    bool _isSwitchedOn = false;  ///< Whether it would be on if it were whole.
    engine::RoutineHandle _fade;
};

}  // namespace game
