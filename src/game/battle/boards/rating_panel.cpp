#include "game/battle/boards/rating_panel.h"

namespace game {

void RatingPanel::ClosePanel() {
    _root->SetActive(false);
    OnCloseRatingPanel.Raise();
}

void RatingPanel::Fill(const Standings& standings, CompetitionType mode) {
    _header->CustomizeColumn(mode);
    for (const auto& car : standings) {
        _lines.emplace_back(PanelLine::Create(_horizontalPanel, *_verticalPanel, car, _playerLineColor))
            ->CustomizeColumn(mode);
    }
}

}  // namespace game
