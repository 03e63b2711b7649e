/*
 * Declares the small board and its line. The board settles on one SortValue when it is filled and
 * hands it to each line at every redraw, while the line takes its numbers from the car record it
 * holds.
 */
#pragma once

#include "game/battle/boards/columns.h"
#include "game/battle/boards/live_board.h"

namespace game {

class FitImageNativeSize;

// Chooses the number a line shows. It does not set the order of the lines, which follows the cars'
// ranks.
enum class SortValue { None, Kills, Score, Items };

/// One car on the small board: its outline, its health and one number.
class SmallRatingPanelLine : public engine::Component {
public:
    // Set by the template.
    engine::Ref<engine::ui::Image> _buttleIcon;
    std::vector<engine::Ref<engine::ui::Image>> _backPanels;
    engine::Ref<engine::ui::Label> _score;
    std::vector<engine::Ref<engine::ui::Image>> _carIcons;
    std::vector<engine::Ref<FitImageNativeSize>> _carIconsFitImage;
    engine::Ref<engine::ui::Image> _healthBar;
    engine::Ref<engine::SceneObject> _disconnected;

    // Valid only once SetContainer has given the line a record, as the pointer is not checked.
    const ButtleCarContainer& Container() const { return *_container; }
    void SetContainer(std::shared_ptr<const ButtleCarContainer> container);
    void UpdateButtleIcon(engine::ui::SpritePtr sprite) { _buttleIcon->sprite = std::move(sprite); }
    void SetBackColor(engine::Color color);
    void SetDisconnecded() { _disconnected->SetActive(true); }
    void Redraw(SortValue value);

private:
    std::shared_ptr<const ButtleCarContainer> _container;
};

/// The board at the edge of the screen.
class SmallRatingPanel : public LiveBoard {
public:
    // Set by the template.
    engine::ui::SpritePtr _spriteKills;
    engine::ui::SpritePtr _spriteScore;

private:
    void OnEnable() override;
    void Fill(const Standings& standings, CompetitionType mode) override;
    void Refresh() override;
    void BattleStatistics_OnDisconnect(const ButtleCarContainer& container);

    std::vector<engine::Ref<SmallRatingPanelLine>> _smallRatingPanelLines;
    // Stands for each mode that Fill does not single out.
    SortValue _sortValue = SortValue::Score;
};

}  // namespace game
