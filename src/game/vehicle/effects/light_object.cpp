#include "game/vehicle/effects/light_object.h"

#include "engine/core/clock.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/animator.h"

namespace game {

using namespace engine;

void LightObject::OnStart() {
    if (IsSoftSwitch && _renderer && OnLightMaterial) SetGlassMaterial(OnLightMaterial);
    _isOn = !EnableOnStart;
    Switch(EnableOnStart, true);
}

void LightObject::Switch(bool value, bool forceSwitch) {
    _isSwitchedOn = value;
    const bool on = value && !IsBroken();
    if (std::exchange(_isOn, on) == on) return;
    if (_renderer && OnLightMaterial) Show(forceSwitch);
    if (LightGO) LightGO->SetActive(on);
    if (!IsBroken()) Animate(on ? "LightIsOn" : "LightIsOff");
}

void LightObject::Show(bool atOnce) {
    if (IsSoftSwitch && Object().IsActiveInHierarchy()) {
        _fade.Stop();
        _fade = StartRoutine(Fade(atOnce));
    } else if (!IsSoftSwitch && !(IsBroken() && BrokenGlassMaterial)) {
        SetGlassMaterial(_isOn ? OnLightMaterial : _defaultGlassMaterial);
    }
}

Routine LightObject::Fade(bool atOnce) {
    const Color from = _isOn ? kBlack : kWhite;
    const Color to = _isOn ? kWhite.Shaded(Intensity) : kBlack;
    for (float t = atOnce ? 1 : 0; t < 1; t += Clock::Delta() * (_isOn ? OnSwitchSpeed : OffSwitchSpeed)) {
        _renderer->overrides.emission = Lerp(from, to, t);
        co_await NextFrame();
    }
    _renderer->overrides.emission = to;
}

void LightObject::DoDeath() {
    GlassDO::DoDeath();
    Animate("IsBroken");
    Switch(_isSwitchedOn, true);
}

void LightObject::Fix() {
    GlassDO::Fix();
    Switch(_isSwitchedOn, true);
}

void LightObject::Animate(std::string_view trigger) {
    if (const auto animator = Object().Get<ui::Animator>()) animator->Trigger(trigger);
}

}  // namespace game
