/*
 * Turns scene rules, forced choices, fades and competing views into one banner state. A wish to
 * show sets `shouldVisible` and enters the lifecycle into the ordered views; their callback then
 * sets `visibleNow` and switches the banner itself. A fade drops the forced values and suspends
 * this path, and its end runs RestoreImpression. Only the lifecycle held in `bannerLifecycle` may
 * show, and a successor inherits the whole state.
 */
#include "game/services/ads/banner_lifecycle.h"

#include "game/framework/core/qel_debug.h"
#include "game/framework/scenes/scene_loader_base.h"
#include "game/services/ads/ads_manager.h"
#include "platform/adverts/banner_view.h"
#include "platform/device/device.h"

namespace game {
namespace {

using Debug = QelDebugExtensions;
using enum QelDebug;

std::unique_ptr<BaseBannerLifecycle> bannerLifecycle;

}  // namespace

BaseBannerLifecycle& BaseBannerLifecycle::Active() {
    if (!bannerLifecycle) Activate(std::make_unique<SmallBannerAdLifecycle>());
    return *bannerLifecycle;
}

void BaseBannerLifecycle::Activate(std::unique_ptr<BaseBannerLifecycle> successor) {
    // The predecessor stays alive to the end of this method, because its state must be copied and
    // it must leave both registries before it is destroyed.
    const std::unique_ptr<BaseBannerLifecycle> predecessor = std::exchange(bannerLifecycle, std::move(successor));
    BaseBannerLifecycle& active = *bannerLifecycle;
    ServiceFade::AddReceiver(active);
    if (!predecessor) return;
    active._state = predecessor->_state;
    ServiceFade::RemoveReceiver(*predecessor);
    OrderedViewsManager::RemoveView(predecessor.get());
    // `visibleNow` came along, so a banner already on screen isn't activated a second time when
    // the views report it visible.
    if (active._state.shouldVisible) active.ShowInternal();
}

void BaseBannerLifecycle::Show() {
    _state.visibleByAPI = true;
    Debug::Log(ADS, "Force show banner until end of scene");
    // During a fade the wish is only stored; RestoreImpression picks it up when the screen clears.
    if (!_state.screenIsFaded) ShowInternal();
}

void BaseBannerLifecycle::Hide() {
    _state.visibleByAPI = false;
    Debug::Log(ADS, "Force hide banner until end of scene");
    if (!_state.screenIsFaded) HideInternal();
}

void BaseBannerLifecycle::SetPositionInternal(Position position) {
    _state.positionByAPI = position;
    Debug::Log(ADS, "Force change banner position to {} until end of scene", NameOf(position));
    if (!_state.screenIsFaded) SetPositionNative(position);
}

void BaseBannerLifecycle::RefreshForCurrentScene() {
    _state.visibleByAPI.reset();
    _state.positionByAPI = Position::Undefined;
    RestoreImpression();
}

void BaseBannerLifecycle::RestoreImpression() {
    if (_state.screenIsFaded) return;
    const std::string scene = SceneLoaderBase::GetCurrentSceneName();
    if (!IsVisible(scene)) return HideInternal();
    const Position position = GetPosition(scene);
    Debug::Log(ADS, "Banner can be visible with position {}", NameOf(position));
    // The place is set before showing, so the banner doesn't first appear where the last scene had
    // it.
    SetPositionNative(position);
    ShowInternal();
}

bool BaseBannerLifecycle::IsVisible(const std::string& scene) const {
    if (_state.visibleByAPI.value_or(scene != SceneLoaderBase::zero_scene && IsVisibleOnScene(scene))) return true;
    if (_state.visibleByAPI) {
        Debug::Log(ADS, "Banner not visible: lifecycle is overridden until end of scene.");
    } else {
        Debug::Log(ADS, "Banner not visible: Scene {} in lifecycle black list", scene);
    }
    return false;
}

BaseBannerLifecycle::Position BaseBannerLifecycle::GetPosition(const std::string& scene) const {
    if (_state.positionByAPI != Position::Undefined) return _state.positionByAPI;
    return scene.empty() ? AdsManager::GetAdPos() : GetPositionOnScene(scene);
}

void BaseBannerLifecycle::OnScreenBeganToGetDark() {
    _state.visibleByAPI.reset();
    _state.positionByAPI = Position::Undefined;
    _state.screenIsFaded = true;
    const Position position = GetPositionOnScreenFade();
    if (position == Position::Undefined) {
        Debug::Log(ADS, "Banner Hidden on screen began to get dark");
        HideInternal();
    } else if (IsAllowedToShow()) {
        // Bypasses the ordered views and leaves both visibility flags alone. IsAllowedToShow has
        // already ruled out a null view.
        AdsManager::bannerView->position = position;
        AdsManager::SetBannerActiveInternal(true);
    }
}

void BaseBannerLifecycle::OnScreenBecameFullyVisible() {
    _state.screenIsFaded = false;
    RestoreImpression();
}

void BaseBannerLifecycle::OnVisibilityChanged(bool visible) {
    // HideInternal clears `shouldVisible` before leaving the views, so a callback during removal
    // stops here, as does a repeated report.
    if (!_state.shouldVisible || visible == _state.visibleNow) return;
    // Returns before `visibleNow` changes, so the same report can still take effect once the view
    // exists.
    if (!AdsManager::bannerView) return Debug::Warning(ADS, "The banner was requested before the ad view exists");
    _state.visibleNow = visible;
    Debug::Log(ADS, "{}",
               visible ? "Banner view is asked to show" : "Banner not visible: found view with higher order");
    AdsManager::SetBannerActiveInternal(visible);
}

void BaseBannerLifecycle::SetPositionNative(Position position) {
    if (const auto& view = AdsManager::bannerView; view && std::exchange(view->position, position) != position) {
        if (_state.visibleNow)
            AdsManager::SetBannerActiveInternal(true);  // So that screens make room in the new place.
    }
    // Runs even when the place is unchanged or there is no view yet.
    Utils::Try("On position changed", [&] { OnPositionChanged(position); });
}

void BaseBannerLifecycle::ShowInternal() {
    // Set even when showing isn't allowed, so that a lifecycle activated later tries again.
    _state.shouldVisible = true;
    if (IsAllowedToShow()) OrderedViewsManager::AddView(this, GetVisibleOrder());
}

void BaseBannerLifecycle::HideInternal() {
    _state.visibleNow = _state.shouldVisible = false;
    OrderedViewsManager::RemoveView(this);
    // Called whatever the flags say, because a banner shown for a fade isn't recorded in them.
    AdsManager::SetBannerActiveInternal(false);
}

bool BaseBannerLifecycle::IsAllowedToShow() const {
    if (this != bannerLifecycle.get()) return false;
    const char* obstacle = !platform::Device::IsPhone()                    ? "current runtime platform not supported!"
                           : !AdsManager::bannerView                       ? "the ad view does not exist yet"
                           : !AdsManager::IsAdsEnabled(AdTypeFlags::Small) ? "banners are not enabled"
                                                                           : nullptr;
    if (obstacle) Debug::Log(ADS, "Banner not visible: {}", obstacle);
    return !obstacle;
}

void SmallBannerLifecycle::StaticAwake() {
    AwakeStatic::Done();
    Activate(std::make_unique<SmallBannerLifecycle>());
}

}  // namespace game
