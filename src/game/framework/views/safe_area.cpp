/*
 * Converts the device's safe area from pixels into anchors for its box, checking each frame and
 * reapplying them only when the area has changed. The static functions give the same area in world
 * coordinates.
 */
#include "game/framework/views/safe_area.h"

#include "engine/core/log.h"
#include "engine/core/screen.h"
#include "engine/ui/box.h"
#include "game/framework/core/next_frame_call.h"
#include "game/framework/views/view_utils.h"
#include "platform/device/device.h"

namespace game {

using namespace engine;

Rect SafeAreaContainer::SafeArea() { return platform::Device::SafeArea(); }

Vec3 SafeAreaContainer::MinSafeAreaWorld() { return GetScreen::ScreenToWorldPoint({SafeArea().min, 0}); }

Vec3 SafeAreaContainer::MaxSafeAreaWorld() { return GetScreen::ScreenToWorldPoint({SafeArea().max, 0}); }

Vec3 SafeAreaContainer::CenterSafeAreaWorld() { return GetScreen::ScreenToWorldPoint({SafeArea().Center(), 0}); }

void SafeAreaContainer::OnCreate() {
    if (Object().Get<ui::Box>()) return Refresh();
    Log::Error("Cannot apply safe area - no RectTransform found on {}", Object().Name());
    SetEnabled(false);
}

void SafeAreaContainer::Refresh() {
    const Rect area = SafeArea();
    if (std::exchange(lastSafeArea, area) == area) return;
    // A window that has no size yet reports the screen's floor of one pixel: try again next frame.
    if (Screen::Width() <= 1 || Screen::Height() <= 1) {
        // Forgets the area just stored; otherwise the retry would see no change and return early.
        lastSafeArea.reset();
        return NextFrameCall::AddOneTimeCall({this, &SafeAreaContainer::Refresh});
    }
    const Vec2 screen{Screen::Size()};
    const Vec2 ignored{ignoreX, ignoreY};
    // On a screen 2000 high with a safe area from 100 to 1900, the vertical anchors are 0.05 and
    // 0.95. Ignoring that axis turns them into 0 and 1.
    ui::Box::Of(Object()).SetAnchors(area.min / screen * (1.f - ignored), glm::max(area.max / screen, ignored));
}

}  // namespace game
