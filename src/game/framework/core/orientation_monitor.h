#pragma once

#include "game/framework/core/safe_event.h"
#include "game/framework/core/service_container.h"

namespace game {

/// Reports turns of the device between landscape and portrait.
class OrientationMonitor : public AgentObject<OrientationMonitor> {
public:
    /// On a device that is locked to one of the two, no handler is added.
    static void OnOrientationChanged(engine::Handler<> handler);
    static void RemoveOrientationHandler(const engine::Handler<>& handler) { _changed.Remove(handler); }

    static bool IsLandscape() { return CheckAgent()._landscape; }
    static bool CheckLandscapeOrientation();

private:
    void OnFrame() override;

    static inline SafeEvent<> _changed;
    bool _landscape = CheckLandscapeOrientation();
};

}  // namespace game
