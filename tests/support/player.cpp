/*
 * Drives the game in a child process by a line protocol: each command goes out as one line, and
 * one line of JSON comes back. `Try` makes the exchange, and `Require` turns an answer whose "ok"
 * is not true into an exception. Taps, waits and looks go through `Require`. What a look returns
 * is a snapshot, so the polling methods ask again each time.
 */
#include "tests/support/player.h"

#include <gtest/gtest.h>

namespace test {

Player::Player(std::vector<std::string> arguments) : _arguments(std::move(arguments)) { Restart(); }

void Player::Restart(const std::vector<std::string>& moreArguments) {
    if (_process) Quit();
    std::vector<std::string> command{Program("crumple-playtest"), "--data-dir", _folder.Path()};
    command.insert(command.end(), _arguments.begin(), _arguments.end());
    // These last for one run only, since they are not added to `_arguments`.
    command.insert(command.end(), moreArguments.begin(), moreArguments.end());
    _process.emplace(command);
}

Json Player::Try(const std::string& command) {
    _process->WriteLine(command);
    const std::optional<std::string> answer = _process->ReadLine();
    if (!answer) throw std::runtime_error{fmt::format("the game ended with status {} at: {}", Quit(), command)};
    return Json::parse(*answer);
}

Json Player::Require(const std::string& command) {
    Json answer = Try(command);
    if (answer["ok"] != true) throw std::runtime_error{fmt::format("{}: {}", command, answer["error"].dump())};
    return answer;
}

void Player::Tap(const std::string& target) {
    Do("tap \"{}\"", target);
    Wait(0.5);
}

bool Player::WaitUntil(const std::function<bool(const Json&)>& done, double seconds, double step) {
    // The condition comes before the limit, so even zero seconds gives one look. With 1 second and
    // a step of 0.5 it looks at 0, 0.5 and 1, then gives up.
    for (double waited = 0; !done(Look()); waited += step) {
        if (waited >= seconds) return false;
        Wait(step);
    }
    return true;
}

bool Player::Sees(const std::string& text) {
    return std::ranges::any_of(Look()["labels"], [&](const Json& label) {
        return label["text"].get<std::string>().find(text) != std::string::npos;
    });
}

bool Player::CanTap(const std::string& target) {
    return std::ranges::any_of(Look()["controls"], [&](const Json& control) {
        // The added slashes make only whole path segments match: "Play" finds "Menu/Play" but not
        // "Menu/AutoPlay".
        return control["text"] == target || ("/" + control["path"].get<std::string>()).ends_with("/" + target);
    });
}

void Player::ExpectNoErrors() {
    const Json look = Look();
    EXPECT_EQ(look["errors"], 0) << look["last_error"];
}

}  // namespace test
