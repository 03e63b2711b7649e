/*
 * Gives the player's car a spell of invulnerability from a pick-up and shows a bubble round it
 * meanwhile. Shield starts two independent delays, one for its own return and one for the end of
 * protection, and announces the start and the end through static events. ShieldField listens to
 * those, so it serves every Shield in the level without a reference to one.
 */
#include "game/event_scenes/halloween/shield.h"

#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "game/battle/game_controller.h"
#include "game/battle/roster/car_manager.h"
#include "game/vehicle/damage/vehicle_damage_controller.h"
#include "game/vehicle/drive/car_controller.h"

namespace game::Vantor::Halloween {

using namespace engine;

void Shield::OnTriggerBegin(Collider& other) {
    const Ref<CarController> car = CarManager::Player();
    // An inactive root means that the shield is taken, so touching the place again before its
    // return does nothing.
    if (!_root->IsActive() || !car || other.Body() != car->RB()) return;

    _root->SetActive(false);
    After(Seconds(_couldownTimer), [this] { _root->SetActive(true); });

    const Ref<VehicleDamageController> damage = car->DamageController();
    damage->SetInvulnerable(true);
    After(Seconds(kProtectionSeconds), [damage] {
        // The car may be destroyed before the delay ends. The event is raised even then, so that
        // the bubble is hidden.
        if (damage) damage->SetInvulnerable(false);
        OnEndShieldField.Raise();
    });
    OnEnterShieldField.Raise();
}

void ShieldField::OnEnable() {
    Listen(GameController::OnSetPlayerCarController, &ShieldField::Attach);
    Listen(Shield::OnEnterShieldField, [this] { _root->SetActive(true); });
    Listen(Shield::OnEndShieldField, [this] { _root->SetActive(false); });
}

// An entry need only occur somewhere in the name, so added prefixes or suffixes do not matter. A
// name that matches both lists is Big.
ShieldField::CarSize ShieldField::SizeOf(std::string_view carName) const {
    const auto isInName = [&](const std::string& part) { return carName.find(part) != std::string_view::npos; };
    if (std::ranges::any_of(bigCarNames, isInName)) return CarSize::Big;
    return std::ranges::any_of(veryBigCarNames, isInName) ? CarSize::VeryBig : CarSize::Normal;
}

void ShieldField::Attach() {
    // Called from OnStart and from the controller's event, as either may come before the car is
    // known. The first call that finds a car wins, and later ones leave the bubble alone.
    if (_car || !(_car = CarManager::Player())) return;
    Object().SetLocalScale(Vec3{SizeOf(_car->Object().Name()) == CarSize::VeryBig ? 1 : 0.6f});
    Object().SetParent(_car->Object());
    Object().SetLocalPosition({});
}

void ShieldElement::OnLateFrame() {
    if (const Ref<Camera> camera = Camera::Main()) Object().SetRotation(camera->Object().Rotation());
}

}  // namespace game::Vantor::Halloween
