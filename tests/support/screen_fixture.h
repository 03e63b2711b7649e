/*
 * Sets up a screen, input and a canvas for user interface tests, and feeds touches and keys to
 * them. Screen and canvas have the same size, so one canvas unit is one pixel. The gesture helpers
 * put an event into the input feed and then run frames, so a test can check the outcome as soon as
 * they return.
 */
#pragma once

#include <gtest/gtest.h>

#include "engine/core/screen.h"
#include "engine/input/input.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/ui.h"
#include "tests/support/frames.h"

namespace test {

/// A canvas of 1000 x 500 units on a screen of as many pixels, and fingers to touch it with.
class ScreenFixture : public testing::Test {
protected:
    using Vec2 = engine::Vec2;

    ScreenFixture() {
        engine::Screen::SetSize({1000, 500});
        engine::Input::Install();
        engine::ui::Install();
        engine::ui::EventSystem::EnsureExists();
        const engine::Construction construction;
        screen.Add<engine::ui::Canvas>().referenceSize = {1000, 500};
    }

    /// A box whose bottom left corner lies at `corner` of its parent.
    static engine::SceneObject& AddBox(engine::SceneObject& parent, Vec2 corner, Vec2 size) {
        return engine::ui::Box::Of(parent.AddChild("Box")).Pin(engine::ui::kBottomLeft, corner, size).Object();
    }

    // The box's corners in world space, rounded to whole pixels so that tests can compare them
    // exactly.
    static engine::Rect PixelsOf(engine::SceneObject& object) {
        const engine::Rect local = engine::ui::Box::Of(object).LocalRect();
        return {glm::round(object.PointToWorld({local.min, 0})), glm::round(object.PointToWorld({local.max, 0}))};
    }

    static void Press(Vec2 pixel, int finger = 0) {
        engine::InputFeed::BeginTouch(finger, pixel);
        RunFrames();
    }
    static void Slide(Vec2 pixel, int finger = 0) {
        engine::InputFeed::MoveTouch(finger, pixel);
        RunFrames();
    }
    static void Lift(Vec2 pixel, int finger = 0) {
        engine::InputFeed::EndTouch(finger, pixel);
        RunFrames();
    }
    static void Tap(Vec2 pixel) {
        // `Press` runs frames before `Lift` feeds the end of the touch, so the two never fall into
        // the same frame.
        Press(pixel);
        Lift(pixel);
    }
    static void Tap(engine::SceneObject& object) { Tap(PixelsOf(object).Center()); }
    static void Strike(engine::Key key) {
        // Unlike in a tap, both changes are fed before a frame runs.
        engine::InputFeed::SetKey(key, true);
        engine::InputFeed::SetKey(key, false);
        RunFrames(2);
    }

    // This initializer runs before the constructor's body, which relies on the object to add the
    // canvas.
    engine::SceneObject& screen = engine::World::Create("Screen");
};

}  // namespace test
