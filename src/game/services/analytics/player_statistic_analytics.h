#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "game/services/analytics/analytics_manager.h"

namespace game {

/// The menu's analytics: the player's standing, once a run, and the steps from the menu into a level.
class PlayerStatisticAnalytics : public engine::Component {
public:
    /// A level and the key of its events, which no event sends yet.
    struct LevelAnalyticContainer {
        std::string _scene;
        std::string _analiticKey;

        const std::string& Scene() const { return _scene; }
        const std::string& AnaliticKey() const { return _analiticKey; }
    };

    static inline bool IsInited = false;

    // Set by the scene.
    std::vector<LevelAnalyticContainer> _levelAnalyticContainers;

    static void HitPlaySendAnalytic() { AnalyticsManager::Log("Map"); }
    static void HitLevel() { AnalyticsManager::Log("StartMap"); }
    static void SendOnLevelLoad() { AnalyticsManager::Log("MapLoaded"); }
    static void SendOnLevelLoadBattle() { AnalyticsManager::Log("MapLoad"); }
    static void SendCarSkinAnalytic();
    /// Levels send nothing of their own.
    static void SendLevelAnalytic(const std::string& /*name*/) {}
    static void SendBattleLevelAnalytic() {}

private:
    void OnStart() override;
};

}  // namespace game
