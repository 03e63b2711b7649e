/*
 * Checks when an advert may be closed, when the next one is ready and which return to the game
 * brings one up. AdService and Device are used through static calls, so each test starts the
 * service with the formats it needs.
 */
#include "platform/adverts/ad_service.h"

#include "platform/device/device.h"
#include "platform/storage/settings.h"
#include "tests/support/frames.h"

using namespace platform;
using enum AdFormat;

namespace {

TEST(AdService, AnInterstitialCanBeClosedAfterTwoSecondsAndTheNextWaitsThreeMinutes) {
    int closed = 0;
    AdService::OnClosed.Add([&](AdFormat) { ++closed; });
    AdService::Start(BitOf(Interstitial) | BitOf(Rewarded));
    AdService::Show(Interstitial);
    // At 1.9 seconds the first Dismiss is ignored; at 2.1 the second one closes the advert.
    test::RunSeconds(1.9);
    AdService::Dismiss();
    EXPECT_FALSE(AdService::IsReady(Rewarded));
    test::RunSeconds(0.2);
    EXPECT_EQ(closed, 0);
    AdService::Dismiss();

    // 179 seconds after closing is still short of 180; two more pass it.
    test::RunSeconds(179);
    EXPECT_EQ(closed, 1);
    EXPECT_TRUE(AdService::IsReady(Rewarded));
    EXPECT_FALSE(AdService::IsReady(Interstitial));
    test::RunSeconds(2);
    EXPECT_TRUE(AdService::IsReady(Interstitial));
}

TEST(AdService, OnlyALongAbsenceIsGreetedWithAnAdvert) {
    Settings::Set("device.profile", "phone");
    AdService::Start(BitOf(Interstitial));
    AdService::SetAppReturnEnabled(true);
    for (const bool isLong : {false, true}) {
        Device::ReportFocus(false);
        // Moving the clock while the focus is away turns the second absence into an hour.
        if (isLong) Settings::Set("device.clock_offset_hours", "1");
        Device::ReportFocus(true);
        EXPECT_EQ(AdService::Fullscreen().has_value(), isLong);
    }
}

}  // namespace
