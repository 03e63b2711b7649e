/*
 * Draws the small board from the cars' shared records. Fill makes the lines and settles which
 * number the mode shows; Refresh then sorts and redraws them on each statistics update and each
 * change of health. A line reads its record afresh at every redraw, so no new values are passed
 * along.
 */
#include "game/battle/boards/small_rating_panel.h"

#include "engine/core/log.h"
#include "game/battle/statistics/battle_statistics.h"
#include "game/game_shell/ui/fitters.h"
#include "game/vehicle/damage/car_health.h"
#include "game/vehicle/data/car_so.h"
#include "game/vehicle/drive/car_controller.h"

namespace game {

using namespace engine;

void SmallRatingPanelLine::SetContainer(std::shared_ptr<const ButtleCarContainer> container) {
    _container = std::move(container);
    // A record without a car leaves the line with the template's icons.
    if (!_container->_carController) return;
    for (const Ref<ui::Image>& icon : _carIcons)
        icon->sprite = _container->_carController->CarScriptableObject().SilhuetteIcon;
    for (const Ref<FitImageNativeSize>& fitter : _carIconsFitImage) fitter->Fit();
}

void SmallRatingPanelLine::SetBackColor(Color color) {
    for (const Ref<ui::Image>& panel : _backPanels) panel->color = color;
}

void SmallRatingPanelLine::Redraw(SortValue value) {
    const ButtleCarContainer& car = *_container;
    const int number = value == SortValue::Items ? car._raceIndex : value == SortValue::Kills ? car._kills : car._score;
    // With None the label keeps its text; any value other than Items or Kills shows the score.
    if (value != SortValue::None) _score->SetText(fmt::format("x{}", number));
    // A car that is gone counts as 0, which empties the bar.
    const int health = car._carController ? car._carController->CarHealth()->PersantageHealth() : 0;
    // The cast comes before the division, as whole numbers would turn 45 / 100 into 0 instead of
    // 0.45.
    _healthBar->fillAmount = static_cast<float>(health) / 100;
}

void SmallRatingPanel::OnEnable() {
    // The base listens for the mode, the standings and the updates; without this call the board
    // would never fill.
    LiveBoard::OnEnable();
    Listen(CarHealth::OnChangeHealth, &SmallRatingPanel::Refresh);
    Listen(BattleStatistics::OnDisconnect, &SmallRatingPanel::BattleStatistics_OnDisconnect);
}

void SmallRatingPanel::Fill(const Standings& standings, CompetitionType mode) {
    Log::Info("fill small panel");
    // Modes not named here keep the default, Score.
    if (mode == CompetitionType::TillNumberKills || mode == CompetitionType::DeathMatch) _sortValue = SortValue::Kills;
    if (mode == CompetitionType::CollectItems) _sortValue = SortValue::Items;

    for (const auto& car : standings) {
        SmallRatingPanelLine& line = *_horizontalPanel.Instantiate(_verticalPanel).Get<SmallRatingPanelLine>();
        line.SetContainer(car);
        line.UpdateButtleIcon(_sortValue == SortValue::Kills ? _spriteKills : _spriteScore);
        if (car->_playerLine) line.SetBackColor(_playerLineColor);
        _smallRatingPanelLines.emplace_back(line);
    }
}

void SmallRatingPanel::Refresh() {
    Reorder(_smallRatingPanelLines, [this](SmallRatingPanelLine& line) { line.Redraw(_sortValue); });
}

void SmallRatingPanel::BattleStatistics_OnDisconnect(const ButtleCarContainer& container) {
    for (const Ref<SmallRatingPanelLine>& line : _smallRatingPanelLines) {
        // Compares addresses, not contents, so the event has to carry the very record that the
        // line holds.
        if (&line->Container() == &container) line->SetDisconnecded();
    }
}

}  // namespace game
