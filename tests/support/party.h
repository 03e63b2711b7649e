#pragma once

#include <functional>

#include <deque>

#include "tests/support/player.h"

namespace test {

/// People playing online: a crumple-relay process, and a game process for each of them.
///
/// A game only runs while it is told to, so whatever needs more than one of them goes through `Play` and `Until`.
class Party {
public:
    explicit Party(const std::vector<std::string>& relayArguments = {});

    std::uint16_t RelayPort() const { return _port; }
    std::string RelayAddress() const { return fmt::format("127.0.0.1:{}", _port); }
    void KillRelay() { _relay->Kill(); }
    /// On the same port.
    void RestartRelay();

    /// Somebody new, in the lobby under this nickname. The arguments go to the tool; `inGarage` is played first.
    Player& Add(const std::string& nickname, std::vector<std::string> arguments = {},
                const std::function<void(Player&)>& inGarage = {});
    /// Their game stands still until they are welcomed back, and may be quit or killed.
    void Dismiss(Player& player) { std::erase(_playing, &player); }
    void Welcome(Player& player) { _playing.push_back(&player); }

    /// Everybody plays for so long, in step.
    void Play(double seconds);
    /// Everybody plays until `done` holds. Throws, naming `what`, when it never does.
    void Until(const std::string& what, const std::function<bool()>& done);
    /// The same, until it holds for what each of them sees.
    void UntilAll(const std::string& what, const std::function<bool(const Json& look)>& done);
    /// Taps as soon as the control can be reached.
    void Tap(Player& player, const std::string& target);
    void Type(Player& player, const std::string& field, const std::string& text);

    /// Taps from the menu to the lobby, without waiting for the relay.
    void AskForLobby(Player& player);
    void OpenLobby(Player& player);
    /// From the lobby into a two-player room, which it makes if nobody is waiting.
    void Search(Player& player, const std::string& map, const std::string& mode);
    /// From the lobby until the countdown is over, for a party of these two. The first is the master.
    void StartMatch(Player& first, Player& second, const std::string& map, const std::string& mode);
    /// From the lobby into a new room of free play.
    void CreateRoom(Player& player, const std::string& map, const std::string& name, const std::string& password = "");
    /// From the lobby into that room, or its level if it has started.
    void JoinRoom(Player& player, const std::string& name, const std::string& password = "");
    /// Everybody plays in the arena, in a room of free play that the first has made.
    void StartFreePlay(const std::vector<Player*>& players);
    /// Until everybody drives in `map` and sees a car for each.
    void AwaitCars(const std::string& map);
    /// A crash head on, in the arena's lane.
    void Ram(Player& attacker, Player& victim);
    /// From the end of a battle through the awards to the garage, stopping at the results for `atTheResults` when
    /// given. Returns the Dollars paid.
    int TakeReward(Player& player, const std::function<void()>& atTheResults = {});

private:
    std::vector<std::string> _relayArguments;
    std::optional<ChildProcess> _relay;
    std::uint16_t _port = 0;
    std::deque<Player> _players;
    std::vector<Player*> _playing;
};

/// The car of that name among those in `look`; null when there is none.
Json CarNamed(const Json& look, const std::string& name);

}  // namespace test
