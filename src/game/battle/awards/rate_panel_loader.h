#pragma once

#include "game/battle/boards/columns.h"

namespace game {

class RewardPanel;

/// The results table of the last battle, which gives way to the reward.
class RatePanelLoader : public engine::Component {
public:
    /// The lines have been put away; only the player's stays.
    static inline engine::Event<> OnDisableLine;
    /// Kept for whatever may come to close the table; nothing does yet.
    static inline engine::Event<int> OnClosePanel;

    // Set by the template.
    engine::Ref<engine::SceneObject> _verticalPanel;
    engine::Template _horizontalPanel;
    engine::Color _playerLineColor = engine::kBlack;
    engine::Ref<RewardPanel> _rewardPanel;
    engine::Ref<engine::SceneObject> _rewardBlock;

    void ClosePanel() { StartRoutine(PutLinesAway()); }

private:
    void OnStart() override;
    engine::Routine PutLinesAway();

    std::vector<engine::Ref<PanelLine>> _lines;
};

}  // namespace game
