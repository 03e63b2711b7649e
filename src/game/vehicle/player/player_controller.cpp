/*
 * Binds and releases the player's vehicle for the root of the rig and its parts. The root binds
 * itself first, then hands the same vehicle to InitializeObjects. Release takes the root's marks
 * off the car before the base class forgets it.
 */
#include "game/vehicle/player/player_controller.h"

#include "engine/core/log.h"
#include "game/battle/game_controller.h"
#include "game/vehicle/drive/car_controller.h"
#include "game/vehicle/effects/vehicle_sfx.h"

namespace game {

using namespace engine;

void InitializePlayer::OnStart() {
    // A vehicle bound before the start is kept; TargetVehicle does not replace it.
    if (TargetVehicle && !IsInitialized()) Initialize(TargetVehicle);
}

bool InitializePlayer::Initialize(Ref<VehicleController> vehicle) {
    _vehicle = vehicle;
    _car = vehicle.As<CarController>();
    if (!vehicle) Log::Error("Error initialize player: Car is null");
    return IsInitialized();
}

Ref<GameController> InitializePlayer::GameController() const { return game::GameController::Instance; }

void InitializePlayer::Uninitialize() {
    _vehicle = nullptr;
    _car = nullptr;
    Object().SetActive(false);
}

bool PlayerController::Initialize(Ref<VehicleController> vehicle) {
    if (!InitializePlayer::Initialize(vehicle)) {
        Destroy(Object());
        return false;
    }
    for (const Ref<InitializePlayer>& part : InitializeObjects) part->Initialize(vehicle);
    vehicle->IsPlayerVehicle = true;
    if (Car() && NeedAddAudiolistinerToCar && Car()->VehicleSFX()) Car()->VehicleSFX()->AddStudioListiner();
    return true;
}

void PlayerController::Uninitialize() {
    // This has to come before the base Uninitialize, which clears both Car() and Vehicle().
    if (Car()) {
        if (NeedAddAudiolistinerToCar && Car()->VehicleSFX()) Car()->VehicleSFX()->RemoveStudioListiner();
        Car()->StopEngine();
    }
    if (Vehicle()) Vehicle()->IsPlayerVehicle = false;
    InitializePlayer::Uninitialize();
    for (const Ref<InitializePlayer>& part : InitializeObjects) part->Uninitialize();
}

void PlayerController::OnDestroy() {
    // Covers a rig destroyed while still bound; after Uninitialize, Vehicle() is null and nothing
    // is left to do.
    if (Vehicle()) Vehicle()->IsPlayerVehicle = false;
}

}  // namespace game
