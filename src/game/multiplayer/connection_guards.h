#pragma once

#include <vector>

#include "engine/scene/scene_object.h"
#include "platform/realtime/room.h"

namespace game {

/// In an online level: every disconnect ends in the menu, which shows its cause. For a cause that may pass, it also
/// asks for the connection again.
class DisconnectsRecovery : public engine::Component {
private:
    void OnEnable() override;
    void OnDisconnected(platform::DisconnectCause cause);
    void ReportFailedRecovery(platform::DisconnectCause cause);
    void Recover();

    bool rejoinCalled = false;
    bool reconnectCalled = false;
    bool inRoom = false;
    platform::DisconnectCause previousDisconnectCause = platform::DisconnectCause::None;
};

/// In the menu: closes the online panels, and says why, when the network or the relay goes away.
class MultiplayerConnection : public engine::Component {
public:
    // Set by the template.
    std::vector<engine::Ref<engine::SceneObject>> _multiplyerPanels;
    engine::Ref<engine::SceneObject> _levelList;
    float _timeCheckConnection = 3;  ///< Seconds between two looks at the network.

private:
    void OnEnable() override;
    void OnFrame() override;
    void GiveUp(const std::string& errorKey);

    float _timer = 0;
};

/// A master whose game loses the focus may be about to be paused, so it hands its duties to another player.
class MultiplayerMasterController : public engine::Component {
private:
    void OnApplicationFocus(bool focused) override;
};

}  // namespace game
