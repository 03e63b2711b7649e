/*
 * Polls the device's reachability and raises an event only when it differs from the last known
 * state, which the start fills in silently.
 */
#include "game/game_shell/connectivity/network_checker.h"

#include "engine/core/clock.h"
#include "platform/device/device.h"

namespace game {

void NetworkChecker::OnStart() { _connected = platform::Device::IsReachable(); }

void NetworkChecker::OnFrame() {
    if (_timer < _timeout) {
        _timer += engine::Clock::Delta();
        return;
    }
    _timer = 0;
    if (platform::Device::IsReachable() == _connected) return;
    // Updated before listeners run, so the same change is not reported twice.
    _connected = !_connected;
    OnConnectionChanged.Raise(_connected);
}

}  // namespace game
