#pragma once

#include <vector>

#include "engine/ui/label.h"

namespace game {

/// Pays for the player's place, once: doubled for an advert, or else single as it closes. Leaving the scene while it
/// shows closes it too, so that a player who goes by Escape, or quits, keeps the reward.
class RewardPanel : public engine::Component {
public:
    /// Kept for whatever may come to hear the panel close; nothing does yet.
    static inline engine::Event<> OnClosePanel;

    // Set by the template.
    engine::Ref<engine::ui::Label> _txtReward;

    /// The place counts from 0; -1 is a player who is not in the results.
    void SetRewardText(int index);
    /// The button goes once it has worked.
    void ClickRewardButton(engine::Ref<engine::SceneObject> button);
    void ClosePanel();

private:
    void OnDisable() override;
    /// False when the reward has been paid already.
    bool Pay(int factor);

    int _reward = 0;  ///< Dollars.
    bool _isPaid = false;
};

/// Shows the items of the reward one after the other.
class RewardBlock : public engine::Component {
public:
    // Set by the template.
    std::vector<engine::Ref<engine::SceneObject>> _rewardPanelObjects;
    engine::Ref<engine::ui::Label> _getx2Text;

private:
    void OnEnable() override { StartRoutine(EnableObjects()); }
    void OnStart() override;
    engine::Routine EnableObjects();
};

}  // namespace game
