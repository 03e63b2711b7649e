/*
 * Builds the full table when LiveBoard asks for it, and gives header and lines the same mode.
 */
#include "game/battle/boards/rating_panel.h"

namespace game {

void RatingPanel::ClosePanel() {
    // Goes off before the event, so listeners find the table already closed.
    _root->SetActive(false);
    OnCloseRatingPanel.Raise();
}

void RatingPanel::Fill(const Standings& standings, CompetitionType mode) {
    for (const auto& car : standings)
        _lines.emplace_back(PanelLine::Create(_horizontalPanel, *_verticalPanel, car, _playerLineColor));
    CustomizeColumns(mode);
}

void RatingPanel::CustomizeColumns(CompetitionType type) {
    _header->CustomizeColumn(type);
    for (const engine::Ref<PanelLine>& line : _lines) line->CustomizeColumn(type);
}

}  // namespace game
