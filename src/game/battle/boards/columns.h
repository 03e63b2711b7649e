#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/battle/statistics/buttle_car_container.h"
#include "game/game_shell/competition_type.h"

namespace game {

/// The labels that only the results table has.
struct StatisticLabels {
    engine::Ref<engine::ui::Label> _damageDealt;
    engine::Ref<engine::ui::Label> _damageReceived;
    engine::Ref<engine::ui::Label> _distance;
    engine::Ref<engine::ui::Label> _deaths;
};

/// One row of a table of cars. It shows the columns that matter in a mode, with the deciding one last.
class Column : public engine::Component {
public:
    // Set by the template.
    engine::Ref<engine::ui::Label> _indexText;
    engine::Ref<engine::ui::Label> _nameText;
    engine::Ref<engine::ui::Label> _raceIndexText;
    engine::Ref<engine::ui::Label> _killsText;
    engine::Ref<engine::ui::Label> _scoreText;
    engine::Ref<engine::ui::Label> _deadText;

    virtual void CustomizeColumn(CompetitionType type);

protected:
    /// The deciding column of each mode. A mode without one is decided by score.
    virtual void FillMainColumnsList() { FillMainColumns(_scoreText); }
    /// `race` decides a race to a target: the score while it runs, the places reached once it is over.
    void FillMainColumns(engine::Ref<engine::ui::Label> race);
    /// Puts the deciding column last, and shows the race index only where it decides.
    void ChooseMainColumn(CompetitionType type);

    engine::Ref<engine::ui::Label> mainText;

private:
    std::vector<std::pair<CompetitionType, engine::Ref<engine::ui::Label>>> _mainColumn;
};

/// The row of captions.
class Header : public Column {
public:
    // Set by the template.
    engine::Color _yellow = engine::kWhite;

    void CustomizeColumn(CompetitionType type) override;

protected:
    /// Puts a plate behind the deciding column's caption.
    void SetColoredMainColumn();
};

class HeaderStatistic : public Header, public StatisticLabels {
public:
    void CustomizeColumn(CompetitionType type) override;

protected:
    void FillMainColumnsList() override { FillMainColumns(_raceIndexText); }

private:
    void OnStart() override;
};

/// The row of one car. Its object's image is its background.
class PanelLine : public Column {
public:
    // Set by the template.
    engine::Ref<engine::ui::Image> _imageNumber;
    engine::ui::SpritePtr _firstPlace;
    engine::ui::SpritePtr _secondPlace;
    engine::ui::SpritePtr _thirdPlace;
    engine::Color _nonSpriteColor = engine::kBlack;

    /// A new row for `car` under `parent`, which has `playerColor` when the car is the player's.
    static PanelLine& Create(const engine::Template& prefab, engine::SceneObject& parent,
                             std::shared_ptr<const ButtleCarContainer> car, engine::Color playerColor);

    const ButtleCarContainer& Container() const { return *_container; }
    bool PlayerLine() const { return _container && _container->_playerLine; }
    void SetContainer(std::shared_ptr<const ButtleCarContainer> container);
    void SetColor(engine::Color color);
    virtual void UpdateUI();

private:
    std::shared_ptr<const ButtleCarContainer> _container;
};

/// In the table before the start, where there is nothing to count yet.
class ConnectedPlayerLine : public PanelLine {
public:
    void CustomizeColumn(CompetitionType type) override;
};

/// In the results.
class StatisticPanelLine : public PanelLine, public StatisticLabels {
public:
    /// The results hide only the race index.
    void CustomizeColumn(CompetitionType type) override { ChooseMainColumn(type); }
    void UpdateUI() override;

protected:
    void FillMainColumnsList() override { FillMainColumns(_raceIndexText); }

private:
    void OnEnable() override;
    void OnStart() override;
};

/// Puts the rows of a table, which their parent holds alone, in the order of their cars' ranks, and redraws them.
template <typename Line, typename Redraw>
void Reorder(std::vector<engine::Ref<Line>>& lines, Redraw redraw) {
    std::ranges::stable_sort(lines, {}, [](const engine::Ref<Line>& line) { return line->Container()._index; });
    for (int place = 0; const engine::Ref<Line>& line : lines) {
        line->Object().SetSiblingIndex(place++);
        std::invoke(redraw, *line);
    }
}

}  // namespace game
