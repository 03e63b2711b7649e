/*
 * Builds one row per car of the battle record, passes the player's row index to the reward panel,
 * and on closing turns the other rows away before it shows the reward block.
 */
#include "game/battle/awards/rate_panel_loader.h"

#include "engine/tween/tween.h"
#include "game/battle/awards/reward_panel.h"
#include "game/services/ads/ads_manager.h"

namespace game {

using namespace engine;

void RatePanelLoader::OnStart() {
    int playerIndex = -1;
    for (const auto& car : BattleRecord::Read()) {
        // Read before the row is added, so the size is the coming row's index: a player in third
        // place gets 2.
        if (car->_playerLine) playerIndex = static_cast<int>(_lines.size());
        _lines.emplace_back(PanelLine::Create(_horizontalPanel, *_verticalPanel, car, _playerLineColor));
    }
    _rewardPanel->SetRewardText(playerIndex);
}

Routine RatePanelLoader::PutLinesAway() {
    for (size_t i = _lines.size(); i-- > 0;) {
        if (_lines[i]->PlayerLine()) continue;
        SceneObject& line = _lines[i]->Object();
        Tween::RotateLocal(line, Euler(90, 0, 0), 0.5f).OnComplete([&line] { line.SetActive(false); });
        co_await Seconds(0.2f);
    }
    OnDisableLine.Raise();
    _rewardBlock->SetActive(true);
    AdsManager::HideSmallBanner();
}

}  // namespace game
