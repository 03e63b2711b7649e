/*
 * Turns damage, repair and death events into one whole percentage, and tells the interface, the
 * score and the other players about it. A hit reaches `OnChangedHealth`, which settles who is to
 * blame; `TakeDamage` then compares the parts' present health with the stored percentage and marks
 * a death, which is announced separately. `_isDie` holds from then until `Respawn` and stops
 * further damage from counting. `Init` must have bound a car before damage, repair or respawn is
 * handled, since those paths use `_car` and `_damageController` unchecked.
 */
#include "game/vehicle/damage/car_health.h"

#include <glm/gtx/color_space.hpp>

#include "engine/core/clock.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/game_shell/pool/object_pool.h"
#include "game/game_shell/save_manager.h"
#include "game/vehicle/damage/vehicle_damage_controller.h"
#include "game/vehicle/drive/car_controller.h"
#include "game/vehicle/hud/car_labels.h"
#include "game/vehicle/vehicle_layers.h"
#include "game/vehicle/wheels/wheel.h"

namespace game {
namespace {

using namespace engine;

// Seconds that must pass without new damage before the summed number appears.
constexpr float TIME_TO_DISPLAY_DAMAGE = 0.15f;

// Only the hue moves; saturation, brightness and alpha stay those of `full`. GLM gives hue in
// degrees, hence the division: from 120 at full to 0 at none, half health gives 60 / 360. The
// blend runs straight between the two numbers, not the short way round the colour circle.
Color BlendHue(Color full, Color none, float health) {
    const Vec3 hsv = glm::hsvColor(full.Rgb());
    return Color::FromHsv(Lerp(glm::hsvColor(none.Rgb()).x, hsv.x, health) / 360, hsv.y, hsv.z, full.a);
}

}  // namespace

void CarHealth::OnCreate() {
    if (const auto car = _car ? _car : Object().Get<CarController>()) Init(*car);
}

void CarHealth::Init(CarController& car) {
    _car = car;
    _damageController = car.Object().Get<VehicleDamageController>();
    if (car.EngineDamageableObject) car.EngineDamageableObject->InitDamageObject();
    for (const Ref<Wheel>& wheel : car.Wheels) wheel->InitDamageObject();
    // `AskForHealth` reads `_car` when it runs, so after a quick rebinding it asks about the new
    // car.
    Tween::DelayedCall(this, 0.1f, [this] { AskForHealth(); });
    UpdateUI();
    // `OnEnable` returns early while no car is bound, so it has to run again now. A disabled
    // component gets there when it is enabled.
    if (IsActiveAndEnabled()) {  // Listen to this car from now on.
        SetEnabled(false);
        SetEnabled(true);
    }
}

void CarHealth::OnEnable() {
    if (!_car) return;
    if (const auto engine = _car->EngineDamageableObject) {
        Listen(engine->OnChangeHealthAfterHitVehicleAction, &CarHealth::OnChangedHealth);
    }
    for (const Ref<Wheel>& wheel : _car->Wheels)
        Listen(wheel->OnChangeHealthAfterHitVehicleAction, &CarHealth::OnChangedHealth);
    Listen(_damageController->OnDamageAction, &CarHealth::OnVechicleDamageTaken);
    Listen(_damageController->OnFinalizedDamage, &CarHealth::DamageController_OnFinalizedDamage);
    ListenToNetwork();
    SetActiveHealthCanvas(IsAlive());
}

// Body 0.5 and engine 0.5 give 0.25. Without a car the result is 0, which `IsAlive` takes as dead.
float CarHealth::GetHealth() const { return _car ? _damageController->GetHealth() * _car->EngineHealth() : 0; }

// Damage and death

void CarHealth::OnVechicleDamageTaken(const DamageData&, Ref<VehicleDamageController> other) {
    // For a car decided elsewhere the hit is only noted; the call below then returns without
    // changing anything.
    if (!IsDecidedHere(_car) && !_isDie) NoteHitOnCopy(other ? other->CarController() : nullptr);
    OnChangedHealth(other);
}

Ref<CarController> CarHealth::StrikerWithin(float seconds) const {
    const Ref<VehicleDamageController> striker = _damageController->StrikerWithin(seconds);
    return striker ? striker->CarController() : nullptr;
}

void CarHealth::OnChangedHealth(Ref<VehicleDamageController> collisionVehicle) {
    if (_isDie || !IsDecidedHere(_car)) return;
    // A hit dents the engine and the wheels before the body, and tells them of no car. Whoever struck the car a
    // moment ago is to blame for what a wall or the ground then costs it too.
    const Ref<CarController> attacker = collisionVehicle ? collisionVehicle->CarController() : nullptr;
    // Overwritten on every change, even with nobody, so old blame does not linger past its time.
    _carControlCollision = attacker ? attacker : StrikerWithin(kBlameSeconds);
    // Has to come before sending, which depends on whether this damage killed the car and who is
    // to blame.
    TakeDamage();
    SendHealthAfterDamage();
}

void CarHealth::TakeDamage() {
    if (_isDie) return;
    // The loss is the drop in whole percent: from a stored 80 to a health of 0.655, which
    // truncates to 65, it is 15. It must be taken before the stored value is replaced.
    const int damage = _persentageHealth - WholePercent();
    AddToScore(damage);
    _persentageHealth = WholePercent();
    SetActiveHealthCanvas(IsAlive());
    if (!IsAlive()) {
        MarkDead();  // First, so that the kill finds the death counted.
        if (_carControlCollision) OnKillStatic.Raise(*_carControlCollision);
        // Drops the waiting number, so the killing blow shows none.
        _damageToDisplay = 0;
        OnChangeHealth.Raise(*_car, 0);
    }
    UpdateUI();
    OnChangeHealth.Raise(*_car, _persentageHealth);
    OnTakeDamage.Raise(*_car, _persentageHealth, damage);
}

// The number is shown whoever dealt the damage, but an attacker that is itself a wreck scores
// nothing.
void CarHealth::AddToScore(int damage) {
    if (damage == 0) return;
    ShowDamageText(damage);
    if (!_carControlCollision) {
        OnTakeDamageFromCar.Raise(nullptr, nullptr, 0);
    } else if (!_carControlCollision->CarHealth()->IsDie()) {
        OnTakeDamageFromCar.Raise(_carControlCollision, _car, damage);
    }
}

void CarHealth::MarkDead() {
    ForgetHitsOnCopy();
    // Adds 1 only on the first call, as a wreck can be killed outright again.
    _deaths += !_isDie;
    // Set before the engine is broken, so that a health event from that step would find
    // `OnChangedHealth` returning at once.
    _isDie = true;
    _persentageHealth = 0;
    if (_car->EngineDamageableObject) _car->EngineDamageableObject->SetDamage(99999, nullptr);
}

// `TakeDamage` only marks the death; the announcement waits until the damage pass is finished.
void CarHealth::DamageController_OnFinalizedDamage(Ref<VehicleDamageController>) { AnnounceDeath(); }

void CarHealth::AnnounceDeath() {
    if (!_isDie) return;
    _car->Object().SetLayer(kDefaultLayer);  // First, since a listener may respawn the car at once.
    OnDieCarController.Raise(*_car);
    OnDieCarControllerStatic.Raise(*_car);
}

void CarHealth::SetDie(const Contact* collision) {
    if (!IsDecidedHere(_car)) return;
    // Must precede `DieOutright`, which sets `_isDie`; the others are thus told once, not on
    // repeated calls.
    if (!_isDie) SendHealth(kKilledOutright, false);
    DieOutright(collision);
}

void CarHealth::DieOutright(const Contact* collision) {
    MarkDead();  // A wreck from a hazard shows no number: nobody dealt the damage.
    if (collision) _damageController->OnCollision(*collision, false, 1000 * Length(collision->impulse));
    UpdateUI();
    _car->RB()->SetVelocity({});
    AnnounceDeath();
    // Reads the field after the announcement, so if a listener has respawned the car, this reports
    // its new percentage.
    OnChangeHealth.Raise(*_car, _persentageHealth);
}

// Repair

std::vector<IHealedObject*> CarHealth::Parts() const {
    std::vector<IHealedObject*> parts = {_damageController.Get()};
    if (_car->EngineDamageableObject) parts.push_back(_car->EngineDamageableObject.Get());
    for (const Ref<Wheel>& wheel : _car->Wheels) parts.push_back(wheel.Get());
    return parts;
}

void CarHealth::SetHealth(float health) {
    const std::vector<IHealedObject*> parts = Parts();
    // The nth root for n parts. For 0.5 with a body, an engine and four wheels, each part gets
    // about 0.89, and `GetHealth` then gives about 0.79. The clamp keeps negative values out of
    // `pow`; the body is in the list regardless, so n is at least 1.
    const float share = std::pow(Clamp01(health), 1 / static_cast<float>(parts.size()));
    for (IHealedObject* part : parts) part->SetHealth(share);
    UpdateUI();
}

void CarHealth::FixCar(float health, bool fixTotaly, bool respawnFix) {
    if (!respawnFix && (_isDie || !IsDecidedHere(_car))) return;
    if (fixTotaly) SetActiveHealthCanvas(true);
    SetHealth(fixTotaly ? 1 : GetHealth() + health);
    // Sent after `SetHealth`, because it reads the health from the parts.
    if (!respawnFix) SendSyncHealth(true);
    _damageController->FixCar(-1);  // Every part is now as healthy as the body.
    // Later damage is measured from this value, so it is read once the parts have been mended.
    _persentageHealth = WholePercent();
    OnTakeDamageFromCar.Raise(nullptr, nullptr, 0);
    OnTakeHeal.Raise(*_car, _persentageHealth);
    OnChangeHealth.Raise(*_car, _persentageHealth);
}

// Mends no part itself. For a car decided here, `OnChangedHealth` measures the parts at once
// against the 100 set below, so parts that are still broken would kill it again. `_isDie` has to
// be cleared before that call, which ignores wrecks.
void CarHealth::Respawn() {
    _isDie = false;
    _ownersHealthSinceRespawn.reset();
    ForgetHitsOnCopy();
    SetEnabled(true);
    _car->Object().SetLayer(kVehicleLayer);
    _persentageHealth = 100;
    OnChangedHealth(nullptr);
    OnChangeHealth.Raise(*_car, _persentageHealth);
}

// What the player sees

void CarHealth::SetActiveHealthCanvas(bool flag) {
    if (healthCanvas) healthCanvas->SetActive(flag && SaveManager::CompetitionType != CompetitionType::Halloween);
}

void CarHealth::UpdateUI() {
    const float health = GetHealth();
    if (healthImage) {
        healthImage->fillAmount = health;
        if (changeColor) healthImage->color = BlendHue(from, to, health);
    }
    if (precentageText) {
        precentageText->SetText(fmt::format("{}%", WholePercent()));
        if (textChangeColor) precentageText->color = BlendHue(fromText, toText, health);
    }
}

void CarHealth::ShowDamageText(int damage) {
    const Ref<ObjectPool> pool = DamageTextPool();
    if (damage <= 0 || !pool || !pool->Object().IsActiveInHierarchy()) return;
    // Each hit restarts the wait: losses of 5 and 7 within 0.1 s appear as one "-12".
    _timerSpawnDamageText = 0;
    _damageToDisplay += damage;
}

void CarHealth::OnFrame() {
    CheckHitsOnCopy();
    if (_damageToDisplay == 0) return;
    _timerSpawnDamageText += Clock::Delta();
    // The sum is emptied before spawning, so a number that cannot be spawned is dropped, not
    // retried.
    if (_timerSpawnDamageText > TIME_TO_DISPLAY_DAMAGE) SpawnDamageText(std::exchange(_damageToDisplay, 0));
}

Ref<ObjectPool> CarHealth::DamageTextPool() { return ObjectPool::instance; }

void CarHealth::SpawnDamageText(int damage) {
    const Ref<ObjectPool> pool = DamageTextPool();
    if (!pool || !_poolRoot) return;
    const Ref<SceneObject> number = pool->SpawnFromPool("DamageText", _poolRoot);
    if (!number) return;
    number->SetName(_poolRoot->Name());
    number->SetLocalRotation(kNoRotation);
    if (const Ref<DamageText> text = number->Get<DamageText>()) {
        text->SetText(fmt::format("-{}", damage));
        text->AlignPosition();
        // A pooled text may come back while still listed; this keeps it from being listed and
        // subscribed twice.
        if (std::ranges::find(_damageTexts, text) == _damageTexts.end()) {
            _damageTexts.push_back(text);
            text->OnTextDisable.Add(this, &CarHealth::DamageText_OnTextDisable);
        }
        OnSpawnDamageText.Raise(damage);
    }
}

// Undoes both steps of `SpawnDamageText`, so the text's next use starts with a fresh subscription.
void CarHealth::DamageText_OnTextDisable(DamageText& damageText) {
    std::erase(_damageTexts, Ref<DamageText>{damageText});
    damageText.OnTextDisable.Remove(this, &CarHealth::DamageText_OnTextDisable);
}

}  // namespace game
