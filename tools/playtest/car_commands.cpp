#include "engine/core/clock.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "game/battle/roster/car_manager.h"
#include "game/battle/roster/enemy_car_spawn.h"
#include "game/game_shell/var_static.h"
#include "game/garage/paint/material_saver.h"
#include "game/vehicle/ai/pursuit_ai_control.h"
#include "game/vehicle/camera/camera_controller.h"
#include "game/vehicle/damage/car_health.h"
#include "game/vehicle/damage/vehicle_damage_controller.h"
#include "game/vehicle/data/car_so.h"
#include "game/vehicle/drive/car_controller.h"
#include "game/vehicle/hud/car_labels.h"
#include "game/vehicle/player/user_input.h"
#include "game/vehicle/vehicle_layers.h"
#include "tools/playtest/commands.h"

namespace playtest {

using namespace engine;
using namespace game;

namespace {

CarController& PlayersCar() {
    if (!CarManager::Player()) throw std::runtime_error{"the player has no car here"};
    return *CarManager::Player();
}

/// The fastest hit that the body of the player's car has taken since it was last placed, in m/s.
struct HardestHit {
    Ref<VehicleDamageController> car;
    float speed = 0;

    void Watch(VehicleDamageController& placed) {
        if (car) car->OnDamageAction.RemoveAll(this);
        car = placed;
        speed = 0;
        placed.OnDamageAction.Add(this, [this](const DamageData& hit, const Ref<VehicleDamageController>&) {
            speed = std::max(speed, Length(hit.DamageForce));
        });
    }
    Json Of(const CarController& other) const {
        return car && car.Get() == other.DamageController().Get() ? Json(speed) : Json(nullptr);
    }
};

HardestHit hardestHit;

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
            {"hardest_hit", hardestHit.Of(car)},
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
    CarController& car = PlayersCar();
    car.Place({args.Number(0), args.Number(1), args.Number(2)}, args.Number(3), args.Number(4));
    hardestHit.Watch(*car.DamageController());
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

/// How far the corners of the near plane stand from the eye.
float NearPlaneReach(const Camera& camera) {
    const float slope = std::tan(camera.fieldOfView * kDegToRad / 2);
    return camera.nearClip * std::sqrt(1 + Square(slope) * (1 + Square(camera.Aspect())));
}

/// What stands between the eye and the middle of the player's car, other than cars and loose bits, or cuts into the
/// near plane. The casts start from the car, so that they find a wall that the eye is inside. They overlook what the
/// middle of the car is inside, for the moment that a crash pushes it into a ramp: no camera could help that.
std::optional<CastHit> BlockedSight() {
    const CameraController* rig = CameraController::Instance.Get();
    if (!rig || !rig->MainCamera || rig->ActivePreset().IsFirstPerson) return std::nullopt;
    const CarController& car = PlayersCar();
    const Vec3 eye = rig->MainCamera->Object().Position();
    const Vec3 middle = car.Object().PointToWorld(car.Bounds().Center());
    const float distance = Distance(eye, middle);
    if (distance < 1e-3f) return std::nullopt;
    const Vec3 outward = (eye - middle) / distance;
    const CastFilter scenery{.layers = LayerMask::AllBut({kVehicleLayer, kDebrisLayer}), .ignoredBody = car.RB()};
    if (auto hit = Physics::CastRay(middle, outward, distance, scenery)) return hit;
    return Physics::CastSphere(middle, NearPlaneReach(*rig->MainCamera), outward, distance, scenery);
}

/// Whether the eye stands in the driver's seat, where the driver's own view is meant to be inside the car.
bool InDriversSeat(const CameraController& rig, const CarController& car) {
    return rig.ActivePreset().IsFirstPerson && car.FirstPersonCameraPos &&
           Distance(rig.MainCamera->Object().Position(), car.FirstPersonCameraPos->Position()) < 0.05f;
}

/// Whether the eye is inside the bounds of the player's car, or so near them that the near plane cuts into the car,
/// anywhere but in the driver's seat: on the way into or out of the driver's view too.
bool ViewInsideCar() {
    const CameraController* rig = CameraController::Instance.Get();
    if (!rig || !rig->MainCamera) return false;
    const CarController& car = PlayersCar();
    if (InDriversSeat(*rig, car)) return false;
    const Vec3 eye = car.Object().PointToLocal(rig->MainCamera->Object().Position());
    return Distance(eye, car.Bounds().ClosestPoint(eye)) < NearPlaneReach(*rig->MainCamera);
}

/// Whether none of the player's car is seen: every point of a few inside its body is off the screen, or has
/// scenery between it and the eye. A line from the eye to a point inside the car meets the car's own skin first, so
/// one clear line shows some of the car. The casts start from the car, so that they find a wall that the eye is in.
bool CarOutOfView() {
    const CameraController* rig = CameraController::Instance.Get();
    if (!rig || !rig->MainCamera) return false;
    const CarController& car = PlayersCar();
    if (InDriversSeat(*rig, car)) return false;
    const Camera& camera = *rig->MainCamera;
    const Vec3 eye = camera.Object().Position();
    const Bounds box = car.Bounds();
    const CastFilter scenery{.layers = LayerMask::AllBut({kVehicleLayer, kDebrisLayer}), .ignoredBody = car.RB()};
    const auto seen = [&](Vec3 inBox) {
        const Vec3 point = car.Object().PointToWorld(box.Center() + inBox * box.HalfSize());
        const Vec3 onScreen = camera.WorldToViewport(point);
        if (onScreen.z < camera.nearClip || onScreen.z > camera.farClip) return false;
        if (onScreen.x < 0 || onScreen.x > 1 || onScreen.y < 0 || onScreen.y > 1) return false;
        const float distance = Distance(eye, point);
        return distance < 1e-3f || !Physics::CastRay(point, (eye - point) / distance, distance, scenery);
    };
    if (seen({})) return false;
    for (const float x : {-0.6f, 0.6f}) {
        for (const float y : {-0.4f, 0.4f}) {
            for (const float z : {-0.7f, 0.7f}) {
                if (seen({x, y, z})) return false;
            }
        }
    }
    return true;
}

/// The name of what stands between the eye and the middle of the car, or how the middle is off the screen.
std::string WhatHidesTheMiddle() {
    const Camera& camera = *CameraController::Instance->MainCamera;
    const CarController& car = PlayersCar();
    const Vec3 middle = car.Object().PointToWorld(car.Bounds().Center());
    const Vec3 eye = camera.Object().Position();
    const CastFilter scenery{.layers = LayerMask::AllBut({kVehicleLayer, kDebrisLayer}), .ignoredBody = car.RB()};
    if (const auto hit = Physics::CastRay(middle, Normalized(eye - middle), Distance(eye, middle), scenery)) {
        return hit->collider->Object().Name();
    }
    const Vec3 onScreen = camera.WorldToViewport(middle);
    return fmt::format("off the screen at {:.2f} {:.2f}, {:.1f} m ahead", onScreen.x, onScreen.y, onScreen.z);
}

Json PlaceOfPlayersCar() {
    const Vec3 at = PlayersCar().Object().Position();
    return {{"car", {at.x, at.y, at.z}}, {"time", Clock::PreciseTime()}};
}

/// Plays on, and counts the frames in which something hid the car from the camera, those in which the camera was
/// inside the car, and those in which none of the car was seen while it was alive.
void WatchSight(Session& session, const Arguments& args, Json& answer) {
    int frames = 0;
    int blocked = 0;
    int inside = 0;
    int outOfView = 0;
    Json firstBlocked = nullptr;
    Json firstInside = nullptr;
    Json firstOutOfView = nullptr;
    for (double left = args.Seconds(0); left > 1e-4; left -= Clock::UnscaledDelta(), ++frames) {
        session.RunFrame();
        if (ViewInsideCar() && inside++ == 0) firstInside = PlaceOfPlayersCar();
        const bool alive = !PlayersCar().CarHealth()->IsDie();
        if (alive && CarOutOfView() && outOfView++ == 0) {
            firstOutOfView = PlaceOfPlayersCar();
            firstOutOfView["by"] = WhatHidesTheMiddle();
        }
        const auto hit = BlockedSight();
        if (!hit) continue;
        if (blocked++ == 0) {
            firstBlocked = PlaceOfPlayersCar();
            firstBlocked["by"] = hit->collider->Object().Name();
        }
    }
    answer["sight_frames"] = frames;
    answer["blocked"] = blocked;
    answer["first_blocked"] = std::move(firstBlocked);
    answer["inside_car"] = inside;
    answer["first_inside"] = std::move(firstInside);
    answer["out_of_view"] = outOfView;
    answer["first_out_of_view"] = std::move(firstOutOfView);
    session.ReportFrames(answer);
}

}  // namespace

void AddCarCommands(Session& session) {
    session.AddObserver(Observe);
    session.AddCommand("find", Find);
    session.AddCommand("place", Place);
    session.AddCommand("autopilot", SetAutopilot);
    session.AddCommand("sight", [&](const Arguments& args, Json& answer) { WatchSight(session, args, answer); });
}

}  // namespace playtest
