/*
 * Builds the adverts' rows of the hidden menu and keeps them up to date while it is open.
 * OnCreateMenu makes the single instance, whose constructor adds rows downwards from the given
 * height and then subscribes to service and AdsManager events; OnClosedMenu destroys it and gives
 * back the interstitial interval. A fullscreen trigger hides the menu, and the closing event
 * brings it back with the result. The formats share `adFormats`, reached through RowOf.
 */
#include "game/services/ads/hidden_menu_ads_extension.h"

#include "game/framework/core/coroutine_handler.h"
#include "game/framework/core/qel_debug.h"
#include "game/services/ads/ads_manager.h"
#include "platform/adverts/ad_service.h"

namespace game {

using namespace engine;
using platform::AdService;
using Format = platform::AdFormat;

namespace {

constexpr float kRowHeight = 75;
// Positions are numbered centre, left, right, first for the top row and then for the bottom one,
// so the value modulo 3 is the column.
constexpr int kPositionsInARow = 3;

ui::Label& AddStatus(ui::Box& row, std::string text) {
    ui::Label& label = CanvasConstructor::AddText(std::move(text), row, 0, 0);
    label.color = kWhite;
    label.size = 28;
    return label;
}

}  // namespace

std::optional<HiddenMenuAdsExtension> HiddenMenuAdsExtension::instance;

void HiddenMenuAdsExtension::AddAdsInfo(std::string& infoBuilder) {
    const platform::AdOptions& options = AdService::Options();
    infoBuilder += fmt::format(
        "{} adverts <b>{}</b>|Audience:<b>{}</b>|Inter delay:<b>{}</b>|Banner refresh:<b>{}</b>|Consent:<b>{}</b>\n",
        AdService::kName, AdService::kVersion, NameOf(options.audience), options.interstitialInterval,
        options.bannerRefreshInterval, NameOf(options.consent));
}

void HiddenMenuAdsExtension::AddDebugModeToggle(Box& parent) {
    AddToggle(parent, "Debug Ads", AdService::Options().debugMode, [](ChangeToggle&, bool on) {
        QelDebugExtensions::SetEnabled(QelDebug::ADS, on);
        AdService::Options().debugMode = on;
    });
}

float HiddenMenuAdsExtension::OnCreateMenu(Box& parent, float contentHeight) {
    // Returns the new content height: the rows add 32 + 117 + 117 + 192 + 75 = 533, so a menu that
    // had 100 now has 633. The menu must be closed before it is created again, or the new instance
    // would save the zeroed interval as the service's own.
    return instance.emplace(parent, contentHeight)._height;
}

void HiddenMenuAdsExtension::OnClosedMenu() {
    if (!instance) return;
    // Must precede the reset, which destroys the saved interval.
    AdService::Options().interstitialInterval = instance->interstiitalInterval;
    instance.reset();
    AdsManager::ResetLastInterstitialTime();
    DelayedCallHandler::DelayedCall(AdsManager::RefreshSmallBannerForCurrentScene, 1, true);
}

HiddenMenuAdsExtension::HiddenMenuAdsExtension(Box& parent, float top)
    : CanvasConstructor("ads", parent),
      _menu(Box::Of(*parent.Object().Parent())),
      _height(top),
      interstiitalInterval(std::exchange(AdService::Options().interstitialInterval, 0)) {
    KeepClearOfBanner();
    AddStatus(AddRow(32), "- - - ADS - - -");
    for (const Format type : {Format::Interstitial, Format::Rewarded, Format::Banner}) AddFormat(type);
    AddDiagnosis();
    // Comes last, because the handlers write to labels that AddFormat has to create first.
    FollowService();
}

ui::Box& HiddenMenuAdsExtension::AddRow(float height) {
    // The old height is the row's top and the new one the next row's: at 100, a row of 32 leaves
    // 132.
    return AddHorizontal(*baseTran, height, std::exchange(_height, _height + height));
}

void HiddenMenuAdsExtension::AddFormat(Format type) {
    Box& row = AddRow(kRowHeight);
    AddTrigger(row, type);
    AdFormat& format = RowOf(type);
    format.adReadyInfo = AddStatus(row, AdsManager::IsAdReady(type) ? "Ready" : "");
    format.adStatus = AddStatus(row, "");
    if (type == Format::Banner) AddBannerPlacement();
    format.lastAdNetwork = AddInputField(AddRow(42));
    format.lastAdNetwork->readOnly = true;
    ShowLastNetwork(type);
}

void HiddenMenuAdsExtension::AddTrigger(Box& row, Format type) {
    if (type != Format::Banner) {
        AddButton(row, std::string{NameOf(type)}, {this, [this, type] { ShowFullscreen(type); }});
        return;
    }
    AddToggle(row, "Banner", AdsManager::GetBannerVisible(), [](ChangeToggle&, bool on) {
        // Acts only on a difference, so a toggle that merely matches the banner's state forces
        // nothing.
        if (on != AdsManager::GetBannerVisible()) on ? AdsManager::ShowSmallBanner() : AdsManager::HideSmallBanner();
    });
}

void HiddenMenuAdsExtension::AddBannerPlacement() {
    Box& row = AddRow(kRowHeight);
    // Flipping the toggle changes the row alone: MoveBanner reads the toggle, and this supplies
    // the current column.
    const auto keepColumn = [this] { MoveBanner(static_cast<int>(AdsManager::GetAdPos()) % kPositionsInARow); };
    bannerDownToggle = AddToggle(row, "Ad Bot|Top", !IsAtTop(AdsManager::GetAdPos()), {this, keepColumn});
    for (const auto& [label, column] : {std::pair{"Ad Left", 1}, {"Ad Center", 0}, {"Ad Right", 2}}) {
        AddButton(row, label, {this, [this, column] { MoveBanner(column); }});
    }
}

void HiddenMenuAdsExtension::AddDiagnosis() {
    Box& row = AddRow(kRowHeight);
    for (size_t i = 0; i < AdService::Options().managerIds.size(); ++i) {
        AddButton(row, fmt::format("Open Debugger {}", i), AdService::LogDiagnosis);
    }
    AddButton(row, "ValidateAd", AdService::LogDiagnosis);
}

void HiddenMenuAdsExtension::FollowService() {
    using Error = const std::string&;
    AdService::OnLoaded.Add(this, [this](Format type) { RowOf(type).adReadyInfo->SetText("Ready"); });
    AdService::OnLoadFailed.Add(
        this, [this](Format type, Error error) { RowOf(type).adReadyInfo->SetText("Failed: " + error); });
    AdService::OnShowFailed.Add(
        this, [this](Format type, Error error) { RowOf(type).adStatus->SetText("Show failed: " + error); });
    AdService::OnClicked.Add(this, [this](Format type) { RowOf(type).adStatus->SetText("Clicked"); });
    AdService::OnImpression.Add(this, [this](const platform::AdImpression& impression) {
        RowOf(impression.format).adStatus->SetText("Visible");
        ShowLastNetwork(impression.format);
    });
    AdService::OnCompleted.Add(this, [this] {
        // Remembered until OnClosed, which needs it to tell a reward from an early closing.
        RowOf(Format::Rewarded).completeCalled = true;
        RowOf(Format::Rewarded).adStatus->SetText("Completed");
    });
    AdsManager::OnBannerHidden.Add(this, [this] { OnClosed(Format::Banner); });
    AdsManager::OnInterstitialClosed.Add(this, [this] { OnClosed(Format::Interstitial); });
    AdsManager::OnRewardedClosed.Add(this, [this] { OnClosed(Format::Rewarded); });
}

void HiddenMenuAdsExtension::ShowFullscreen(Format type) {
    _menu->Object().SetActive(false);
    // An old "Show failed" would otherwise keep OnClosed from writing the new result.
    RowOf(type).adStatus->SetText("");
    type == Format::Rewarded ? void(AdsManager::ShowRewardedVideoAd()) : AdsManager::ShowInterstitial();
}

void HiddenMenuAdsExtension::MoveBanner(int column) {
    // Right is column 2: with the toggle on it becomes 2 + 3 = 5, at the bottom; with it off it
    // stays 2, at the top.
    AdsManager::SetBannerPosition(
        static_cast<platform::BannerPosition>(column + (bannerDownToggle->IsOn() ? kPositionsInARow : 0)));
    KeepClearOfBanner();
}

void HiddenMenuAdsExtension::KeepClearOfBanner() const {
    constexpr float kBannerShare = 0.17f;
    const float bottom = IsAtTop(AdsManager::GetAdPos()) ? 0 : kBannerShare;
    // The height stays 0.83 of the parent: from 0 to 0.83 under a top banner, from 0.17 to 1 above
    // a bottom one.
    _menu->SetAnchors({_menu->AnchorMin().x, bottom}, {_menu->AnchorMax().x, bottom + 1 - kBannerShare});
}

void HiddenMenuAdsExtension::OnClosed(Format type) {
    AdFormat& format = RowOf(type);
    // Clears the flag as it reads it, so the next advert doesn't inherit this reward.
    const char* const rewardResult = std::exchange(format.completeCalled, false) ? "Reward received" : "Reward failed";
    // The error of a failed show stays readable after the closing that follows it.
    if (!format.adStatus->Text().starts_with("Show failed")) {
        format.adStatus->SetText(type == Format::Rewarded ? rewardResult : "Completed");
    }
    if (type != Format::Banner) _menu->Object().SetActive(true);
    ShowLastNetwork(type);
}

void HiddenMenuAdsExtension::ShowLastNetwork(Format type) {
    const std::string network = AdsManager::GetInfoLastActiveAd(type);
    RowOf(type).lastAdNetwork->SetText(
        fmt::format("Last {}{}", NameOf(type), network.empty() ? " information not found" : ": " + network));
}

// Indexes by the enum's value, so the three formats with rows must keep the values 0 to 2.
HiddenMenuAdsExtension::AdFormat& HiddenMenuAdsExtension::RowOf(Format type) {
    // The advert that meets a returning player is an interstitial too.
    return adFormats[static_cast<size_t>(type == Format::AppOpen ? Format::Interstitial : type)];
}

}  // namespace game
