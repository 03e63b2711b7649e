#pragma once

#include "game/battle/competitions/competition_controller.h"
#include "game/battle/roster/car_manager.h"

namespace game {

/// A race to a finish line. It is over when the player's car crosses it or is wrecked.
class FirstReachTargetCompetition : public CompetitionBase {
public:
    /// With the car's place, from 1.
    static inline engine::Event<CarController&, int> OnReachFinish;

    FirstReachTargetCompetition() : CompetitionBase(CompetitionType::FirstReachTarget) {}

    // Set by the template.
    engine::Ref<engine::SceneObject> _finishLine;

    void CompleteBattle(const CarList& crossed, CarController& car, int place);

private:
    void OnEnable() override;
    /// Places the living cars that are still on their way, the nearest first.
    void Finish();

    CarList _crossed;
};

/// The trigger on the finish line.
class FinishCollider : public engine::Component {
public:
    // Set by the template.
    engine::Ref<FirstReachTargetCompetition> _competitionController;

private:
    void OnTriggerBegin(engine::Collider& other) override;

    CarList _crossedFinishLine;
};

}  // namespace game
