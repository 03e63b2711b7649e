/*
 * Checks the manager that lets the views of the highest order show and hides the rest, through
 * adding, removing, full-screen ads, destroyed objects and views that throw. Test views write what
 * they are told into one shared string, and Told() empties it as it reads, so a check sees just
 * the notices since the last one.
 */
#include "game/framework/views/ordered_views.h"

#include <gmock/gmock.h>

#include "engine/scene/world.h"
#include "game/framework/core/ads_interop.h"
#include "tests/support/log_capture.h"

using namespace engine;
using namespace game;
using Views = OrderedViewsManager;

namespace {

/// "+A" for each view told to show, "-A" for each told to hide.
std::string notices;

// Throws before it writes, so a broken view leaves no notice.
struct View final : Component, IOrderedView {
    bool throws = false;

    void OnVisibilityChanged(bool visible) override {
        if (throws) throw std::runtime_error{"broken view"};
        notices += (visible ? "+" : "-") + Object().Name();
    }
};

View& MakeView(const char* name) { return World::Create(name).Add<View>(); }

std::string Told() { return std::exchange(notices, ""); }

}  // namespace

TEST(OrderedViews, OnlyTheHighestOrderShows) {
    View &a = MakeView("A"), &b = MakeView("B"), &c = MakeView("C"), &d = MakeView("D");
    Views::AddView(a);
    Views::AddView(a);
    Views::AddView(b);
    // The second AddView of A tells it nothing new. B lands above A and is shown before A is
    // hidden.
    EXPECT_EQ(Told(), "+A+B-A");
    // B already holds order 2, so C ties with it and both stay visible; D, far below, is told to
    // hide at once.
    Views::AddView(c, 2);
    Views::AddView(d, -100);
    EXPECT_EQ(Told(), "+C-D");

    AdsInterop::SetFullscreenAdVisible(true);
    AdsInterop::SetFullscreenAdVisible(false);
    EXPECT_EQ(Told(), "-C-B+C+B");

    // Adding A again without an order lifts it above the tied pair, and its removal brings both
    // back.
    Views::AddView(a);
    EXPECT_EQ(Told(), "+A-C-B");
    Views::RemoveView(a);
    EXPECT_EQ(Told(), "+C+B");
}

TEST(OrderedViews, LostAndBrokenViewsGiveWayToTheNext) {
    const test::LogCapture log;
    View &a = MakeView("A"), &broken = MakeView("B"), &lost = MakeView("L");
    for (View* view : {&a, &broken, &lost}) Views::AddView(view);
    Told();
    broken.throws = true;
    // The object goes without RemoveView, so Refresh has to notice the gap. It warns about order
    // 3, logs the exception from B at order 2, and ends at A.
    DestroyNow(lost.Object());
    Views::Refresh();
    EXPECT_EQ(Told(), "+A");
    EXPECT_THAT(log.warnings, testing::ElementsAre(testing::HasSubstr("order 3 was removed from memory")));
    EXPECT_THAT(log.errors, testing::ElementsAre(testing::HasSubstr("Ordered View")));
}

TEST(OrderedViews, AnObjectSwitchedOffByAnotherComesBackWithItsRemoval) {
    SceneObject &first = World::Create("First"), &second = World::Create("Second");
    first.Add<OrderedSceneObject>();
    second.Add<OrderedSceneObject>();
    // Being hidden by the manager must not count as leaving it, or the first object could not
    // return when the second is switched off.
    EXPECT_FALSE(first.IsActive());
    second.SetActive(false);
    EXPECT_TRUE(first.IsActive());
}
