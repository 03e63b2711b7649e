#pragma once

#include "game/battle/boards/columns.h"
#include "game/battle/boards/live_board.h"

namespace game {

/// The full table of a running battle. The component stands outside the root, which it switches off.
class RatingPanel : public LiveBoard {
public:
    static inline engine::Event<> OnCloseRatingPanel;

    // Set by the template.
    engine::Ref<engine::SceneObject> _root;
    engine::Ref<Column> _header;

    void ClosePanel();

private:
    void Fill(const Standings& standings, CompetitionType mode) override;
    void Refresh() override { Reorder(_lines, &PanelLine::UpdateUI); }
    void CustomizeColumns(CompetitionType type);

    std::vector<engine::Ref<PanelLine>> _lines;
};

}  // namespace game
