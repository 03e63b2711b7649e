/*
 * Switches a single lamp, either by swapping its glass material or by fading the emission of a lit
 * material that stays on. Every change goes through Switch, which combines the wish to be lit with
 * whether the glass is whole. Breaking and repairing therefore just pass the last wish through
 * Switch again.
 */
#include "game/vehicle/effects/light_object.h"

#include "engine/core/clock.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/animator.h"

namespace game {

using namespace engine;

void LightObject::InitDamageObject() {
    GlassDO::InitDamageObject();
    LightsAnimator = Object().Get<ui::Animator>();
    EmissionColorPropertyID = PropertyToID("_EmissionColor");
    AnimatorLightIsOnID = ui::Animator::StringToHash("LightIsOn");
    MaterialBlock = {};
}

void LightObject::OnStart() {
    // Set to the opposite so that Switch sees a change and shows the first state of a whole lamp,
    // and does not return early.
    _lightIsOn = !EnableOnStart;
    Switch(EnableOnStart, true);
}

void LightObject::PrepareSoftSwitch() {
    if (!IsSoftSwitch) return;
    if (!IsInited()) InitDamageObject();
    if (!_renderer || !OnLightMaterial) return;
    MaterialForSoftSwitch = OnLightMaterial;
    SetGlassMaterial(OnLightMaterial);
    // The lamp may have started before its lighting: show the state that it took then.
    WriteEmission(FadeTarget());
}

void LightObject::Switch(bool value, bool forceSwitch) {
    // Remembered even while the lamp is broken, so that Fix can bring back what was last asked
    // for.
    _isSwitchedOn = value;
    const bool on = value && !IsBroken();
    if (std::exchange(_lightIsOn, on) == on) return;
    if (_renderer && IsSoftSwitch) {
        // A fade still running would keep writing its own emission over the new one.
        _fade.Stop();
        if (MaterialForSoftSwitch) ShowGlow(forceSwitch || !Object().IsActiveInHierarchy());
    } else if (_renderer && !IsBroken() && OnLightMaterial) {
        SetGlassMaterial(_lightIsOn ? OnLightMaterial : _defaultGlassMaterial);
    }
    if (LightGO) LightGO->SetActive(on);
    if (LightsAnimator && !IsBroken()) LightsAnimator->SetBool(AnimatorLightIsOnID, _lightIsOn);
}

Color LightObject::FadeTarget() const {
    return _lightIsOn ? Color{Intensity, Intensity, Intensity, Intensity} : Color{0, 0, 0, 1};
}

void LightObject::WriteEmission(const Color& emission) {
    MaterialBlock.SetColor(EmissionColorPropertyID, emission);
    _renderer->overrides = MaterialBlock;
}

void LightObject::ShowGlow(bool atOnce) {
    if (atOnce) return WriteEmission(FadeTarget());
    _fade = StartRoutine(Fade());
}

Routine LightObject::Fade() {
    const Color from = _lightIsOn ? Color{0, 0, 0, Intensity} : Color{1, 1, 1, 1};
    const float speed = _lightIsOn ? OnSwitchSpeed : OffSwitchSpeed;
    // The speed is the inverse of the duration: 10 fades in over 0.1 s, 2 fades out over 0.5 s.
    for (float t = 0; t < 1; t += Clock::Delta() * speed) {
        WriteEmission(Lerp(from, FadeTarget(), Clamp01(t)));
        co_await NextFrame();
    }
    // The loop ends before writing at 1, so the exact target is set here.
    WriteEmission(FadeTarget());
}

// A broken lamp goes dark at once, its glow too, so that broken glass never shines.
void LightObject::DoDeath() {
    GlassDO::DoDeath();
    if (LightsAnimator) LightsAnimator->SetBool("IsBroken", true);
    Switch(_isSwitchedOn, true);
}

void LightObject::Fix() {
    GlassDO::Fix();
    if (LightsAnimator) LightsAnimator->SetBool("IsBroken", false);
    Switch(_isSwitchedOn, true);
}

}  // namespace game
