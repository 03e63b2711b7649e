/*
 * Runs several games against one relay and keeps them in step. Play hands every welcomed player a
 * small slice of time, Until repeats Play until a condition holds, and nearly everything else is
 * built from these two: a tap is retried until it works, and lobby, room and battle steps end by
 * waiting for the state they lead to. Dismissed players get no time and are not counted, so
 * conditions about everybody cover only those in _playing.
 */
#include "tests/support/party.h"

#include <chrono>
#include <ranges>

namespace test {
namespace {

/// Seconds. No game gets further than this ahead of another.
constexpr double kStep = 0.05;
/// Only keeps a broken test from hanging.
constexpr std::chrono::seconds kPatience{90};

bool IsInRoom(Player& player) { return !player.Look()["room"].is_null(); }

}  // namespace

Party::Party(const std::vector<std::string>& relayArguments) : _relayArguments(relayArguments) { RestartRelay(); }

void Party::RestartRelay() {
    std::vector<std::string> command{Program("crumple-relay"), "--listen", RelayAddress()};
    command.insert(command.end(), _relayArguments.begin(), _relayArguments.end());
    // emplace destroys the old relay first, which kills it and waits, so its port is free again.
    // The first time _port is 0 and the system picks one; a line ending in ":41234" then makes it
    // 41234, which later restarts ask for. If the relay ends without a line, value() throws.
    const std::string listening = _relay.emplace(command).ReadLine().value();
    _port = static_cast<std::uint16_t>(std::stoi(listening.substr(listening.rfind(':') + 1)));
}

Player& Party::Add(const std::string& nickname, std::vector<std::string> arguments,
                   const std::function<void(Player&)>& inGarage) {
    // The seed is taken before the player is added, so the first gets 1 and the second 2.
    arguments.insert(arguments.begin(), {"--set", "relay.address=" + RelayAddress(), "--set", "device.language=en",
                                         "--seed", std::to_string(_players.size() + 1)});
    // A deque leaves its elements in place when it grows at the end, so this reference and the
    // pointers in _playing stay valid.
    Player& player = _players.emplace_back(arguments);
    player.Do("until-scene Menu");
    // Not welcomed yet, so Play would leave this game standing. The callback has to move it with
    // the player's own commands.
    if (inGarage) inGarage(player);
    Welcome(player);
    OpenLobby(player);
    Type(player, "Nickname", nickname);
    return player;
}

void Party::Play(double seconds) {
    // The half step absorbs rounding: 20 additions of 0.05 may land just under 1, and Play(1)
    // would otherwise run a 21st step.
    for (double played = 0; played < seconds - kStep / 2; played += kStep) {
        // All games get the command before any answer is read, so they run the slice side by side.
        // Each must answer with exactly one line, or later replies would be matched to the wrong
        // command.
        for (Player* player : _playing) player->Process().WriteLine(fmt::format("wait {}", kStep));
        for (Player* player : _playing) {
            if (!player->Process().ReadLine()) throw std::runtime_error{"a game has ended"};
        }
    }
}

void Party::Until(const std::string& what, const std::function<bool()>& done) {
    // The deadline is in real time, not game time. The condition is checked before anything is
    // played, so one that already holds costs nothing.
    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) {
            std::string seen;
            for (Player* player : _playing) seen += "\n" + player->Look().dump();
            throw std::runtime_error{fmt::format("Waited in vain for: {}{}", what, seen)};
        }
        // Looks again after every 0.2 seconds of play.
        Play(4 * kStep);
    }
}

void Party::UntilAll(const std::string& what, const std::function<bool(const Json&)>& done) {
    Until(what, [&] { return std::ranges::all_of(_playing, [&](Player* player) { return done(player->Look()); }); });
}

void Party::Tap(Player& player, const std::string& target) {
    // The tap is itself the condition, so it is repeated while it fails and happens once when it
    // succeeds.
    Until(target, [&] { return player.Try(fmt::format("tap \"{}\"", target))["ok"] == true; });
    Play(kStep);
}

void Party::Type(Player& player, const std::string& field, const std::string& text) {
    Tap(player, field);
    // The field counts as filled while a label for its text is shown, so Backspace is pressed
    // until that label is gone.
    const auto isFilled = [&](const Json& label) {
        return label["path"].get<std::string>().ends_with(field + "/Text");
    };
    while (std::ranges::any_of(player.Look()["labels"], isFilled)) player.Do("key Backspace press");
    player.Do("type \"{}\"", text);
    player.Do("key Return press");
}

void Party::AskForLobby(Player& player) {
    Until("the level strip", [&] {
        // A car that the player may not drive has no play button, but the event banner leads there too.
        for (const char* target : {"DailyPass/Dialog/Frame/Close", "Car/Play", "Banners/EventBanner"})
            player.Try(fmt::format("tap {}", target));
        // Each round tries all three taps, since the player may start with the pass open, with a
        // playable car or without one. Those that do not apply just fail.
        return player.CanTap("Groups/Battle");
    });
    Tap(player, "Groups/Battle");
    Play(1);  // The strip slides there.
    Tap(player, "Online");
}

void Party::OpenLobby(Player& player) {
    AskForLobby(player);
    Until("the lobby", [&] { return player.CanTap("Modes/Sandbox"); });
}

void Party::Search(Player& player, const std::string& map, const std::string& mode) {
    for (const std::string& target : {"Modes/" + mode, "Maps/" + map, std::string{"Search"}}) Tap(player, target);
    Until("a match", [&] { return IsInRoom(player); });
}

void Party::StartMatch(Player& first, Player& second, const std::string& map, const std::string& mode) {
    // Returns once the first player is in a room, so the second finds somebody waiting.
    Search(first, map, mode);
    Search(second, map, mode);
    Tap(first, "Ready");
    Tap(second, "Ready");
    // A missing battle is ruled out first, because null cannot be indexed by name.
    UntilAll("the start", [](const Json& look) { return !look["battle"].is_null() && look["battle"]["started"]; });
}

void Party::StartFreePlay(const std::vector<Player*>& players) {
    // The list must not be empty and has to hold everybody in _playing, since AwaitCars expects a
    // car for each of them.
    CreateRoom(*players.front(), "Arena", "Yard");
    for (Player* guest : players | std::views::drop(1)) JoinRoom(*guest, "Yard");
    Tap(*players.front(), "Start");
    AwaitCars("Arena");
}

void Party::CreateRoom(Player& player, const std::string& map, const std::string& name, const std::string& password) {
    Tap(player, "Modes/Sandbox");
    Tap(player, "Create" + map);
    Type(player, "RoomName", name);
    if (!password.empty()) Type(player, "Password", password);
    Tap(player, "CreateRoom/Frame/Confirm");
    Until("the new room", [&] { return IsInRoom(player); });
}

void Party::JoinRoom(Player& player, const std::string& name, const std::string& password) {
    Tap(player, "Modes/Sandbox");
    Tap(player, name);
    // No confirm button is needed, as Type ends by pressing Return.
    if (!password.empty()) Type(player, "Password", password);
    Until("the room " + name, [&] { return IsInRoom(player); });
}

void Party::AwaitCars(const std::string& map) {
    UntilAll("every car",
             [&](const Json& look) { return look["scene"] == map && look["cars"].size() == _playing.size(); });
    for (Player* player : _playing) Until("the controls", [&] { return player->CanTap("Pause"); });
}

void Party::Ram(Player& attacker, Player& victim) {
    // Compares places on the ground only, x and z, and leaves out the height. Within 2 counts as
    // there.
    const auto seesAt = [](Player& watcher, Player& owner, double z) {
        const Json copy = CarNamed(watcher.Look(), OwnCar(owner.Look())["name"]);
        return std::hypot(copy["position"][0].get<double>(), copy["position"][2].get<double>() - z) < 2;
    };
    // Each game must see the other's car in its place before the run, or the two would disagree
    // about the crash. Placing both again in every round holds them there, 40 apart and facing
    // each other.
    Until("both cars to line up", [&] {
        victim.Do("place 0 0.3 -20 0 0");
        attacker.Do("place 0 0.3 20 180 0");
        return seesAt(attacker, victim, -20) && seesAt(victim, attacker, 20);
    });
    // Same place and heading as before, but with 40 instead of 0 as the last number, which sends
    // the car off.
    attacker.Do("place 0 0.3 20 180 40");
    Play(2.5);
}

int Party::TakeReward(Player& player, const std::function<void()>& atTheResults) {
    // Read before the first tap, so that the difference at the end covers all that is paid on the
    // way to the garage.
    const int before = player.Look()["dollars"];
    Tap(player, "BattleOver/Sheet/Next");
    if (atTheResults) {
        // Waits for the button without tapping it, so the results are still open when the callback
        // runs.
        Until("the results", [&] { return player.CanTap("Results/Safe/Sheet/Next"); });
        atTheResults();
    }
    for (const char* button : {"Results/Safe/Sheet/Next", "Take"}) Tap(player, button);
    Until("the garage", [&] { return player.Look()["scene"] == "Menu"; });
    return player.Look()["dollars"].get<int>() - before;
}

Json CarNamed(const Json& look, const std::string& name) {
    for (const Json& car : look["cars"]) {
        if (car["name"] == name) return car;
    }
    return nullptr;
}

}  // namespace test
