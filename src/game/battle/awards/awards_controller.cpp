/*
 * Stages the award ceremony from the battle's record: a car for each place, shown one after
 * another, then the reward panel. OnStart runs the steps in order, as each needs what the one
 * before has filled in. One index links `_awardsContainers`, `_spawnPoints` and `_awardPanels`, so
 * each spawn point needs a panel.
 */
#include "game/battle/awards/awards_controller.h"

#include <fmt/format.h>

#include "engine/render/camera.h"
#include "game/battle/roster/car_prefabs.h"
#include "game/battle/statistics/buttle_car_container.h"
#include "game/game_shell/extensions/transform_extensions.h"
#include "game/game_shell/scenes/scene_loader.h"
#include "game/vehicle/damage/car_health.h"
#include "game/vehicle/drive/car_controller.h"
#include "game/vehicle/wheels/wheel.h"

namespace game {

using namespace engine;

namespace {

/// Switched off, with its front wheels over the point.
CarController& CreatePodiumCar(const Template& prefab, const SceneObject& point) {
    SceneObject& object = prefab.Instantiate(point.Position(), point.Rotation());
    CarController& car = *object.Get<CarController>();
    // The wheel furthest along the car's own z axis. The car must have at least one wheel, as the
    // maximum of an empty range is undefined.
    const Ref<Wheel> front =
        std::ranges::max(car.Wheels, {}, [](Ref<Wheel> wheel) { return wheel->Object().LocalPosition().z; });
    car.CarHealth()->SetEnabled(false);
    object.SetActive(false);
    // With the point at x = 5 and the wheel at 6.4, the car moves 1.4 against kRight. The shift
    // has that direction whichever side the wheel is on, so the points must turn the cars toward
    // kRight.
    object.Move(-kRight * std::abs(front->Object().Position().x - point.Position().x));
    return car;
}

}  // namespace

void AwardPanel::SetText(const AwardsContainer& container) {
    _nameText->SetText(fmt::format("{}. {}", container.Index(), container.Name()));
}

void AwardsController::OnStart() {
    GetBattleStatistic();
    FillList();
    InitCars();
    StartRoutine(EnableCars());
}

void AwardsController::GetBattleStatistic() { _buttleCarContainers = BattleRecord::Read(); }

void AwardsController::FillList() {
    for (const auto& car : _buttleCarContainers) {
        // Results beyond the last spawn point are left out.
        if (_awardsContainers.size() < _spawnPoints.size())
            _awardsContainers.emplace_back(car->_name, car->_assetName, car->_index);
    }
}

void AwardsController::InitCars() {
    // Without places the average below would divide by zero.
    if (_awardsContainers.empty()) return;
    float sumOfZ = 0;
    for (size_t i = 0; i < _awardsContainers.size(); ++i) {
        AwardsContainer& place = _awardsContainers[i];
        const Template prefab = CarPrefabs::Find(place.AssetName());
        // The place stays without a car, and EnableCars passes over it.
        if (!prefab) continue;
        place.SetCarController(CreatePodiumCar(prefab, *_spawnPoints[i]));
        _awardPanels[i]->SetText(place);
        sumOfZ += _spawnPoints[i]->Position().z;
    }
    TransformExtensions::SetGlobalZ(Camera::Main()->Object(), sumOfZ / static_cast<float>(_awardsContainers.size()));
}

void AwardsController::FitPanlesToCars() {
    for (size_t i = 0; i < _spawnPoints.size(); ++i) {
        TransformExtensions::SetGlobalX(_awardPanels[i]->Object(),
                                        Camera::Main()->WorldToScreen(_spawnPoints[i]->Position()).x);
    }
}

// Runs across frames and starts only when the scene can be seen. Each car is lifted just before it
// is switched on. With three cars the reward panel appears 3 * 0.5 + 1 = 2.5 seconds after the
// first.
Routine AwardsController::EnableCars() {
    constexpr float kDropHeight = 2;
    co_await Until(SceneLoader::IsSceneShown);
    for (size_t i = 0; i < _awardsContainers.size(); ++i) {
        const Ref<CarController> car = _awardsContainers[i].CarController();
        if (!car) continue;
        car->Object().Move(kUp * kDropHeight);
        car->Object().SetActive(true);
        _awardPanels[i]->Object().SetActive(true);
        co_await Seconds(0.5f);
    }
    co_await Seconds(1);
    _rewardPanel->SetActive(true);
    // The results are read through; names floating over them would muddle the table.
    for (const Ref<AwardPanel>& panel : _awardPanels) panel->Object().SetActive(false);
}

}  // namespace game
