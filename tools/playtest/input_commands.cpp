/*
 * Feeds keys, touches and gamepad axes to the game as a player would. InputFeed only records the
 * input, and the game meets it in the frames that are run afterwards, so the gestures here run a
 * frame between one change and the next.
 */
#include "engine/core/clock.h"
#include "engine/input/input.h"
#include "tools/playtest/commands.h"

namespace playtest {

using namespace engine;

namespace {

// Drag and TapAt share this finger, so each lifts it before it returns.
constexpr int kFinger = 0;

void WorkKey(Session& session, const std::string& name, const std::string& action) {
    const std::optional<Key> key = KeyNamed(name);
    if (!key) throw std::runtime_error{"there is no key named \"" + name + "\""};
    if (action != "down" && action != "up" && action != "press") throw std::runtime_error{"expected down, up or press"};
    // "down" and "up" run no frame and show in the next one played. "press" needs a frame with the
    // key held and another with it released.
    InputFeed::SetKey(*key, action != "up");
    if (action != "press") return;
    session.RunFrame();
    InputFeed::SetKey(*key, false);
    session.RunFrame();
}

void Drag(Session& session, Vec2 from, Vec2 to, float seconds) {
    InputFeed::BeginTouch(kFinger, from);
    session.RunFrame();
    float elapsed = 0;
    // The body runs at least once, so a drag of 0 seconds still moves, straight to the end. One of
    // 0.5 s that advances by 0.125 s moves to 0.25, 0.5, 0.75 and 1 of the way.
    do {
        elapsed += std::min(Clock::UnscaledDelta(), Clock::kLongestDelta);
        InputFeed::MoveTouch(kFinger, Lerp(from, to, seconds > 0 ? elapsed / seconds : 1));
        session.RunFrame();
    } while (elapsed < seconds);
    InputFeed::EndTouch(kFinger, to);
    session.RunFrame();
}

PadAxis PadAxisNamed(const std::string& name) {
    constexpr std::array kNames{"leftx", "lefty", "rightx", "righty", "lefttrigger", "righttrigger"};
    const auto found = std::ranges::find(kNames, name);
    if (found == kNames.end()) throw std::runtime_error{"there is no gamepad axis named \"" + name + "\""};
    // The position in kNames becomes the enum's value, so the names must keep the order of
    // PadAxis.
    return static_cast<PadAxis>(found - kNames.begin());
}

}  // namespace

void TapAt(Session& session, Vec2 position) {
    InputFeed::BeginTouch(kFinger, position);
    session.RunFrame();
    InputFeed::EndTouch(kFinger, position);
    session.RunFrame();
}

void AddInputCommands(Session& session) {
    session.AddCommand("key", [&](const Arguments& args, Json&) { WorkKey(session, args.Text(0), args.Text(1)); });
    session.AddCommand("drag", [&](const Arguments& args, Json&) {
        Drag(session, {args.Number(0), args.Number(1)}, {args.Number(2), args.Number(3)}, args.Seconds(4));
    });
    session.AddCommand(
        "pad", [](const Arguments& args, Json&) { InputFeed::SetPad(PadAxisNamed(args.Text(0)), args.Number(1)); });
}

}  // namespace playtest
