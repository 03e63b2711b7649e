/*
 * Fits the scene and the canvas around the banner, and moves the banner while certain screens are
 * open. The followers read the banner's state from AdsManager when enabled and again on its
 * events, which carry no size or place. The collider converts pixels to world units through the
 * camera, while the container works in canvas units.
 */
#include "game/services/ads/banner_layout.h"

#include "engine/core/screen.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/ui/box.h"
#include "game/framework/scenes/scene_loader_base.h"
#include "game/framework/views/view_utils.h"
#include "game/services/ads/ads_manager.h"

namespace game {

using namespace engine;
using namespace platform;

namespace {

constexpr float kBannerInset = 90;  // Canvas units.

}  // namespace

Vec2 BannerListener::GetAnchor(BannerPosition position) {
    return IsAtTop(position) || IsAtBottom(position) ? AnchorOf(position) : Vec2{};
}

void BannerListener::OnEnable() {
    UpdateBannerPanel();
    Listen(AdsManager::OnBannerShown, &BannerListener::UpdateBannerPanel);
    Listen(AdsManager::OnBannerHidden, &BannerListener::UpdateBannerPanel);
    Listen(AdsManager::OnAdsEnabled, &BannerListener::UpdateBannerPanel);
}

void BannerListener::UpdateBannerPanel() {
    if (!AdsManager::GetBannerVisible()) return BannerUpdated({}, ui::kBottom);
    BannerUpdated(AdsManager::GetBannerSizeInPX(), GetAnchor(AdsManager::GetAdPos()));
}

void BannerPannelCollider::BannerUpdated(Vec2 sz, Vec2 anchor) {
    const Ref<BoxCollider> collider = Object().Get<BoxCollider>();
    if (!collider) return;
    const Ref<Camera> camera = GetScreen::FindCamera();
    const auto toWorld = [&](Vec2 pixel) { return camera ? Vec2{camera->ScreenToWorld({pixel, 0})} : Vec2{}; };
    const Vec2 size = toWorld(sz) - toWorld({});
    // The margin is taken from the height on both axes: a 6 by 1 banner with 0.2 gives 6.2 by 1.2.
    // The object sits on the anchor, so for (0.5, 0) the centre moves half a height up, over the
    // banner.
    collider->SetSize({size + size.y * margin, collider->Size().z}).SetCenter({(0.5f - anchor) * size, 0});
    Object().SetPosition({toWorld(anchor * Vec2{Screen::Size()}), 0});
}

void BannerSafeAreaContainer::OnEnable() {
    const ui::Box& box = ui::Box::Of(Object());
    // Taken once, so that enabling again doesn't subtract the inset from an already shrunken box.
    if (!_default) _default = {box.AnchoredPosition(), box.SizeDelta()};
    CalculateContainer();
    Listen(AdsManager::OnBannerShown, &BannerSafeAreaContainer::CalculateContainer);
    Listen(AdsManager::OnBannerHidden, &BannerSafeAreaContainer::CalculateContainer);
}

void BannerSafeAreaContainer::CalculateContainer() {
    if (_ignoreBaner) return;
    const bool makesRoom = _customSettings ? AdsManager::IsAdsEnabled() : AdsManager::GetBannerVisible();
    const float inset = !makesRoom ? 0 : _customSettings ? _adSize : kBannerInset;
    const BannerPosition position = _customSettings ? _adPos : AdsManager::GetAdPos();
    const float bottom = IsAtBottom(position) ? inset : 0;
    const float top = IsAtTop(position) ? inset : 0;

    ui::Box& box = ui::Box::Of(Object());
    box.SetSizeDelta(_default->sizeDelta - Vec2{0, bottom + top});
    // The pivot decides the shift that keeps the far edge still: with 90 free at the bottom and a
    // pivot of 0.5, the box loses 90 in height and rises by 45.
    box.SetAnchoredPosition(_default->position + Vec2{0, Lerp(bottom, -top, box.Pivot().y)});
}

void BanerPosChanger::OnEnable() { AdsManager::SetBannerPosition(onEnablePos); }

void BanerPosChanger::OnDisable() {
    // The lifecycle keeps a position forced during a fade and applies it afterwards, so one set
    // while a level loads could carry over into the next scene.
    if (!SceneLoaderBase::IsLoadingLevel()) AdsManager::SetBannerPosition(onDisablePos);
}

}  // namespace game
