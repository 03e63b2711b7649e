/*
 * Follows the player through a level by events: a spawn binds the car to its rig and to the HUD's
 * health, a death chooses the button to offer, and a respawn gives the controls back. Two pieces
 * of state steer this. _wrecks lets each death be handled once until the car is alive again, and
 * _isButtleEnd withholds the offers once the battle is over for the player. PlayerCarController is
 * empty until the spawn event has come.
 */
#include "game/battle/game_controller.h"

#include "engine/audio/audio_listener.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/ui/label.h"
#include "game/battle/hud/hud_switches.h"
#include "game/battle/hud/repair_button.h"
#include "game/battle/roster/car_manager.h"
#include "game/game_shell/bank.h"
#include "game/game_shell/pool/object_pool.h"
#include "game/game_shell/save_manager.h"
#include "game/game_shell/scenes/load_level.h"
#include "game/game_shell/scenes/scene_loader.h"
#include "game/game_shell/var_static.h"
#include "game/services/analytics/analytics_manager.h"
#include "game/services/analytics/player_statistic_analytics.h"
#include "game/vehicle/camera/camera_controller.h"
#include "game/vehicle/damage/car_health.h"
#include "game/vehicle/data/balance.h"
#include "game/vehicle/drive/car_controller.h"
#include "game/vehicle/player/player_controller.h"
#include "platform/device/device.h"
#include "platform/storage/preferences.h"

namespace game {

using namespace engine;

namespace {

using enum CompetitionType;

// Halloween brings enemies back but is missing from the player's list below, so a player wrecked
// there is offered a restart and no rebirth.
constexpr std::array _competitionTypesToRespawnEnemy{Time,         TillNumberKills, TillNumberScore,
                                                     CollectItems, Sandbox,         Halloween};
constexpr std::array _competitionTypesToRespawn{Time, TillNumberKills, TillNumberScore, CollectItems, Sandbox};
// In these modes the player's death shows no button at all.
constexpr std::array _competitionTypesToHideRespawn{FirstReachTarget, DeathMatch};

bool IsAmong(CompetitionType mode, std::span<const CompetitionType> modes) {
    return std::ranges::count(modes, mode) > 0;
}

void AnalyticsManager_OnScreenViewLog(std::string& message, Scene&) {
    // The mode is logged as its enum number, so renumbering CompetitionType would change the
    // meaning of the logged screens.
    message += fmt::format(" {}", static_cast<int>(SaveManager::CompetitionType));
}

}  // namespace

void GameController::OnEnable() {
    Listen(RepairButton::OnClick, &GameController::RepairButton_OnClick);
    Listen(CarManager::OnPlayerSpawn, &GameController::CarManager_OnPlayerSpawn);
    Listen(CarHealth::OnDieCarControllerStatic, &GameController::CarHealth_OnDieCarControllerStatic);
    // Any health change that leaves the car alive takes it off the list, so that its next death
    // counts again.
    Listen(CarHealth::OnChangeHealth, [this](CarController& car, int) {
        if (!car.CarHealth()->IsDie()) std::erase(_wrecks, &car);
    });
    Listen(AnalyticsManager::OnScreenViewLog, AnalyticsManager_OnScreenViewLog);
}

void GameController::OnStart() {
    SendAnalytics();
    TimeScaleText->Object().SetActive(false);
}

void GameController::OnFrame() {
    constexpr float kTimeScaleStep = 0.1f;
    if (Input::WasPressed(Key::F3)) RestartScene();
    if (Input::WasPressed(Key::KeypadPlus)) ChangeTimeScale(kTimeScaleStep);
    if (Input::WasPressed(Key::KeypadMinus)) ChangeTimeScale(-kTimeScaleStep);
}

bool GameController::IsEnemyResapwn() const { return IsAmong(_competitionType, _competitionTypesToRespawnEnemy); }

bool GameController::IsMobilePlatform() { return platform::Device::IsPhone(); }

void GameController::SendAnalytics() {
    if (VarStatic::Multyplayer) {
        AnalyticsManager::Log("Multiplayer", {{"MultiplayerScene", ToString(SceneLoader::GetCurrentScene())}});
    }
    if (SaveManager::instance) {
        const std::string& car = SaveManager::instance->currentCarName;
        // A car named Abc is looked up as Abc_TEXTURE, and -1 is sent when no skin is stored.
        const int skin = platform::Preferences::GetInt(fmt::format("{}_{}", car, TextureKEY), -1);
        AnalyticsManager::Log("scene_start", {{"car", car}, {"skin", skin}});
    }
    VarStatic::SpawnBot ? PlayerStatisticAnalytics::SendOnLevelLoadBattle()
                        : PlayerStatisticAnalytics::SendOnLevelLoad();
}

// The order matters: UpdateSelectedCars reads PlayerCarController, so that is set first, and the
// event goes last so that its listeners find the rig, the HUD and the roster ready.
void GameController::CarManager_OnPlayerSpawn(CarController& car) {
    PlayerCarController = car;
    UpdateSelectedCars();
    MoveHealthToHud(car);
    platform::Device::SetSleepTimeout(platform::Device::kNeverSleep);
    CarManager::AddCar(car);
    if (_rbContiniusDynamic) car.RB()->SetContinuousDetection(true);
    OnSetPlayerCarController.Raise();
}

void GameController::UpdateSelectedCars() { Player1 = UpdateSelectedCar(Player1, *PlayerCarController); }

Ref<InitializePlayer> GameController::UpdateSelectedCar(Ref<InitializePlayer> player, CarController& car) {
    // A rig bound to another car is destroyed here, and the next line then relies on the reference
    // testing as empty to build a new one. A rig bound to this car already is kept.
    if (player && player->Vehicle() != &car) DestroyNow(player->Object());
    if (!player) player = B::ResourcesSettings().PlayerControllerPrefab_ForMobile.Instantiate().Get<InitializePlayer>();
    if (player->Initialize(car)) {
        player->Object().SetName("PlayerController_" + car.Object().Name());
        Log::Info("Player for {} is initialized", car.Object().Name());
    }
    // GetOrAdd lets this run again for the same car without giving it a second listener.
    car.Object().GetOrAdd<AudioListener>().SetEnabled(true);
    return player;
}

// Swaps the car's own health for the one on the HUD. The HUD's is disabled around Init, so that it
// is enabled only after it has been given the car.
void GameController::MoveHealthToHud(CarController& car) {
    car.CarHealth()->SetEnabled(false);
    carHealthUI->SetEnabled(false);
    carHealthUI->Init(car);
    carHealthUI->SetEnabled(true);
    // Read before carHealth is replaced below, while the car still answers with its own health and
    // that one's pool root.
    carHealthUI->SetDamageTextPoolRoot(car.CarHealth()->PoolRoot());
    car.carHealth = carHealthUI;
}

void GameController::CarHealth_OnDieCarControllerStatic(CarController& car) {
    // Without this check, another announcement of the same death would repeat the blast and, for
    // the player, OnDiePlayer and the logged death.
    if (std::ranges::count(_wrecks, Ref{car}) > 0) return;
    _wrecks.emplace_back(car);
    if (PlayerCarController == &car) OnPlayerDie(car);
    _objectPool->SpawnFromPool(_explsionTag, car.Object().Position(), kNoRotation);
}

void GameController::OnPlayerDie(CarController& car) {
    controllPanel->SetActive(false);
    Log::Info(" 1 --- CarDead --- :: competitionType : {}", ToString(_competitionType));
    // After the end no button is offered, but the engine still stops and the death is still raised
    // and logged.
    if (!_isButtleEnd) OfferWayOn();
    car.StopEngine();
    AnalyticsManager::Log("CarDead", std::to_string(CameraController::Instance->PersetIndex()));
    OnDiePlayer.Raise();
}

void GameController::OfferWayOn() {
    if (IsAmong(_competitionType, _competitionTypesToHideRespawn)) {
        return Log::Info("--- CarDead --- :: competitionType : {}", ToString(_competitionType));
    }
    const bool mayRespawn = IsAmong(_competitionType, _competitionTypesToRespawn);
    // With 19 Dollars the player is shown the button for earning more, and with 20 the rebirth
    // button. The return also leaves the item UI as it is, since DisableUI comes after it.
    if (mayRespawn && Bank::GetCountCurrency(Currency::Dollars) < kRespawnCost)
        return moneyForRewardButton->SetActive(true);
    _enableItemObjectsActivator->DisableUI();
    (mayRespawn ? rebornButton : restartButton)->SetActive(true);
}

// Undoes what OnPlayerDie and OfferWayOn did: engine, control panel, item UI and rebirth button.
// It neither moves the car nor restores its health, and it takes no payment.
void GameController::RespawnCar(CarController& car) {
    if (PlayerCarController != &car) return;
    car.AwakeEngine();
    controllPanel->SetActive(true);
    _enableItemObjectsActivator->EnableUI();
    rebornButton->SetActive(false);
    OnPlayerReborn.Raise(car);
}

void GameController::RepairButton_OnClick() {
    CarHealth& health = *PlayerCarController->CarHealth();
    // The payment is tested last, so a car that is whole or wrecked costs nothing, and the repair
    // follows only if the bank took the money.
    if (health.PersantageHealth() != 100 && health.IsAlive() && Bank::Remove(Currency::Dollars, kRepairCost)) {
        health.FixCar(1, true, false);
    }
}

void GameController::EndButtle() {
    if (_isButtleEnd) return;
    DisablePlayerControl();
    OnEndBattle.Raise();
}

void GameController::DisablePlayerControl() {
    if (!std::exchange(_isButtleEnd, true)) controllPanel->SetActive(true);
}

void GameController::SwitchToNextScene() { SceneLoader::SwitchToScene(Scenes::Awards); }

void GameController::RestartScene() {
    // Alone, a reload would leave the room with a second car of this player's.
    if (!VarStatic::Multyplayer) LoadSceneByIndex(World::ActiveScene().BuildIndex());
}

void GameController::ChangeTimeScale(float delta) {
    // The lower bound keeps the game from freezing: at 0.1 another step down changes nothing.
    Clock::SetTimeScale(Clamp(Clock::TimeScale() + delta, 0.1f, 2));
    // Steps of 0.1 do not add up exactly in floating point, so a plain comparison with 1 could
    // leave the label showing at normal speed.
    TimeScaleText->Object().SetActive(!Approximately(Clock::TimeScale(), 1));
    TimeScaleText->SetText(fmt::format("Time scale: {:g}", Clock::TimeScale()));
}

}  // namespace game
