/*
 * Tests drive a relay directly, without a network or real time, by handing it transport events and
 * reading back what it tells and whom it closes. The fixture is itself the relay's outlet: notices
 * pile up per peer in told, ended connections land in closed, and the clock moves only when Wait
 * ticks it. Start has to come first, since Arrive, Say and Wait use the relay that it creates. The
 * three tests cover limits per address, growing delays after wrong passwords, and seats kept for
 * players whose connection was lost.
 */
#include <gmock/gmock.h>

#include "platform/realtime/relay/relay.h"

using namespace platform;
using namespace platform::wire;

namespace {

constexpr std::uint32_t kHome = 1;  ///< Each a machine's address.
constexpr std::uint32_t kNeighbour = 2;
constexpr std::uint32_t kElsewhere = 3;

/// The relay's rules with connections from any address that a test likes, and a clock that it turns.
class RelayRules : public testing::Test, public Outlet {
protected:
    void Start(const RelayLimits& limits) { relay.emplace(*this, limits); }

    /// A new connection from that address, greeted unless the relay turned it away.
    PeerId Arrive(std::uint32_t machine) {
        const PeerId peer = nextPeer++;
        relay->Handle({.kind = TransportEvent::Kind::Opened, .peer = peer, .machine = machine}, now);
        // A relay that turns a peer away closes it from within Handle, so closed already holds it
        // here and no greeting follows.
        if (!closed.contains(peer)) Say(peer, Hello{.gameVersion = "1"});
        return peer;
    }

    void Say(PeerId peer, const Request& request) {
        const Bytes bytes = EncodeRequest(request);
        relay->Handle({.kind = TransportEvent::Kind::Received, .peer = peer, .bytes = bytes}, now);
    }

    void Wait(double seconds) {
        // Time passes in steps of 0.05, each with its own Tick, so a notice that falls due in
        // between comes out about a step late at most.
        for (const double end = now + seconds; now < end;) relay->Tick(now += 0.05);
    }

    /// Since the last look: "Joined", the name of a refusal, or nothing yet.
    std::string Answer(PeerId peer) {
        std::string answer;
        // The exchange empties the peer's notices, so the next call tells only what is new. If
        // several answers are there, the last one wins.
        for (const Notice& notice : std::exchange(told[peer], {})) {
            if (std::holds_alternative<RoomJoined>(notice)) answer = "Joined";
            if (const auto* refused = std::get_if<EntryRefused>(&notice)) answer = NameOf(refused->reason);
        }
        return answer;
    }

    void Send(PeerId peer, const Bytes& bytes, Delivery) override { told[peer].push_back(DecodeNotice(bytes).value()); }
    void Close(PeerId peer, DisconnectCause cause) override { closed[peer] = cause; }

    std::optional<Relay> relay;
    double now = 0;
    PeerId nextPeer = 0;
    std::map<PeerId, std::vector<Notice>> told;
    std::map<PeerId, DisconnectCause> closed;
};

}  // namespace

TEST_F(RelayRules, OneAddressCannotTakeEverySeatOrEveryRoom) {
    Start({.clients = 30, .rooms = 10, .clientsPerAddress = 5, .roomsPerAddress = 3});
    std::vector<PeerId> home;
    // Five of the eight get a seat. The other three are closed although 25 of the 30 seats are
    // free, so it is the address's own limit that stops them.
    for (int i = 0; i < 8; ++i) home.push_back(Arrive(kHome));
    EXPECT_EQ(closed.size(), 3u);
    for (int i = 5; i < 8; ++i) EXPECT_EQ(closed.at(home[i]), DisconnectCause::MaxCcuReached);
    home.resize(5);

    for (int i = 0; i < 5; ++i) Say(home[i], CreateRoom{.name = "home" + std::to_string(i)});
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(Answer(home[i]), i < 3 ? "Joined" : "TooManyRoomsFromAddress") << i;
    }
    const PeerId neighbour = Arrive(kNeighbour);
    EXPECT_FALSE(closed.contains(neighbour));
    Say(neighbour, CreateRoom{.name = "next door"});
    EXPECT_EQ(Answer(neighbour), "Joined");

    // Seats and rooms come back as they are given up.
    relay->Handle(
        {.kind = TransportEvent::Kind::Closed, .peer = home[0], .cause = DisconnectCause::DisconnectByClientLogic},
        now);
    // home[0] gave up both its seat and its room, which leaves this address with four connections
    // and two rooms, and so with space for one more of each.
    Say(home[3], CreateRoom{.name = "home3"});
    EXPECT_EQ(Answer(home[3]), "Joined");
    EXPECT_FALSE(closed.contains(Arrive(kHome)));
}

TEST_F(RelayRules, WrongPasswordsWaitLongerFromOneAddressAndInOneRoomButTheRightOneGetsInAtOnce) {
    Start({.wrongSecretWait = 1});
    const PeerId host = Arrive(kHome);
    Say(host, CreateRoom{"vault", {4, {{"pass", "sesame"}}, {}, "pass"}});
    ASSERT_EQ(Answer(host), "Joined");

    // Guesses from one address, then from many: each wrong answer takes longer.
    const auto answeredAfter = [&](PeerId guesser, const std::string& guess) {
        // Answers are looked for every 0.05, so the measured time may exceed the true wait by a
        // step, which the tolerance of 0.1 allows for.
        const double asked = now;
        Say(guesser, JoinRoom{"vault", guess});
        while (Answer(guesser).empty()) Wait(0.05);
        return now - asked;
    };
    const PeerId guesser = Arrive(kElsewhere);
    EXPECT_NEAR(answeredAfter(guesser, "a"), 1, 0.1);
    EXPECT_NEAR(answeredAfter(guesser, "b"), 2, 0.1);
    // This address is new, yet it waits 4 and not 1: the room counts wrong guesses too, and the
    // third one doubles the wait again.
    EXPECT_NEAR(answeredAfter(Arrive(kElsewhere + 1), "c"), 4, 0.1);

    // While a guess waits for its answer, nothing else is judged for it; whoever knows the password is not held up.
    Say(guesser, JoinRoom{"vault", "d"});
    Say(guesser, JoinRoom{"vault", "sesame"});
    EXPECT_EQ(Answer(guesser), "NotAllowed");
    const PeerId friendFromTheGuessersAddress = Arrive(kElsewhere);
    Say(friendFromTheGuessersAddress, JoinRoom{"vault", "sesame"});
    EXPECT_EQ(Answer(friendFromTheGuessersAddress), "Joined");
    Wait(9);
    EXPECT_EQ(Answer(guesser), "WrongSecret");
}

TEST_F(RelayRules, ASeatWaitsUnseenForAPlayerWhoseConnectionWasLost) {
    Start({.keptSeatWindow = 20});
    const PeerId master = Arrive(kHome), other = Arrive(kNeighbour);
    Say(master, CreateRoom{.name = "arena", .options = {.maxPlayers = 2}});
    Say(other, JoinRoom{.name = "arena"});
    const auto ticketOf = [&](PeerId peer) {
        for (const Notice& notice : told[peer]) {
            if (const auto* joined = std::get_if<RoomJoined>(&notice)) return joined->ticket;
        }
        return Ticket{};
    };
    const Ticket ticket = ticketOf(master);
    told.clear();

    // The argument kind matters only for its type; its value is ignored.
    const auto heard = [&](PeerId peer, auto kind) {
        return std::ranges::count_if(told[peer],
                                     [](const Notice& n) { return std::holds_alternative<decltype(kind)>(n); });
    };
    relay->Handle({.kind = TransportEvent::Kind::Closed, .peer = master}, now);  // Silence, not a goodbye.
    // 15 lies within the window of 20, so the other player hears of a new master but not of anyone
    // leaving.
    Wait(15);
    EXPECT_EQ(heard(other, PlayerLeft{}), 0);
    EXPECT_EQ(heard(other, SetMaster{}), 1) << "the master's duties go on without it";

    const PeerId back = Arrive(kHome);
    Say(back, RejoinRoom{"arena", ticket});
    // The ticket is read before Answer is called, because Answer empties the notices that hold it.
    const Ticket nextTicket = ticketOf(back);
    EXPECT_EQ(Answer(back), "Joined") << "a full room keeps the seat of whoever comes back";
    EXPECT_EQ(heard(other, PlayerEntered{}), 0);

    relay->Handle({.kind = TransportEvent::Kind::Closed, .peer = back}, now);
    // The window starts anew with the second loss. 21 is past it, so the seat is given up and the
    // other player hears of it once.
    Wait(21);
    EXPECT_EQ(heard(other, PlayerLeft{}), 1);
    const PeerId tooLate = Arrive(kHome);
    Say(tooLate, RejoinRoom{"arena", nextTicket});
    EXPECT_EQ(Answer(tooLate), "NoSeatKept");
}
