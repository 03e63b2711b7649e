#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/ui/label.h"

namespace game {

struct ButtleCarContainer;
class CarController;

/// One place on the podium.
class AwardsContainer {
public:
    AwardsContainer(std::string name, std::string assetName, int index)
        : _name(std::move(name)), _assetName(std::move(assetName)), _index(index) {}

    const std::string& Name() const { return _name; }
    const std::string& AssetName() const { return _assetName; }
    /// The place, from 1.
    int Index() const { return _index; }
    /// Empty when the game has no such car.
    engine::Ref<game::CarController> CarController() const { return _carController; }
    void SetCarController(engine::Ref<game::CarController> car) { _carController = car; }

private:
    std::string _name;
    std::string _assetName;
    int _index = 0;
    engine::Ref<game::CarController> _carController;
};

/// The name over a podium car.
class AwardPanel : public engine::Component {
public:
    // Set by the template.
    engine::Ref<engine::ui::Label> _nameText;

    void SetText(const AwardsContainer& container);
};

/// Drops the last battle's best cars on the podium, one after the other, once the scene is shown, and then opens the
/// results.
/// The podium runs along z, and its cars face +x.
class AwardsController : public engine::Component {
public:
    // Set by the template.
    std::vector<engine::Ref<engine::SceneObject>> _spawnPoints;  ///< Where the front wheels go; the winner's first.
    std::vector<engine::Ref<AwardPanel>> _awardPanels;
    engine::Ref<engine::SceneObject> _rewardPanel;

private:
    void OnStart() override;
    void OnLateFrame() override { FitPanlesToCars(); }

    /// The standings of the last battle, in the order of rank.
    void GetBattleStatistic();
    void FillList();
    void InitCars();
    void FitPanlesToCars();
    engine::Routine EnableCars();

    std::vector<AwardsContainer> _awardsContainers;
    std::vector<std::shared_ptr<ButtleCarContainer>> _buttleCarContainers;
};

}  // namespace game
