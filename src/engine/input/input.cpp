/*
 * Queues what the devices report and replays it at the start of a frame. InputFeed appends
 * closures to one queue; BeginFrame clears the state that lasts a single frame, then runs the
 * closures in order until one answers false and so stays at the front for the next frame. The
 * queries of Input read the shared variables that those closures change. Bindings, text entry and
 * the multi-touch switch bypass the queue and take effect at once.
 */
#include "engine/input/input.h"

#include <bitset>
#include <deque>
#include <functional>
#include <map>
#include <utility>

#include "engine/scene/frame_loop.h"

namespace engine {
namespace {

constexpr float kStickDeadZone = 0.19f;
constexpr float kTriggerDeadZone = 0.05f;

using KeySet = std::bitset<static_cast<size_t>(Key::Count)>;
/// Changes the state, or answers false when it has to wait for the next frame.
using Report = std::function<bool()>;

// Held keys carry over from frame to frame, while the three sets below are emptied by
// ForgetLastFrame.
KeySet held;
KeySet pressed;
KeySet released;
KeySet typed;
std::array<float, static_cast<size_t>(PadAxis::Count)> padAxes;
std::vector<Touch> touches;
Vec2 pointer;
Vec2 scroll;
std::string enteredText;
bool textEntry = false;
bool multiTouch = true;
// Oldest first. A report that has to wait also holds back those behind it, whatever their device,
// so the order of events is kept.
std::deque<Report> reports;
std::map<std::string, AxisBinding, std::less<>> axes;
std::map<std::string, std::vector<Key>, std::less<>> buttons;

size_t Index(Key key) { return static_cast<size_t>(key); }

// Text entry silences only what goes through here; IsHeld, WasPressed and WasTyped read the sets
// directly.
bool Any(std::span<const Key> keys, const KeySet& set) {
    return !textEntry && std::ranges::any_of(keys, [&](Key key) { return set[Index(key)]; });
}

bool AnyOfButton(std::string_view name, const KeySet& set) {
    const auto found = buttons.find(name);
    return found != buttons.end() && Any(found->second, set);
}

Touch* FindTouch(int id) {
    const auto found = std::ranges::find(touches, id, &Touch::id);
    return found == touches.end() ? nullptr : &*found;
}

/// A touch keeps the place where it began for the whole of its first frame.
bool ChangeTouch(int id, Vec2 position, TouchPhase phase) {
    Touch* const touch = FindTouch(id);
    if (touch && touch->phase == TouchPhase::Began) return false;
    // Set before the touch is checked, so that a mouse moving with no button down still moves the
    // pointer.
    pointer = position;
    if (!touch || touch->IsOver()) return true;
    // Adds up, since several moves can land in one frame: from x = 0 to 3 and then to 5 leaves a
    // delta of 5.
    touch->delta += position - touch->position;
    touch->position = position;
    touch->phase = phase;
    return true;
}

void ForgetLastFrame() {
    pressed = released = typed = {};
    scroll = {};
    enteredText.clear();
    // Has to come before the loop, which would turn ended touches back into stationary ones. The
    // loop also takes touches out of Began, which lets their waiting moves and ends through.
    std::erase_if(touches, std::mem_fn(&Touch::IsOver));
    for (Touch& touch : touches) {
        touch.phase = TouchPhase::Stationary;
        touch.delta = {};
    }
}

void BeginFrame() {
    ForgetLastFrame();
    while (!reports.empty() && reports.front()()) reports.pop_front();
}

}  // namespace

void Input::Install() { FrameLoop::Add(Stage::Input, BeginFrame); }

void Input::SetMultiTouch(bool enabled) { multiTouch = enabled; }

bool Input::IsHeld(Key key) { return held[Index(key)]; }

bool Input::WasPressed(Key key) { return pressed[Index(key)]; }

bool Input::WasTyped(Key key) { return typed[Index(key)]; }

float Input::Pad(PadAxis axis) {
    const float value = padAxes.at(static_cast<size_t>(axis));
    // Relies on the triggers standing after the sticks in PadAxis.
    const float deadZone = axis >= PadAxis::LeftTrigger ? kTriggerDeadZone : kStickDeadZone;
    return Sign(value) * InverseLerp(deadZone, 1, std::abs(value));
}

void Input::BindAxis(std::string name, AxisBinding binding) { axes[std::move(name)] = std::move(binding); }

void Input::BindButton(std::string name, std::vector<Key> keys) { buttons[std::move(name)] = std::move(keys); }

float Input::Axis(std::string_view name) {
    const auto found = axes.find(name);
    if (found == axes.end()) return 0;
    const AxisBinding& axis = found->second;
    // Opposite keys held together cancel out to 0.
    float value = static_cast<float>(Any(axis.positive, held) - Any(axis.negative, held));
    if (axis.padPositive) value += Pad(*axis.padPositive);
    if (axis.padNegative) value -= Pad(*axis.padNegative);
    return Clamp(value, -1, 1);
}

bool Input::IsButtonHeld(std::string_view name) { return AnyOfButton(name, held); }

bool Input::WasButtonPressed(std::string_view name) { return AnyOfButton(name, pressed); }

// A view of the live list, so it must not be kept beyond the next BeginFrame, which may remove or
// add touches.
std::span<const Touch> Input::Touches() { return touches; }

Vec2 Input::PointerPosition() { return pointer; }

Vec2 Input::Scroll() { return scroll; }

const std::string& Input::EnteredText() { return enteredText; }

void Input::SetTextEntry(bool active) { textEntry = active; }

bool Input::IsTextEntryActive() { return textEntry; }

void InputFeed::SetKey(Key key, bool down) {
    // The sets are indexed without a range check, so numbers outside the enum are dropped here.
    if (key <= Key::None || key >= Key::Count) return;
    // Waits if this key was already typed or released in the frame. Down, up, down reported
    // together therefore take three frames: pressed, released, pressed again.
    reports.emplace_back([i = Index(key), down] {
        // Text that came first is entered before a key such as Backspace acts on it.
        if (typed[i] || released[i] || (down && !enteredText.empty())) return false;
        // Both edges compare with the old held state, so they must be worked out before it is
        // overwritten. A repeat finds the key held and sets only `typed`.
        pressed[i] = down && !held[i];
        released[i] = !down && held[i];
        held[i] = typed[i] = down;
        return true;
    });
}

void InputFeed::SetPad(PadAxis axis, float value) {
    reports.emplace_back([axis, value] {
        padAxes.at(static_cast<size_t>(axis)) = std::isfinite(value) ? value : 0;
        return true;
    });
}

void InputFeed::BeginTouch(int id, Vec2 position) {
    reports.emplace_back([id, position] {
        // A second begin for a finger still down is swallowed. If the touch with this id is over,
        // the new one waits until the old has had its last frame.
        if (const Touch* same = FindTouch(id)) return !same->IsOver();
        if (!multiTouch && !std::ranges::all_of(touches, &Touch::IsOver)) return true;
        touches.push_back({.id = id, .position = position});
        pointer = position;
        return true;
    });
}

void InputFeed::MoveTouch(int id, Vec2 position) {
    reports.emplace_back([id, position] { return ChangeTouch(id, position, TouchPhase::Moved); });
}

void InputFeed::EndTouch(int id, Vec2 position) {
    reports.emplace_back([id, position] { return ChangeTouch(id, position, TouchPhase::Ended); });
}

void InputFeed::Scroll(Vec2 notches) {
    reports.emplace_back([notches] {
        scroll += notches;
        return true;
    });
}

void InputFeed::EnterText(std::string text) {
    reports.emplace_back([text = std::move(text)] {
        enteredText += text;
        return true;
    });
}

void InputFeed::ReleaseAll() {
    reports.emplace_back([] {
        // Adds to the releases already seen in this frame. A new press of one of these keys then
        // waits for the next frame.
        released |= std::exchange(held, {});
        padAxes = {};
        for (Touch& touch : touches) touch.phase = TouchPhase::Canceled;
        return true;
    });
}

}  // namespace engine
