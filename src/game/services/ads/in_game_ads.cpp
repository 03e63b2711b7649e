/*
 * Runs the advert boards that stand in the scenes, and asks for an interstitial when a certain
 * component is disabled. Once the advert service has started, the board service is switched on if
 * adverts and memory allow it. In a scene the holder collects its boards once and hands them to
 * the visibility manager, which enables those in view, while the holder decides at each new touch
 * whether they can be clicked.
 */
#include "game/services/ads/in_game_ads.h"

#include "engine/core/clock.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/event_system.h"
#include "game/game_shell/var_static.h"
#include "game/services/ads/ads_manager.h"
#include "platform/adverts/ad_board.h"
#include "platform/adverts/ad_service.h"
#include "platform/device/device.h"

namespace game {

using namespace engine;
using namespace platform;

namespace {

constexpr int kMemoryNeeded = 3073;     // Megabytes, and more.
constexpr float kCheckInterval = 0.5f;  // Seconds.

void OnAdsEnable(bool isEnabled) {
    if (!isEnabled) BoardService::isRunning = false;  // For the rest of the run.
}

void OnMediationInit(const AdStartReport&) {
    if (!AdsManager::IsAdsEnabled() || Device::MemoryMegabytes() <= kMemoryNeeded) return;
    AdsManager::OnAdsEnabled.Add(OnAdsEnable);
    const AdConsent consent = AdService::Options().consent;
    // An undefined consent leaves the board service's own value as it is.
    if (consent != AdConsent::Undefined) BoardService::consent = consent == AdConsent::Accepted;
    BoardService::isRunning = true;
}

}  // namespace

void InGameAdsStarter::OnCreate() { AdsManager::onMediationInitialized(OnMediationInit); }

void InGameAdVisibilityManager::OnFrame() {
    // No time accrues while the list is empty. With frames of 0.2 s the check comes on the third,
    // at 0.6.
    if (_placements.empty() || (_checkTimer += Clock::Delta()) <= kCheckInterval) return;
    _checkTimer = 0;
    for (const Ref<AdBoard>& placement : _placements) {
        if (placement) placement->SetEnabled(placement->renderer->IsVisible());
    }
}

InGameAdHolder::Hits InGameAdHolder::GetEventSystemRaycastResults() {
    return ui::EventSystem::Current() ? Hits(ui::EventSystem::HitTest(Input::PointerPosition())) : std::nullopt;
}

bool InGameAdHolder::IsPointerOverUIElement(const Hits& eventSystemRaysastResults) {
    // Without an event system there is no result, which counts as over the interface; an empty
    // list of hits does not.
    return !eventSystemRaysastResults || std::ranges::any_of(*eventSystemRaysastResults, [](const auto& hit) {
        return hit && hit->Layer() == kUiLayer;
    });
}

void InGameAdHolder::OnStart() {
    BoardService::camera = Camera::Main();
    adPlacements = Object().GetAllInChildren<AdBoard>();
    if (adVisibilityManager) adVisibilityManager->InitPlacementsList(adPlacements);
}

void InGameAdHolder::OnFrame() {
    // `isClickable` is set here only when a touch begins, and holds until the next one does.
    if (std::ranges::count(Input::Touches(), TouchPhase::Began, &Touch::phase) == 0) return;
    const bool isOverUI = IsPointerOverUIElement(GetEventSystemRaycastResults());
    for (const Ref<AdBoard>& placement : adPlacements) {
        if (placement) placement->isClickable = !isOverUI;
    }
}

void FitInGameAdObject::Fit() {
    SceneObject& model = Object().Child(0);
    // Multiplies the present scale, so a second call compounds: with a factor of 2, the model ends
    // at 4 times its size.
    model.SetLocalScale(model.LocalScale() * _multiplyScale);
    model.SetLocalPose({}, kNoRotation);
}

void ArenaInter::OnDisable() {
    // IsDisplayedRewardedVideo reports the general fullscreen state, so it isn't limited to
    // rewarded adverts.
    if (!VarStatic::SpawnBot && AdsManager::HasManager() && !AdsManager::IsDisplayedRewardedVideo()) {
        AdsManager::ShowInterstitial();
    }
}

}  // namespace game
