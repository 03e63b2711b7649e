#pragma once

#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/frame_pacer.h"

namespace playtest {

using Json = nlohmann::ordered_json;

/// The words after a command's name. What is missing or malformed throws, which fails the command.
class Arguments {
public:
    explicit Arguments(std::vector<std::string> words) : _words(std::move(words)) {}

    size_t Count() const { return _words.size(); }
    const std::string& Text(size_t index) const;
    float Number(size_t index) const;
    int Integer(size_t index) const;
    /// Not negative.
    float Seconds(size_t index) const;
    /// "on" or "off".
    bool Switch(size_t index) const;

private:
    std::vector<std::string> _words;
};

/// Plays the running game by commands, each answered with a JSON object.
class Session {
public:
    /// Adds to the answer; throws to fail.
    using Command = std::function<void(const Arguments&, Json& answer)>;
    /// Adds to the answer of `look`.
    using Observer = std::function<void(Json& answer)>;

    explicit Session(bool realTime) : _realTime(realTime) {}

    void AddCommand(std::string name, Command command) { _commands[std::move(name)] = std::move(command); }
    void AddObserver(Observer observer) { _observers.push_back(std::move(observer)); }

    Json Execute(const std::string& line);
    void Observe(Json& answer) const;

    void RunFrame();
    /// Tells how many frames the present command has run, and how long the slowest took.
    void ReportFrames(Json& answer) const;
    double MeanFrameMilliseconds() const { return _frames.total / std::max(_frames.count, 1); }
    /// Runs frames until `done` holds; false when it does not within so many seconds of unscaled time.
    bool RunUntil(const std::function<bool()>& done, float seconds);

private:
    struct FrameTimes {
        int count = 0;
        double total = 0;  ///< Milliseconds.
        double worst = 0;
    };

    FrameTimes _frames;
    std::map<std::string, Command> _commands;
    std::vector<Observer> _observers;
    bool _realTime;
    app::FramePacer _pacer;
};

}  // namespace playtest
