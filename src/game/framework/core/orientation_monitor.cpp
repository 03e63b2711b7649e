/*
 * Polls the orientation each frame and raises the event when it no longer matches the stored
 * `_landscape`. The agent is made only for devices that may turn both ways.
 */
#include "game/framework/core/orientation_monitor.h"

#include "platform/device/device.h"

namespace game {

using platform::Device;
using enum platform::Orientation;

void OrientationMonitor::OnOrientationChanged(engine::Handler<> handler) {
    const bool mayLie = Device::MayRotateTo(LandscapeLeft) || Device::MayRotateTo(LandscapeRight);
    const bool mayStand = Device::MayRotateTo(Portrait) || Device::MayRotateTo(PortraitUpsideDown);
    if (!mayLie || !mayStand) return;
    CheckAgent();
    _changed.Add(std::move(handler));
}

bool OrientationMonitor::CheckLandscapeOrientation() {
    return Device::CurrentOrientation() == LandscapeLeft || Device::CurrentOrientation() == LandscapeRight;
}

void OrientationMonitor::OnFrame() {
    if (!_changed || CheckLandscapeOrientation() == _landscape) return;
    // Flipped before the event, so a handler that asks IsLandscape gets the new answer. Without
    // handlers it stays as it was, and one added after a turn is called on the next frame.
    _landscape = !_landscape;
    _changed.Invoke();
}

}  // namespace game
