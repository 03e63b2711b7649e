/*
 * Drains SDL's event queue and translates each event into the engine's terms: keys, touches, pad
 * axes, scrolling, text, focus and quitting. Handle picks the translator by event type, and the
 * results go to InputFeed, Window or FrameLoop. The left mouse button acts as one more touch,
 * under kMouseTouchId. Positions are scaled by the size last given to Screen, which PumpEvents
 * renews only after the queue is empty.
 */
#include "engine/window/event_pump.h"

#include <SDL.h>

#include "engine/core/screen.h"
#include "engine/input/input.h"
#include "engine/scene/frame_loop.h"
#include "engine/window/window.h"

namespace engine {

namespace {

// Keys, gamepad buttons and axes are numbered as SDL numbers them.
constexpr int kFirstPadKey = static_cast<int>(Key::PadA);
// SDL's numbers are cast straight to these enums, so the enumerators in between must follow SDL's
// order too; only these are checked.
static_assert(static_cast<int>(Key::RightGui) == SDL_SCANCODE_RGUI);
static_assert(static_cast<int>(Key::PadRight) - kFirstPadKey == SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
static_assert(static_cast<int>(PadAxis::RightTrigger) == SDL_CONTROLLER_AXIS_TRIGGERRIGHT);

/// From shares of the window, counted from its top left corner.
Vec2 ToScreen(float x, float y) { return Vec2(x, 1 - y) * Vec2(Screen::Size()); }

/// The mouse reports in points, which on a dense display are larger than pixels.
Vec2 MouseToScreen(SDL_Window& window, int x, int y) {
    // Half a point is added to aim at the middle of the point. In a window 800 points and 1600
    // pixels wide, x = 400 becomes 400.5 / 800 * 1600 = 801. The lower limit of 1 avoids dividing
    // by an empty size.
    IVec2 points;
    SDL_GetWindowSize(&window, &points.x, &points.y);
    const Vec2 share = (Vec2(x, y) + 0.5f) / Vec2(glm::max(points, 1));
    return ToScreen(share.x, share.y);
}

void HandleKey(const SDL_KeyboardEvent& event) {
    const SDL_Scancode code = event.keysym.scancode;
    const bool down = event.state == SDL_PRESSED;
    // The press of a shortcut is not passed on as a key, and its repeats are swallowed so that
    // holding it switches only once. The release goes the ordinary way below.
    if (down && (code == SDL_SCANCODE_F11 || (code == SDL_SCANCODE_RETURN && (event.keysym.mod & KMOD_ALT)))) {
        if (!event.repeat) Window::SetFullScreen(!Window::IsFullScreen());
    } else if (code == SDL_SCANCODE_AC_BACK) {
        InputFeed::SetKey(Key::Escape, down);
    } else if (code > SDL_SCANCODE_UNKNOWN && code < kFirstPadKey) {
        InputFeed::SetKey(static_cast<Key>(code), down);
    }
}

void HandleMouseButton(SDL_Window& window, const SDL_MouseButtonEvent& event) {
    if (event.button != SDL_BUTTON_LEFT) return;
    const Vec2 position = MouseToScreen(window, event.x, event.y);
    event.state == SDL_PRESSED ? InputFeed::BeginTouch(kMouseTouchId, position)
                               : InputFeed::EndTouch(kMouseTouchId, position);
}

void HandleFinger(const SDL_TouchFingerEvent& event) {
    // SDL's finger ids are 64 bits wide. The remainder brings them below kMouseTouchId, so no
    // finger is taken for the mouse.
    const auto id = static_cast<int>(static_cast<uint64_t>(event.fingerId) % kMouseTouchId);
    const Vec2 position = ToScreen(event.x, event.y);
    if (event.type == SDL_FINGERDOWN) InputFeed::BeginTouch(id, position);
    if (event.type == SDL_FINGERMOTION) InputFeed::MoveTouch(id, position);
    if (event.type == SDL_FINGERUP) InputFeed::EndTouch(id, position);
}

void HandlePadButton(const SDL_ControllerButtonEvent& event) {
    if (event.button <= SDL_CONTROLLER_BUTTON_DPAD_RIGHT)
        InputFeed::SetKey(static_cast<Key>(kFirstPadKey + event.button), event.state == SDL_PRESSED);
}

void HandlePadAxis(const SDL_ControllerAxisEvent& event) {
    if (event.axis > SDL_CONTROLLER_AXIS_TRIGGERRIGHT) return;
    // SDL counts a stick's Y downward, while here up is positive. The clamp is for the lowest
    // reading, -32768, which divided by 32767 falls just below -1.
    const bool countsDownward = event.axis == SDL_CONTROLLER_AXIS_LEFTY || event.axis == SDL_CONTROLLER_AXIS_RIGHTY;
    const float value = Clamp(static_cast<float>(event.value) / SDL_JOYSTICK_AXIS_MAX, -1, 1);
    InputFeed::SetPad(static_cast<PadAxis>(event.axis), countsDownward ? -value : value);
}

void HandleWindow(const SDL_WindowEvent& event) {
    if (event.event == SDL_WINDOWEVENT_FOCUS_GAINED) Window::OnFocusChanged.Raise(true);
    if (event.event == SDL_WINDOWEVENT_FOCUS_LOST) {
        // Keys let go while another window has the focus are not reported here and would stay
        // held. Listeners are told after the release.
        InputFeed::ReleaseAll();
        Window::OnFocusChanged.Raise(false);
    }
}

void Handle(SDL_Window& window, const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: return FrameLoop::RequestQuit();
        case SDL_WINDOWEVENT: return HandleWindow(event.window);
        case SDL_KEYDOWN:
        case SDL_KEYUP: return HandleKey(event.key);
        case SDL_TEXTINPUT: return InputFeed::EnterText(event.text.text);
        case SDL_MOUSEMOTION:
            return InputFeed::MoveTouch(kMouseTouchId, MouseToScreen(window, event.motion.x, event.motion.y));
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: return HandleMouseButton(window, event.button);
        case SDL_MOUSEWHEEL: return InputFeed::Scroll({event.wheel.preciseX, event.wheel.preciseY});
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: return HandleFinger(event.tfinger);
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP: return HandlePadButton(event.cbutton);
        case SDL_CONTROLLERAXISMOTION: return HandlePadAxis(event.caxis);
        // SDL reports buttons and axes only for controllers that are open. `which` is a device
        // index here but an instance id on removal, hence the lookup there.
        case SDL_CONTROLLERDEVICEADDED: SDL_GameControllerOpen(event.cdevice.which); return;
        case SDL_CONTROLLERDEVICEREMOVED:
            SDL_GameControllerClose(SDL_GameControllerFromInstanceID(event.cdevice.which));
            return InputFeed::ReleaseAll();
        default: return;
    }
}

}  // namespace

void PumpEvents(SDL_Window& window) {
    // Compared first, so that SDL is called only when the wish changes and not at every pump.
    if (Input::IsTextEntryActive() != static_cast<bool>(SDL_IsTextInputActive()))
        Input::IsTextEntryActive() ? SDL_StartTextInput() : SDL_StopTextInput();
    for (SDL_Event event; SDL_PollEvent(&event);) Handle(window, event);
    ReportSize(window);
}

void ReportSize(SDL_Window& window) {
    IVec2 pixels;
    SDL_GL_GetDrawableSize(&window, &pixels.x, &pixels.y);
    Screen::SetSize(pixels);
}

}  // namespace engine
