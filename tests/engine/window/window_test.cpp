/*
 * Opens a real window on a virtual X display and drives it from outside with xdotool, as a user
 * would. The fixture starts the display, points SDL at it, opens the window and gives it the
 * focus, in that order. Input and resizing come from another process and arrive at some later
 * frame, so the tests wait for an effect before they go on. Where the window is and how large is
 * asked of the display as well as of the engine.
 */
#include "engine/window/window.h"

#include <gmock/gmock.h>

#include <map>
#include <sstream>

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
    explicit RealWindow(const char* screen = "400x300x24", WindowSettings settings = {.size = {400, 300}})
        : _display{{"Xvfb", "-displayfd", "1", "-screen", "0", screen}} {
        // The environment must be set before the window is opened, because SDL chooses its driver
        // and display from it.
        setenv("DISPLAY", (":" + _display.ReadLine().value()).c_str(), 1);
        setenv("SDL_VIDEODRIVER", "x11", 1);
        settings.title = "Trial";
        Window::Open(settings);
        Input::Install();
        Renderer::DrawEveryFrame();
        // Without a window manager nobody else hands out the focus, and keys sent by xdotool would
        // go elsewhere.
        OnWindow({"windowfocus", "--sync"});
        test::RunFrames(3);
    }
    ~RealWindow() override {
        EXPECT_EQ(Log::ErrorCount(), 0);
        // This runs while the display is still up, since members are destroyed after the
        // destructor's body.
        FrameLoop::Shutdown();
    }

    static void Do(std::vector<std::string> action) {
        action.insert(action.begin(), "xdotool");
        const test::ChildProcess::Result result = test::ChildProcess::Run(action);
        EXPECT_EQ(result.status, 0) << result.output;
    }
    static void OnWindow(std::vector<std::string> action) {
        // The search waits until the window exists, and xdotool then applies the action chained
        // after it to the window found.
        action.insert(action.begin(), {"search", "--sync", "--name", "Trial"});
        Do(action);
    }

    /// Where the display has the window, and how large: "x,y wxh".
    static std::string Placement() {
        const test::ChildProcess::Result result =
            test::ChildProcess::Run({"xdotool", "search", "--name", "Trial", "getwindowgeometry", "--shell"});
        std::map<std::string, std::string> values;
        std::istringstream lines{result.output};
        for (std::string line; std::getline(lines, line);) {
            const size_t equals = line.find('=');
            // The tool prints lines such as WIDTH=640. A value it does not print ends up as an
            // empty string in the result.
            if (equals != std::string::npos) values[line.substr(0, equals)] = line.substr(equals + 1);
        }
        return fmt::format("{},{} {}x{}", values["X"], values["Y"], values["WIDTH"], values["HEIGHT"]);
    }

private:
    test::ChildProcess _display;
};

TEST_F(RealWindow, ClicksKeysAndTextReachTheInput) {
    Do({"mousemove", "100", "50", "mousedown", "1"});
    test::AwaitInGame([] { return !Input::Touches().empty(); });
    // X counts y from the top and the engine from the bottom: 50 down in a window 300 high is 250
    // up.
    EXPECT_LT(Distance(Input::Touches()[0].position, Vec2(100, 250)), 1.5f);

    Do({"mouseup", "1", "keydown", "Up"});
    test::AwaitInGame([] { return Input::IsHeld(Key::Up) && Input::Touches().empty(); });
    Do({"keyup", "Up"});

    Input::SetTextEntry(true);
    test::RunFrames();
    Do({"type", "Ab 1"});
    std::string typed;
    // Entered text is collected frame by frame, because the four characters may arrive spread over
    // several frames.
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
    // Waiting for all six characters before Backspace, and for five before the click, keeps the
    // button from sending a half edited text.
    test::AwaitInGame([&] { return field.Text().size() == 6; });
    Do({"key", "BackSpace"});
    test::AwaitInGame([&] { return field.Text().size() == 5; });
    Do({"mousemove", "200", "260", "click", "1"});
    test::AwaitInGame([&] { return sent.has_value(); });
    EXPECT_EQ(sent, "Ann 7");
}

TEST_F(RealWindow, TheScreenFollowsItsSize) {
    for (const IVec2& size : {IVec2(1, 1), IVec2(333, 211)}) {
        // Here %1 stands for the first window that the search has found.
        OnWindow({"windowsize", "%1", std::to_string(size.x), std::to_string(size.y)});
        test::AwaitInGame([&] { return Screen::Size() == size; });
    }
}

/// No window manager runs on these displays, so the window alone decides where it stands.
class WindowLargerThanTheDisplay : public RealWindow {
protected:
    explicit WindowLargerThanTheDisplay(bool fullScreen = false)
        : RealWindow("640x480x24", {.size = {1280, 720}, .fullScreen = fullScreen}) {}
};

TEST_F(WindowLargerThanTheDisplay, ShrinksToFitAndF11FillsTheDisplayAndGivesTheWindowBack) {
    // The window keeps its proportions: 1280 by 720 halves to 640 by 360, and centring it on a
    // height of 480 leaves 60 above.
    EXPECT_EQ(Screen::Size(), IVec2(640, 360));
    EXPECT_EQ(Placement(), "0,60 640x360");
    for (const auto& [shown, placement] :
         {std::pair{IVec2(640, 480), "0,0 640x480"}, {IVec2(640, 360), "0,60 640x360"}}) {
        Do({"key", "F11"});
        test::AwaitInGame([&] { return Screen::Size() == shown; });
        test::AwaitInGame([&] { return Placement() == placement; });
    }
}

class FullScreenStart : public WindowLargerThanTheDisplay {
protected:
    // The test framework creates fixtures without arguments, so the choice of full screen needs a
    // class of its own.
    FullScreenStart() : WindowLargerThanTheDisplay(true) {}
};

TEST_F(FullScreenStart, FillsTheDisplay) {
    test::AwaitInGame([&] { return Screen::Size() == IVec2(640, 480); });
    EXPECT_EQ(Placement(), "0,0 640x480");
}

TEST(Window, WithoutADisplayOpeningSaysSo) {
    // Earlier tests in the same process may have set some of these, and SDL could find a Wayland
    // display through the runtime directory even without the other variables.
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER", "XDG_RUNTIME_DIR"})
        unsetenv(variable);
    EXPECT_THAT([] { Window::Open({}); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("Cannot open a window")));
}

}  // namespace
