/*
 * Turns a line of text into a call of a registered command, and the outcome into JSON. Execute
 * looks up the first word and passes the rest as Arguments, whose accessors throw on bad input; it
 * catches that and answers with the error. Commands advance the game through RunFrame and
 * RunUntil, and the frame times gathered there are cleared before each command.
 */
#include "tools/playtest/session.h"

#include <iomanip>
#include <sstream>

#include <fmt/format.h>

#include "engine/core/clock.h"
#include "engine/core/text.h"
#include "engine/scene/frame_loop.h"

namespace playtest {
namespace {

constexpr double kVirtualFrame = 1.0 / 60;

/// Words end at blanks, unless they stand in double quotes.
std::vector<std::string> SplitWords(const std::string& line) {
    std::istringstream stream{line};
    std::vector<std::string> words;
    // Skipping blanks first lets trailing ones end the loop instead of failing a read. A quote
    // only opens at the start of a word: "a b" c gives two words, and so does a"b c.
    for (std::string word; !(stream >> std::ws).eof(); words.push_back(word)) {
        if (!(stream >> std::quoted(word))) throw std::runtime_error{"a quote is not closed"};
    }
    return words;
}

template <typename Number>
Number Parse(const std::string& word, std::string_view kind) {
    if (const std::optional<Number> number = engine::ParseNumber<Number>(word)) return *number;
    throw std::runtime_error{fmt::format("\"{}\" is not {}", word, kind)};
}

}  // namespace

const std::string& Arguments::Text(size_t index) const {
    // Indices start at 0 but the message counts from 1: a missing Text(1) is argument 2.
    if (index >= _words.size()) throw std::runtime_error{fmt::format("argument {} is missing", index + 1)};
    return _words[index];
}

float Arguments::Number(size_t index) const { return Parse<float>(Text(index), "a number"); }

int Arguments::Integer(size_t index) const { return Parse<int>(Text(index), "a whole number"); }

float Arguments::Seconds(size_t index) const {
    if (Number(index) < 0) throw std::runtime_error{"a time cannot be negative"};
    return Number(index);
}

bool Arguments::Switch(size_t index) const {
    if (Text(index) != "on" && Text(index) != "off") throw std::runtime_error{"expected on or off"};
    return Text(index) == "on";
}

Json Session::Execute(const std::string& line) {
    try {
        const std::vector<std::string> words = SplitWords(line);
        if (words.empty()) throw std::runtime_error{"no command"};
        const auto command = _commands.find(words.front());
        if (command == _commands.end()) throw std::runtime_error{fmt::format("unknown command \"{}\"", words.front())};
        _frames = {};
        Json answer{{"ok", true}};
        command->second(Arguments{{words.begin() + 1, words.end()}}, answer);
        return answer;
    } catch (const std::exception& error) {
        // A new object, so whatever the command had already added to its answer is dropped.
        return {{"ok", false}, {"error", error.what()}};
    }
}

void Session::Observe(Json& answer) const {
    for (const Observer& observer : _observers) observer(answer);
}

void Session::RunFrame() {
    if (engine::FrameLoop::IsQuitRequested()) throw std::runtime_error{"the game has quit"};
    const double seconds = _realTime ? _pacer.WaitForNextFrame() : kVirtualFrame;
    // Taken after the pacer's wait, so only the frame's own work is measured. Frames of 4 and 10
    // ms give a total of 14 and a worst of 10.
    const auto start = std::chrono::steady_clock::now();
    engine::FrameLoop::RunFrame(seconds);
    const double work = std::chrono::duration<double, std::milli>{std::chrono::steady_clock::now() - start}.count();
    _frames = {_frames.count + 1, _frames.total + work, std::max(_frames.worst, work)};
}

void Session::ReportFrames(Json& answer) const {
    answer["frames"] = _frames.count;
    answer["worst_frame_ms"] = _frames.worst;
}

bool Session::RunUntil(const std::function<bool()>& done, float seconds) {
    const double deadline = engine::Clock::PreciseUnscaledTime() + seconds;
    // Testing the condition before the deadline lets one met by the last frame still count.
    while (!done()) {
        if (engine::Clock::PreciseUnscaledTime() >= deadline) return false;
        RunFrame();
    }
    return true;
}

}  // namespace playtest
