#pragma once

#include <functional>
#include <string>

#include "platform/realtime/realtime_client.h"

namespace platform {

/// Online play inside the running game: its one client, driven by the frame loop, and the room's shared scene.
class Realtime {
public:
    /// When set, the master is only followed into scenes that it accepts.
    static inline std::function<bool(const std::string& scene)> sceneFilter;
    /// The master has loaded a scene that was not followed: one that the filter refused, or that this game lacks.
    /// The client stays in the room; what to make of it is the game's.
    static inline engine::Event<const std::string&> OnSceneRefused;

    static void Install();
    static RealtimeClient& Client();

    /// To the relay at the setting `relay.address`. When that is empty, to one on this machine at `relay.local_port`,
    /// which is started inside this game unless another copy already runs it.
    static bool Connect(std::string gameVersion);

    /// While on, the master's `LoadScene` is followed by everyone in the room, those who join later included.
    static void SetSceneSync(bool on);
    /// Messages from the room wait until the scene has started. False when there is no such scene.
    static bool LoadScene(const std::string& name);
};

}  // namespace platform
