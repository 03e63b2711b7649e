#include "engine/window/window.h"

#include <gmock/gmock.h>

#include "engine/core/log.h"
#include "engine/core/screen.h"
#include "engine/input/input.h"
#include "engine/render/renderer.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/input_field.h"
#include "engine/ui/label.h"
#include "engine/ui/ui.h"
#include "tests/support/child_process.h"
#include "tests/support/waiting.h"

using namespace engine;

namespace {

/// A real window, alone on a display of its own, drawn every frame.
class RealWindow : public testing::Test {
protected:
    RealWindow() {
        setenv("DISPLAY", (":" + _display.ReadLine().value()).c_str(), 1);
        setenv("SDL_VIDEODRIVER", "x11", 1);
        Window::Open({.title = "Trial", .size = {400, 300}});
        Input::Install();
        Renderer::DrawEveryFrame();
        OnWindow({"windowfocus", "--sync"});
        test::RunFrames(3);
    }
    ~RealWindow() override {
        EXPECT_EQ(Log::ErrorCount(), 0);
        FrameLoop::Shutdown();
    }

    static void Do(std::vector<std::string> action) {
        action.insert(action.begin(), "xdotool");
        const test::ChildProcess::Result result = test::ChildProcess::Run(action);
        EXPECT_EQ(result.status, 0) << result.output;
    }
    static void OnWindow(std::vector<std::string> action) {
        action.insert(action.begin(), {"search", "--sync", "--name", "Trial"});
        Do(action);
    }

private:
    test::ChildProcess _display{{"Xvfb", "-displayfd", "1", "-screen", "0", "400x300x24"}};
};

TEST_F(RealWindow, ClicksKeysAndTextReachTheInput) {
    Do({"mousemove", "100", "50", "mousedown", "1"});
    test::AwaitInGame([] { return !Input::Touches().empty(); });
    EXPECT_LT(Distance(Input::Touches()[0].position, Vec2(100, 250)), 1.5f);

    Do({"mouseup", "1", "keydown", "Up"});
    test::AwaitInGame([] { return Input::IsHeld(Key::Up) && Input::Touches().empty(); });
    Do({"keyup", "Up"});

    Input::SetTextEntry(true);
    test::RunFrames();
    Do({"type", "Ab 1"});
    std::string typed;
    test::Await([&] {
        test::RunFrames();
        return (typed += Input::EnteredText()).size() >= 4;
    });
    EXPECT_EQ(typed, "Ab 1");
}

TEST_F(RealWindow, ClicksAndKeysFillAFieldAndPressAButton) {
    ui::Install();
    ui::EventSystem::EnsureExists();
    SceneObject& screen = World::Create("Screen");
    screen.Add<ui::Canvas>();
    const auto addControl = [&](Vec2 side) -> SceneObject& {
        return ui::Box::Of(screen.AddChild("Control")).Pin(side, {}, {1000, 400}).Object();
    };
    auto& field = addControl(ui::kTop).Add<ui::InputField>();
    field.label = field.Object().Add<ui::Label>();
    std::optional<std::string> sent;
    addControl(ui::kBottom).Add<ui::Button>().OnClick.Add([&] { sent = field.Text(); });

    Do({"mousemove", "200", "40", "click", "1"});
    test::AwaitInGame([] { return Input::IsTextEntryActive(); });
    test::RunFrames();
    Do({"type", "Ann 77"});
    test::AwaitInGame([&] { return field.Text().size() == 6; });
    Do({"key", "BackSpace"});
    test::AwaitInGame([&] { return field.Text().size() == 5; });
    Do({"mousemove", "200", "260", "click", "1"});
    test::AwaitInGame([&] { return sent.has_value(); });
    EXPECT_EQ(sent, "Ann 7");
}

TEST_F(RealWindow, TheScreenFollowsItsSize) {
    for (const IVec2& size : {IVec2(1, 1), IVec2(333, 211)}) {
        OnWindow({"windowsize", "%1", std::to_string(size.x), std::to_string(size.y)});
        test::AwaitInGame([&] { return Screen::Size() == size; });
    }
}

TEST(Window, WithoutADisplayOpeningSaysSo) {
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER", "XDG_RUNTIME_DIR"})
        unsetenv(variable);
    EXPECT_THAT([] { Window::Open({}); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("Cannot open a window")));
}

}  // namespace
