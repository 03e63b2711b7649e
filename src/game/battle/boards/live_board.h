#pragma once

#include <optional>

#include "engine/core/color.h"
#include "engine/scene/scene_object.h"
#include "game/battle/statistics/buttle_car_container.h"
#include "game/game_shell/competition_type.h"

namespace game {

/// A table that follows the battle. It is filled once, when both the cars and the mode are known.
class LiveBoard : public engine::Component {
public:
    // Set by the template.
    engine::Ref<engine::SceneObject> _verticalPanel;  ///< Parent of the lines.
    engine::Template _horizontalPanel;                ///< One line.
    engine::Color _playerLineColor = engine::kBlack;

protected:
    void OnEnable() override;

private:
    virtual void Fill(const Standings& standings, CompetitionType mode) = 0;
    virtual void Refresh() = 0;
    void FillWhenReady();

    std::optional<CompetitionType> _competitionType;
    std::optional<Standings> _standings;
    bool _isFilled = false;
};

}  // namespace game
