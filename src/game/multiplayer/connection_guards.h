#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/scene_object.h"
#include "platform/realtime/room.h"

namespace game {

/// In an online level. When the connection is lost for a cause that may pass, the player stays in the level while the
/// game finds its way back into the room, for as long as the relay keeps the seat. Every other disconnect, and a way
/// back that fails, ends in the menu, which shows the cause.
class DisconnectsRecovery : public engine::Component {
public:
    // Set by the template.
    engine::Ref<engine::SceneObject> _rejoinNotice;  ///< Shown while the game is on its way back into the room.

private:
    void OnEnable() override;
    void OnFrame() override;
    void OnDisconnected(platform::DisconnectCause cause);
    void OnRejoined();
    void ReportFailedRecovery(platform::DisconnectCause cause);
    void Recover();
    /// Back to the menu, which shows the text of this key.
    void GiveUp(const std::string& errorKey);
    void SetRejoining(bool rejoining);

    bool rejoinCalled = false;
    bool reconnectCalled = false;
    bool inRoom = false;
    platform::DisconnectCause previousDisconnectCause = platform::DisconnectCause::None;
    std::optional<double> _rejoinDeadline;  ///< Unscaled seconds, while the way back is being tried.
    std::string _lostCause;                 ///< Why the connection was lost, said if the relay is not heard again.
};

/// In the menu: closes the online panels, and says why, when the network or the relay goes away, or when the room's
/// master leads it somewhere that it does not play. In a level the room plays on: its members stay in their battle.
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
