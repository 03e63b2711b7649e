#pragma once

#include "engine/scene/component.h"
#include "game/services/analytics/analytics_manager.h"

namespace game {

/// The menu's analytics: the player's standing, once a run, and the steps from the menu into a level.
class PlayerStatisticAnalytics : public engine::Component {
public:
    static inline bool IsInited = false;

    static void HitPlaySendAnalytic() { AnalyticsManager::Log("Map"); }
    static void HitLevel() { AnalyticsManager::Log("StartMap"); }
    static void SendOnLevelLoad() { AnalyticsManager::Log("MapLoaded"); }
    static void SendOnLevelLoadBattle() { AnalyticsManager::Log("MapLoad"); }
    static void SendCarSkinAnalytic();

private:
    void OnStart() override;
};

}  // namespace game
