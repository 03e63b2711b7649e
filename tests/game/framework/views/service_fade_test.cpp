/*
 * Checks the screen overlay that fades to a given opacity and then calls back, above all when one
 * fade interrupts another. Every test goes through the shared ServiceFade instance, reads its
 * group's alpha, and records the order of callbacks or counts on their being immediate. An
 * interrupted fade still gets its callback, inside the call that interrupts it.
 */
#include <gmock/gmock.h>

#include "content/screens/service_templates.h"
#include "engine/ui/element.h"
#include "engine/ui/image.h"
#include "game/framework/views/service_fade.h"
#include "tests/support/log_capture.h"
#include "tests/support/screen_fixture.h"

using namespace engine;
using namespace game;
using test::RunFrames;
using test::RunSeconds;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

class Fade : public test::ScreenFixture {
protected:
    Fade() { content::RegisterServiceTemplates(); }

    static float Alpha() { return ServiceFade::Instance()->Object().Get<ui::Group>()->alpha; }

    test::LogCapture log;
    std::string story;
};

}  // namespace

TEST_F(Fade, AFadeInterruptedHalfWayCallsBackAndTheNewOneRunsFromWhereItStood) {
    ServiceFade::FadeScreen(1, 0.5f, [&] { story += "dark "; });
    // Half of the 0.5 seconds, so the alpha should be near 0.5.
    RunSeconds(0.25);
    const float halfWay = Alpha();
    EXPECT_NEAR(halfWay, 0.5f, 0.05f);

    ServiceFade::FadeScreen(0, 0.3f, [&] { story += "light "; });
    // No time has passed since the new call, so the old callback must have run within it. The
    // alpha has not jumped to either end.
    EXPECT_EQ(story, "dark ");
    EXPECT_NEAR(Alpha(), halfWay, 0.05f);
    RunSeconds(0.35);
    EXPECT_EQ(story, "dark light ");
    EXPECT_EQ(Alpha(), 0);
    EXPECT_FALSE(ServiceFade::IsShown());
    EXPECT_THAT(log.warnings, ElementsAre(HasSubstr("The current dimming operation is interrupted")));
}

TEST_F(Fade, AFadeStartedFromAnInterruptedFadesCallbackKeepsItsOwnCallback) {
    ServiceFade::FadeScreen(1, 0.5f, [&] {
        story += "first ";
        ServiceFade::FadeScreen(1, 0.2f, [&] { story += "second "; });
    });
    RunSeconds(0.25);

    // The second fade was started by the first one's callback, while the third was on its way in: it gives way to the
    // third at once, so that only one fade ever moves the overlay.
    ServiceFade::FadeScreen(0, 0.3f, [&] { story += "third "; });
    // Both callbacks ran inside the one call above, in the order the fades were started; the third
    // waits for its own end.
    EXPECT_EQ(story, "first second ");
    RunSeconds(1);
    EXPECT_EQ(story, "first second third ");
    EXPECT_EQ(Alpha(), 0);
    EXPECT_FALSE(ServiceFade::IsShown());
}

TEST_F(Fade, TargetsAreClampedAndAFadeWithNoDurationEndsAtOnce) {
    // Each row starts from the alpha the row before it reached: 1.5 is held to 1, -1 to 0, and
    // 0.95 passes unchanged.
    for (const auto [target, reached] : {std::pair{1.5f, 1.f}, {-1.f, 0.f}, {0.95f, 0.95f}}) {
        bool called = false;
        ServiceFade::FadeScreen(target, 0, [&] { called = true; });
        // With a duration of 0 the callback runs before FadeScreen returns, without a frame in
        // between.
        EXPECT_TRUE(called) << target;
        EXPECT_EQ(Alpha(), reached) << target;
        EXPECT_EQ(ServiceFade::IsShown(), reached > 0.01f) << target;
    }
    RunFrames();
    // A fade that has ended must not be reported as interrupted by the next.
    EXPECT_TRUE(log.warnings.empty());
}

TEST_F(Fade, AColourTooFaintToSeeLeavesTheOverlayItsOwn) {
    ServiceFade::FadeScreen(1, 0);
    ui::Image& image = *ServiceFade::Instance()->Object().Get<ui::Image>();
    const Color own = image.color;
    const Color red{1, 0, 0, 1};
    // Red comes first on purpose: the faint colours then have to bring the overlay's own colour
    // back, not merely leave it alone.
    for (const auto [asked, shown] : {std::pair{red, red}, {Color{1e-6f, 0, 0, 1e-6f}, own}, {kClear, own}}) {
        ServiceFade::FadeScreen(1, 0, {}, asked);
        EXPECT_EQ(image.color, shown) << asked.r;
    }
}
