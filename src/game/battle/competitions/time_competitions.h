#pragma once

#include <map>
#include <string>

#include "game/battle/competitions/competition_controller.h"

namespace engine::ui {
class Label;
}

namespace game {

class CarController;
class Gift;
class ObjectPool;

/// The battle ends when its time is up.
class TimeCompetition : public CompetitionBase {
public:
    explicit TimeCompetition(CompetitionType type = CompetitionType::Time) : CompetitionBase(type) {}

    // Set by the template.
    float _durationMinutes = 5;
    engine::Ref<engine::ui::Label> _timerText;  ///< Its parent is the timer's panel.

protected:
    void OnStart() override;
    /// The last seconds pulse, and then turn red.
    virtual void WarnOfTheEnd();

private:
    void OnFrame() override;

    bool _timerOn = false;
    float _timeLeft = 0;
    bool _isScaled = false;
};

class HalloweenCompetition : public TimeCompetition {
public:
    HalloweenCompetition() : TimeCompetition(CompetitionType::Halloween) {}

    // Set by the template.
    engine::Ref<engine::SceneObject> _pumkinCouner;

private:
    void OnStart() override;
};

/// It also ends when a car has collected enough gifts.
class CollectItemsCompetition : public TimeCompetition {
public:
    CollectItemsCompetition() : TimeCompetition(CompetitionType::CollectItems) {}

    // Set by the template.
    int _itemsToCollect = 20;
    engine::Ref<ObjectPool> _pool;
    std::string _effectTag = "TakeGiftEffect";

private:
    void OnEnable() override;
    void WarnOfTheEnd() override {}
    void Gift_OnCollectItem(CarController& car, Gift& gift);

    std::map<std::string, int> _collectedItemsList;  ///< By nickname.
};

}  // namespace game
