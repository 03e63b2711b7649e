/*
 * Keeps the enabled kinds of advert in Enabled(), mirrors them in the preferences and tells
 * listeners of changes. InitAndGetAd() works out the choice at start-up, while SetEnabledAds()
 * limits it to what is supported, saves it and announces it.
 */
#include "game/framework/core/ads_interop.h"

#include <utility>

#include "platform/device/device.h"
#include "platform/storage/preferences.h"

namespace game {

using platform::Preferences;

namespace {

constexpr std::string_view kEnabledKey = "typesadsavailable";

/// Only the sign of the stored value counts.
AdTypeFlags StoredChoice(AdTypeFlags supported) {
    // With 5 stored and 3 supported the result is 3, not 1, since the stored bits are not
    // compared.
    return Preferences::GetInt(kEnabledKey, 1) > 0 ? supported : AdTypeFlags::None;
}

AdTypeFlags& Enabled() {
    static AdTypeFlags enabled = StoredChoice(AdTypeFlags::Everything);
    return enabled;
}

}  // namespace

AdTypeFlags AdsInterop::InitAndGetAd(AdTypeFlags supported) {
    // Set first, because SetEnabledAds() masks with it.
    supportedAds = supported;
    // Coming from None, the choice is read again without saving it or raising the event.
    if (Enabled() == AdTypeFlags::None) return Enabled() = StoredChoice(supported);
    const AdTypeFlags wanted = Preferences::Has(kEnabledKey) ? StoredChoice(supported) : Enabled();
    SetEnabledAds(wanted);
    return wanted;
}

AdTypeFlags AdsInterop::enabledAds() { return Enabled(); }

void AdsInterop::SetEnabledAds(AdTypeFlags kinds) {
    kinds = kinds & supportedAds;
    // An unchanged value returns here, so it is neither saved nor announced.
    if (std::exchange(Enabled(), kinds) == kinds) return;
    Preferences::SetInt(kEnabledKey, static_cast<int>(kinds));
    OnEnabledAdsChanged.Invoke(kinds);
}

bool AdsInterop::AllowAdditionalAd() { return Enabled() != AdTypeFlags::None && platform::Device::IsPhone(); }

void AdsInterop::SetFullscreenAdVisible(bool visible) {
    _isFullscreenAdVisible = visible;
    OnFullscreenAdVisibilityChanged.Invoke(visible);
}

void AdsInterop::SetMuteSounds(bool mute) {
    // The flag is exchanged before the event, so a listener that calls muteSounds() gets the new
    // value.
    if (std::exchange(_muteSounds, mute) != mute) OnMuteSoundsChanged.Invoke(mute);
}

}  // namespace game
