#pragma once

#include <string>

#include "engine/core/event.h"
#include "engine/core/math.h"

namespace engine {

struct WindowSettings {
    std::string title;
    IVec2 size{1280, 720};
    bool fullScreen = false;
};

/// The game's one window and its OpenGL ES context. F11 and Alt+Enter switch full screen.
class Window {
public:
    static inline Event<bool> OnFocusChanged;

    /// From now on its events go to the input and its size to the screen, and closing it asks the game to quit. Call it
    /// before the input is installed, or every event is a frame late. Throws when no window can be had.
    static void Open(const WindowSettings& settings);
    static bool IsOpen();
    static bool IsMinimized();

    /// Makes a context off screen unless there is one already. Throws when none can be had.
    static void RequireGraphics();
    static void Present();

    static bool IsFullScreen();
    static void SetFullScreen(bool fullScreen);

    /// Without a window the clipboard is the game's own.
    static std::string Clipboard();
    static void SetClipboard(const std::string& text);
    static void AllowScreenSaver(bool allowed);
    static void OpenInBrowser(const std::string& url);
};

}  // namespace engine
