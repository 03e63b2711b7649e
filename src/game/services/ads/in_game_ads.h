#pragma once

#include <optional>
#include <vector>

#include "engine/scene/component.h"

namespace platform {
class AdBoard;
}

namespace game {

using AdPlacements = std::vector<engine::Ref<platform::AdBoard>>;

/// Starts the advert boards once the advert service has started, on phones with memory to spare.
class InGameAdsStarter : public engine::Component {
private:
    void OnCreate() override;
};

/// Switches boards off while the camera cannot see them.
class InGameAdVisibilityManager : public engine::Component {
public:
    void InitPlacementsList(AdPlacements placements) { _placements = std::move(placements); }

private:
    void OnFrame() override;

    AdPlacements _placements;
    float _checkTimer = 0;
};

/// The parent of a level's boards. A tap on a control never reaches a board behind it.
class InGameAdHolder : public engine::Component {
public:
    using Hits = std::optional<std::vector<engine::Ref<engine::SceneObject>>>;

    // Set by the template.
    engine::Ref<InGameAdVisibilityManager> adVisibilityManager;  ///< Optional.

    /// What lies under the pointer on the screens; nothing when they take no input.
    static Hits GetEventSystemRaycastResults();
    /// Also true for nothing.
    static bool IsPointerOverUIElement(const Hits& eventSystemRaysastResults);

private:
    void OnStart() override;
    void OnFrame() override;

    AdPlacements adPlacements;
};

/// Seats a board's model, which is its first child.
class FitInGameAdObject : public engine::Component {
public:
    // Set by the template.
    float _multiplyScale = 1;

    void Fit();
};

/// Asks for an interstitial when the player leaves an arena in which there was no battle.
class ArenaInter : public engine::Component {
private:
    void OnDisable() override;
};

}  // namespace game
