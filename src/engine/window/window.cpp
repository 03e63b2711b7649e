/*
 * Keeps the one SDL window and its OpenGL ES context in variables of this file. `context` tells
 * that drawing is possible, and `onScreen` that the window is there to be seen; a hidden window
 * made by RequireGraphics has only the first. Open must come before RequireGraphics, because it
 * refuses to run once a context exists, while RequireGraphics after Open does nothing. Both go
 * through CreateWithContext, which registers Close for shutdown.
 */
#include "engine/window/window.h"

#include <SDL.h>

#include <algorithm>
#include <optional>
#include <utility>

#include "engine/core/log.h"
#include "engine/scene/frame_loop.h"
#include "engine/window/event_pump.h"

namespace engine {

namespace {

SDL_Window* window = nullptr;
SDL_GLContext context = nullptr;
bool onScreen = false;
// Written by each SetClipboard, but read only while no window is on screen.
std::string ownClipboard;

struct Placement {
    IVec2 position;
    IVec2 size;
};
std::optional<Placement> windowed;  ///< Where the window stood before it filled the screen.

// The context goes before the window it was made for. Fail can call this at any stage of opening,
// so either pointer may still be null.
void Close() {
    SDL_GL_DeleteContext(std::exchange(context, nullptr));
    SDL_DestroyWindow(std::exchange(window, nullptr));
    SDL_Quit();
    onScreen = false;
}

[[noreturn]] void Fail(std::string_view what) {
    // The error is read before closing, as further SDL calls can replace it.
    const std::string message = fmt::format("{}: {}", what, SDL_GetError());
    Close();
    throw std::runtime_error(message);
}

void CreateWithContext(const std::string& title, IVec2 size, Uint32 flags) {
    // These must be set before the window is created, since SDL chooses its pixel format from
    // them.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);

    window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                              flags | SDL_WINDOW_OPENGL);
    if (window) context = SDL_GL_CreateContext(window);
    // Also catches a failed window, which leaves the context null. Close is registered only after
    // this, because Fail has already closed everything.
    if (!context) Fail("OpenGL ES 3.0 is not available");
    FrameLoop::Add(Stage::Shutdown, Close);
}

/// Left to itself, SDL falls back on a driver that shows nothing.
bool FoundDisplay() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return SDL_GetHint(SDL_HINT_VIDEODRIVER) || (driver != "offscreen" && driver != "dummy");
}

/// Looking for a display that nothing names would only have the drivers print their own complaints.
bool IsDisplayNamed() {
    return std::ranges::any_of(std::array{"DISPLAY", "WAYLAND_DISPLAY", "XDG_RUNTIME_DIR", "SDL_VIDEODRIVER"},
                               SDL_getenv);
}

/// As large as asked, but no larger than the desktop leaves room for, in the same shape.
IVec2 FitOnDisplay(IVec2 size) {
    SDL_Rect room;
    if (SDL_GetDisplayUsableBounds(0, &room) != 0 || room.w <= 0 || room.h <= 0) return size;
    // For 1280 x 720 in a room of 1024 x 700 the scale is min(1, 0.8, 0.97) = 0.8, which gives
    // 1024 x 576.
    const float scale = std::min({1.f, static_cast<float>(room.w) / static_cast<float>(size.x),
                                  static_cast<float>(room.h) / static_cast<float>(size.y)});
    return glm::max(IVec2(glm::floor(Vec2(size) * scale)), IVec2(1));
}

SDL_Rect DisplayArea() {
    SDL_Rect area{0, 0, 0, 0};
    // The index is negative when SDL cannot tell the display; the first one is used then.
    SDL_GetDisplayBounds(std::max(SDL_GetWindowDisplayIndex(window), 0), &area);
    return area;
}

}  // namespace

void Window::Open(const WindowSettings& settings) {
    if (context) throw std::logic_error("The window must be opened before anything is drawn");
    // Otherwise SDL would also report each touch as a mouse event, and it would arrive twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // The click that brings the window to the front counts as a click in the game too.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    if (IsDisplayNamed() && SDL_Init(SDL_INIT_VIDEO) != 0) Fail("Cannot open a window");
    // The order matters: with no display named, SDL was not started, and FoundDisplay must not be
    // asked.
    if (!IsDisplayNamed() || !FoundDisplay()) {
        SDL_SetError("there is no display");
        Fail("Cannot open a window");
    }
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) Log::Warning("Gamepads will not work: {}", SDL_GetError());

    CreateWithContext(settings.title, FitOnDisplay(settings.size), SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_GL_SetSwapInterval(1);
    // Must be set before SetFullScreen, which does nothing without it.
    onScreen = true;
    if (settings.fullScreen) SetFullScreen(true);
    ReportSize(*window);
    FrameLoop::Add(Stage::Input, [] { PumpEvents(*window); });
}

bool Window::IsOpen() { return onScreen; }

bool Window::IsMinimized() { return onScreen && (SDL_GetWindowFlags(window) & SDL_WINDOW_MINIMIZED); }

void Window::RequireGraphics() {
    if (context) return;
    // The override priority makes this win over a driver named in the environment.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // SDL would turn SIGINT and SIGTERM into quit events, but only Open installs the pump that
    // reads events. This way the signals keep their usual effect.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) Fail("Cannot draw off screen");
    CreateWithContext("", {16, 16}, SDL_WINDOW_HIDDEN);
}

void Window::Present() {
    if (onScreen) SDL_GL_SwapWindow(window);
}

bool Window::IsFullScreen() { return onScreen && (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN); }

// The window covers the display by itself too, and comes back by itself, for when no window manager answers.
void Window::SetFullScreen(bool fullScreen) {
    if (!onScreen || fullScreen == IsFullScreen()) return;
    if (fullScreen) {
        // The placement is taken while the window still has its border and its own size.
        Placement before;
        SDL_GetWindowPosition(window, &before.position.x, &before.position.y);
        SDL_GetWindowSize(window, &before.size.x, &before.size.y);
        windowed = before;
        const SDL_Rect area = DisplayArea();
        SDL_SetWindowBordered(window, SDL_FALSE);
        SDL_SetWindowPosition(window, area.x, area.y);
        SDL_SetWindowSize(window, area.w, area.h);
    }
    if (SDL_SetWindowFullscreen(window, fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0)
        Log::Warning("Cannot switch full screen: {}", SDL_GetError());
    // Only after full screen is left can the old size and position take hold. `windowed` is empty
    // if the window was not enlarged here, and then nothing is moved.
    if (!fullScreen && windowed) {
        SDL_SetWindowBordered(window, SDL_TRUE);
        SDL_SetWindowSize(window, windowed->size.x, windowed->size.y);
        SDL_SetWindowPosition(window, windowed->position.x, windowed->position.y);
        windowed.reset();
    }
}

std::string Window::Clipboard() {
    if (!onScreen) return ownClipboard;
    // SDL allocates the text, and it must be given back with SDL_free.
    const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
    return text ? text.get() : "";
}

void Window::SetClipboard(const std::string& text) {
    ownClipboard = text;
    if (onScreen) SDL_SetClipboardText(text.c_str());
}

void Window::AllowScreenSaver(bool allowed) {
    if (onScreen) allowed ? SDL_EnableScreenSaver() : SDL_DisableScreenSaver();
}

void Window::OpenInBrowser(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) != 0) Log::Warning("Cannot open {}: {}", url, SDL_GetError());
}

}  // namespace engine
