#include "engine/scene/world.h"
#include "game/battle/roster/car_manager.h"
#include "game/battle/roster/enemy_car_spawn.h"
#include "game/game_shell/var_static.h"
#include "game/garage/paint/material_saver.h"
#include "game/vehicle/ai/pursuit_ai_control.h"
#include "game/vehicle/damage/car_health.h"
#include "game/vehicle/damage/vehicle_damage_controller.h"
#include "game/vehicle/data/car_so.h"
#include "game/vehicle/drive/car_controller.h"
#include "game/vehicle/hud/car_labels.h"
#include "game/vehicle/player/user_input.h"
#include "tools/playtest/commands.h"

namespace playtest {

using namespace engine;
using namespace game;

namespace {

CarController& PlayersCar() {
    if (!CarManager::Player()) throw std::runtime_error{"the player has no car here"};
    return *CarManager::Player();
}

Json Describe(const CarController& car) {
    const Vec3 position = car.Object().Position();
    const Color paint = car.Object().Get<MaterialSaver>()->GetColor();
    return {{"name", car.Nickname()->Name()},
            {"asset", car.CarScriptableObject().AssetName},
            {"player", car.IsPlayerVehicle},
            {"position", {position.x, position.y, position.z}},
            {"speed", Length(car.RB()->Velocity())},
            {"upright", car.Object().Up().y > 0.5f},
            {"health", car.CarHealth()->PersantageHealth()},
            {"dead", car.CarHealth()->IsDie()},
            {"dent", car.DamageController()->DeepestDent()},
            {"parts_lost", car.DamageController()->PartsLost()},
            {"paint", {paint.r, paint.g, paint.b}},
            {"yaw", DeltaAngle(0, car.Object().EulerAngles().y)},
            {"slide", car.VelocityAngle()},
            {"gear", car.CurrentGear()},
            {"rpm", car.EngineRPM()},
            {"has_skin", car.Object().Get<MaterialSaver>()->carMaterial->texture != nullptr},
            {"torque", car.Engine.MaxMotorTorque},
            {"durability", car.DamageController()->durability},
            {"drive_wheels", car.DriveWheels().size()},
            {"mass", car.RB()->Mass()}};
}

void Observe(Json& answer) {
    Json& cars = answer["cars"] = Json::array();
    for (const Ref<CarController>& car : World::FindAll<CarController>()) cars.push_back(Describe(*car));
}

/// Where the active objects of that name are: the trains, say.
void Find(const Arguments& args, Json& answer) {
    Json& places = answer["positions"] = Json::array();
    for (const Ref<SceneObject>& root : World::ActiveScene().Roots()) {
        root->ForEachInTree(Inactive::Skip, [&](const SceneObject& object) {
            const Vec3 at = object.Position();
            if (object.Name() == args.Text(0)) places.push_back({at.x, at.y, at.z});
        });
    }
}

void Place(const Arguments& args, Json&) {
    PlayersCar().Place({args.Number(0), args.Number(1), args.Number(2)}, args.Number(3), args.Number(4));
}

void SetAutopilot(const Arguments& args, Json&) {
    const bool on = args.Switch(0);
    CarController& car = PlayersCar();
    DestroyNow(car.Object().Get<PursuitAIControl>());
    car.CarControl = World::FindFirst<UserInput>();
    if (!on) return;

    const Construction untilItIsSetUp;
    auto& driver = car.Object().Add<PursuitAIControl>();
    driver._useNavMesh = VarStatic::SpawnBot && !VarStatic::Multyplayer;
    if (const auto bots = World::FindFirst<EnemyCarSpawn>()) driver.AIConfigAsset = bots->PursuitAIConfig;
    driver.timeToCheckNextEnemy = 3;
    driver.SetHandBreak(false);
    if (const auto prey = CarManager::GetNearestCar(car, car.Object().Position())) driver.SetTargetRB(*prey->RB());
    if (!VarStatic::SpawnBot) driver.UnfreezeMove();
}

}  // namespace

void AddCarCommands(Session& session) {
    session.AddObserver(Observe);
    session.AddCommand("find", Find);
    session.AddCommand("place", Place);
    session.AddCommand("autopilot", SetAutopilot);
}

}  // namespace playtest
