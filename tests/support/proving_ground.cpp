/*
 * Builds a small world of static colliders around a game instance and puts cars into it for
 * vehicle tests. `AddCar` gives a car a control component that `Controls` later looks up, so a car
 * must come from `AddCar` before a test can steer it. The helpers run frames themselves and return
 * when the simulated time has passed.
 */
#include "tests/support/proving_ground.h"

#include "content/cars/cars.h"
#include "engine/core/log.h"
#include "engine/scene/world.h"
#include "game/battle/roster/car_manager.h"
#include "game/framework/localization/localization_manager.h"
#include "game/vehicle/data/balance.h"
#include "game/vehicle/player/player_controller.h"

namespace test {

using namespace engine;
using namespace game;

ProvingGround::ProvingGround() : _game({.dataFolder = _folder.Path()}) {
    // The box is 2 high and centred at -1, so its top lies at height 0. The wall, 4 deep and
    // centred at `kWallZ` + 2, likewise has its near face at `kWallZ`.
    World::Create("Ground", {0, -1, 0}).Add<BoxCollider>(Vec3{2000, 2, 2000});
    World::Create("Wall", {0, 4, kWallZ + 2}).Add<BoxCollider>(Vec3{200, 8, 4});
    World::Create("Roster").Add<CarManager>();
    // The rig's labels read the text tables, as they do in a level.
    LocalizationManager::InitLanguageText(Language::English);
    RunFrames();
}

// Checked only at the end, so a test may set `expectedErrors` anywhere in its body.
ProvingGround::~ProvingGround() { EXPECT_EQ(Log::ErrorCount(), expectedErrors) << Log::LastError(); }

CarController& ProvingGround::AddCar(std::string_view asset, Vec3 position) {
    CarController& car = *content::CarTemplate(asset).Instantiate(position).Get<CarController>();
    car.CarControl = car.Object().Add<MultiplayerControl>();
    CarManager::AddCar(car);
    RunSeconds(0.5);
    return car;
}

ControlValues& ProvingGround::Controls(CarController& car) { return car.Object().Get<MultiplayerControl>()->Values(); }

SceneObject& ProvingGround::AddRig(CarController& car) {
    SceneObject& rig = B::ResourcesSettings().PlayerControllerPrefab_ForMobile.Instantiate();
    rig.Get<PlayerController>()->Initialize(car);
    RunSeconds(0.6);
    return rig;
}

void ProvingGround::Crash(CarController& car, float speed, float yaw) {
    // At yaw 0 this leaves a gap of 1 before the wall: a car of size 4 is centred at 897, with its
    // nose at 899.
    car.Place({0, 0, kWallZ - car.Size() / 2 - 1}, yaw, 0);
    car.RB()->SetVelocity(kForward * speed);
    RunSeconds(2);
}

}  // namespace test
