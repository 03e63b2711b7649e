#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/input/keys.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

/// A finger on the screen, or the mouse with its left button held. In pixels, with y up.
struct Touch {
    int id = 0;
    TouchPhase phase = TouchPhase::Began;
    Vec2 position;
    Vec2 delta;  ///< Since the last frame.

    bool IsOver() const { return phase == TouchPhase::Ended || phase == TouchPhase::Canceled; }
};

inline constexpr int kMouseTouchId = 1000;

/// What drives a named axis. The keys and the gamepad are added up, and limited to -1..1.
struct AxisBinding {
    std::vector<Key> negative;
    std::vector<Key> positive;
    std::optional<PadAxis> padPositive;
    std::optional<PadAxis> padNegative;  ///< Subtracted: the second of two triggers.
};

/// The state of the input devices. It changes only at the beginning of a frame.
class Input {
public:
    static void Install();

    static bool IsHeld(Key key);
    /// True for one frame.
    static bool WasPressed(Key key);
    /// Pressed, or repeated by being held: for editing text.
    static bool WasTyped(Key key);
    /// With the dead zone taken out.
    static float Pad(PadAxis axis);

    static void BindAxis(std::string name, AxisBinding binding);
    static void BindButton(std::string name, std::vector<Key> keys);
    /// A name that is not bound reads as at rest.
    static float Axis(std::string_view name);
    static bool IsButtonHeld(std::string_view name);
    static bool WasButtonPressed(std::string_view name);

    /// In the order they began. Each is listed for one last frame once it is over.
    static std::span<const Touch> Touches();
    /// While this is off, a finger that comes down beside another is ignored.
    static void SetMultiTouch(bool enabled);
    /// Where the mouse is, or the last finger was.
    static Vec2 PointerPosition();
    /// Notches of the mouse wheel in this frame; away from the player is positive.
    static Vec2 Scroll();

    /// The UTF-8 text entered in this frame.
    static const std::string& EnteredText();
    /// Set while a field has the focus. Named axes and buttons then rest, and the window offers text entry.
    static void SetTextEntry(bool active);
    static bool IsTextEntryActive();
};

/// Where the window, or a tool in its place, reports what happens. Reports take effect in the next frame; a press and
/// its release that come together are spread over two frames, so that neither is missed.
class InputFeed {
public:
    /// A press of a key that is held already is a repeat.
    static void SetKey(Key key, bool down);
    static void SetPad(PadAxis axis, float value);
    static void BeginTouch(int id, Vec2 position);
    /// For an id that is not down, this only moves the pointer.
    static void MoveTouch(int id, Vec2 position);
    static void EndTouch(int id, Vec2 position);
    static void Scroll(Vec2 notches);
    static void EnterText(std::string text);
    /// For a loss of focus: lets go of every key and cancels every touch.
    static void ReleaseAll();
};

}  // namespace engine
