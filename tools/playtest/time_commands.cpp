/*
 * Runs the game for a given span of unscaled time, with or without a mean frame time, and answers
 * "look" by calling the session's observers, among them the one registered here. "look" itself
 * runs no frame.
 */
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/scene/world.h"
#include "tools/playtest/commands.h"

namespace playtest {

using namespace engine;

namespace {

void RunFor(Session& session, float seconds, Json& answer) {
    // Absorbs float error: 0.05f is slightly more than three steps of 1.0 / 60, and the tiny rest
    // would otherwise cost a fourth frame.
    constexpr double kRounding = 1e-4;
    int frames = 0;
    // In real time the first frame also covers the wait for this command, so it does not count towards the time.
    for (double left = seconds; left > kRounding; ++frames) {
        session.RunFrame();
        left -= frames == 0 ? std::min<double>(Clock::UnscaledDelta(), 1.0 / 60) : Clock::UnscaledDelta();
    }
    session.ReportFrames(answer);
}

void ObserveRun(Json& answer) {
    answer["scene"] = World::ActiveScene().Name();
    answer["time"] = Clock::PreciseTime();
    answer["time_scale"] = Clock::TimeScale();
    answer["errors"] = Log::ErrorCount();
    answer["last_error"] = Log::LastError();
}

}  // namespace

void AddTimeCommands(Session& session) {
    session.AddCommand("wait", [&](const Arguments& args, Json& answer) { RunFor(session, args.Seconds(0), answer); });
    session.AddCommand("measure", [&](const Arguments& args, Json& answer) {
        RunFor(session, args.Seconds(0), answer);
        // Read after RunFor, when the totals cover the whole command; with no frames run it is 0.
        answer["mean_frame_ms"] = session.MeanFrameMilliseconds();
    });
    session.AddCommand("look", [&](const Arguments&, Json& answer) { session.Observe(answer); });
    session.AddObserver(ObserveRun);
}

}  // namespace playtest
