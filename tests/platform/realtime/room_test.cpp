/*
 * Tests run whole clients against a relay and check what the members of a room get to see of one
 * another. Peers send, Until waits for a condition to hold, and Settle comes before checks on
 * everything that has arrived, or on nothing having arrived. Where a test needs a cut or poor
 * line, a peer connects through a LossyProxy instead of directly. The tests cover event delivery
 * and caching, the master role, rejoining, rights, misuse and the causes given for a closed
 * connection.
 */
#include <gmock/gmock.h>

#include "tests/support/lossy_proxy.h"
#include "tests/support/relay_fixture.h"

using namespace platform;
using test::LossyProxy;
using test::Peer;
using testing::ElementsAre;

namespace {

using Rooms = test::RelayFixture;

void SendCached(Peer& from, std::uint8_t code, int value) {
    from.SendEvent(code, {value}, Receivers::Others, Caching::AddToRoomCache);
}

std::vector<int> ValuesSeenBy(const Peer& peer) {
    std::vector<int> values;
    // Only the value at index 0 is read, so each event has to start with an int. The result keeps
    // the order of arrival.
    for (const RoomEvent& event : peer.events) values.push_back(event.data.Get<int>(0));
    return values;
}

TEST_F(Rooms, EventsCarryEveryKindOfValueAndTheirTrueSender) {
    Peer& master = Member();
    Peer& guest = Member();
    Peer& outsider = Member("elsewhere");
    const Payload data{true, -7, 0.25f, "你好", engine::Vec2(1, 2), engine::Vec3(3, 4, 5), engine::Quat(0, 1, 0, 0)};
    guest.SendEvent(1, data);
    Until([&] { return master.events.size() == 1; });
    master.SendEvent(2, {}, Receivers::All);
    Until([&] { return master.events.size() == 2 && guest.events.size() == 1; });

    EXPECT_EQ(master.events[0].data, data);
    EXPECT_EQ(master.events[0].sender.number, guest.PlayerNumber());
    EXPECT_FALSE(master.events[0].sender.isMaster);
    EXPECT_EQ(guest.events[0].code, 2);
    EXPECT_TRUE(guest.events[0].sender.isMaster);
    Settle(outsider, outsider);
    EXPECT_TRUE(outsider.events.empty());

    guest.SetNickname("Ann");
    Until([&] { return master.CurrentRoom().players.back().nickname == "Ann"; });
    Until([&] { return std::abs(master.ServerTime() - guest.ServerTime()) < 0.02; });
}

TEST_F(Rooms, AFullCacheKeepsAnnouncementsAndALeaversEventsGoWithThem) {
    StartRelay({.cachedEvents = 6});
    Peer& master = Member();
    Peer& leaver = Member();
    SendCached(master, 1, 100);
    // Settling between the two senders fixes the order in the cache: 100 goes in before 200.
    Settle(master, leaver);
    SendCached(leaver, 1, 200);
    Settle(leaver, master);
    // With space for 6, the cache holds 100, 200 and the last four of these, 16 to 19; then 300
    // takes the place of 16. So the oldest event of the repeated code gives way, and not the
    // oldest of all, which is 100.
    for (int health = 0; health < 20; ++health) SendCached(master, 7, health);
    master.SendEvent(7, {999});
    SendCached(master, 10, 300);
    Settle(master, leaver);

    Peer& late = Member();
    Settle(late, late);
    EXPECT_THAT(ValuesSeenBy(late), ElementsAre(100, 200, 17, 18, 19, 300));

    leaver.LeaveRoom();
    Until([&] { return leaver.IsReady(); });
    Peer& later = Member();
    Settle(later, later);
    EXPECT_THAT(ValuesSeenBy(later), ElementsAre(100, 17, 18, 19, 300));
}

TEST_F(Rooms, OneWhoFloodsTheCacheLosesOnlyItsOwnEvents) {
    Peer& ann = Member();
    Peer& bob = Member();
    Peer& flooder = Member();
    SendCached(ann, 1, 100);
    SendCached(bob, 1, 200);
    SendCached(flooder, 1, 300);
    for (std::uint8_t code = 20; code < 60; ++code) {
        // Values from 10020 to 10059 mark the flooder's large events, as no other value here
        // exceeds 499. Each has its own code and 3750 characters of text, so none is merely an
        // update of another.
        Payload large{10000 + code};  // As large as an event may be.
        for (int piece = 0; piece < 15; ++piece) large.values.emplace_back(std::string(250, 'x'));
        ASSERT_TRUE(flooder.SendEvent(code, large, Receivers::Others, Caching::AddToRoomCache));
    }
    for (int health = 0; health < 500; ++health) SendCached(ann, 7, health);
    Settle(flooder, bob);
    Settle(ann, bob);

    Peer& late = Member();
    Settle(late, late);
    const std::vector<int> seen = ValuesSeenBy(late);
    EXPECT_THAT(seen, testing::IsSupersetOf({100, 200, 499}));
    EXPECT_THAT(seen, testing::Not(testing::Contains(0))) << "the oldest of Ann's updates make room for hers";
    EXPECT_LT(std::ranges::count_if(seen, [](int value) { return value > 10000; }), 40);
}

TEST_F(Rooms, TheMasterRolePassesByChoiceOnLeavingAndOnTimeOut) {
    StartRelay({.timeout = 3});
    Address();
    LossyProxy proxy(relay->Port(), {});
    Peer& first = Member();
    Peer& second = Member("room", {.address = proxy.Address(), .gameVersion = "1", .timeout = 3});
    Peer& third = Member();
    Peer& fourth = Member();

    first.SetMaster(fourth.PlayerNumber());
    Until([&] { return fourth.IsMaster() && !first.IsMaster(); });
    first.Disconnect();
    Until([&] { return fourth.CurrentRoom().playerCount == 3; });
    EXPECT_TRUE(fourth.IsMaster());
    // With fourth gone, second and third are left, and second, who joined earlier, takes over.
    fourth.LeaveRoom();
    Until([&] { return second.IsMaster(); });
    proxy.Cut(true);
    // Both ends have to notice the silence by themselves: the relay passes the role on, and
    // second's own client gives up with ClientTimeout.
    Until([&] { return third.IsMaster() && second.cause; });
    EXPECT_EQ(second.cause, DisconnectCause::ClientTimeout);
    EXPECT_EQ(first.cause, DisconnectCause::DisconnectByClientLogic);
}

TEST_F(Rooms, APlayerWhoDroppedOutRejoinsAClosedRoomUnderTheSameNumberButAStrangerDoesNot) {
    StartRelay({.timeout = 600});  // So the relay still believes in the old connection.
    Peer& master = Member();
    LossyProxy proxy(relay->Port(), {});
    Peer& guest = Member("room", {.address = proxy.Address(), .gameVersion = "1", .timeout = 3});
    SendCached(master, 1, 100);
    master.SetRoomOpen(false);
    Settle(master, guest);
    // Emptied so that the 100 found after rejoining can only be the cached event, sent again.
    guest.events.clear();

    proxy.Cut(true);
    Until([&] { return guest.cause.has_value(); });
    proxy.Cut(false);
    ASSERT_TRUE(guest.ReconnectAndRejoin());
    ASSERT_EQ(Answer(guest), std::nullopt);
    Settle(guest, guest);
    Settle(master, master);
    // Number 2, together with a count of two below, shows that the player took its old seat back
    // instead of being added as a third.
    EXPECT_EQ(guest.PlayerNumber(), 2);
    EXPECT_THAT(ValuesSeenBy(guest), ElementsAre(100));
    EXPECT_EQ(master.CurrentRoom().playerCount, 2);

    Peer& forger = Connect();
    // The notice is fed to the client as if the relay had sent it, so that the client tries to
    // rejoin seat 2 with a made-up ticket.
    forger.Receive(wire::EncodeNotice(wire::RoomJoined{.room = master.CurrentRoom(), .number = 2, .ticket = 1}), 0);
    forger.Disconnect();
    forger.ReconnectAndRejoin();
    EXPECT_EQ(Answer(forger), Refusal::NoSeatKept);
}

TEST_F(Rooms, ARequestWithoutTheRightIsOnlyRefused) {
    Peer& master = Member();
    Peer& guest = Member();
    // A player's ids start at its number times kViewIdsPerPlayer, so the master, number 1, and the
    // guest, number 2, each have one from their own range here, while 5 belongs to neither.
    const int levelView = 5, mastersView = kViewIdsPerPlayer + 1, guestsView = 2 * kViewIdsPerPlayer + 1;
    const std::vector<wire::Request> forbidden{
        wire::SetOpen{false},
        wire::SetMaster{2},
        wire::SetScene{"Arena"},
        wire::SetProperties{{{"C1", "WAR"}}},
        wire::DestroyObject{mastersView},
        wire::DestroyObject{levelView},
        wire::CreateObject{mastersView},
        wire::StreamRecord{mastersView},
        wire::StreamRecord{levelView},
    };
    for (const wire::Request& request : forbidden) {
        const int before = guest.RefusedRequests();
        guest.SendInRoom(request);
        Until([&] { return guest.RefusedRequests() > before; });
    }
    // The guest may send for its own object. That this record is the first that the master holds
    // shows that the two forbidden ones were not passed on.
    guest.SendInRoom(wire::StreamRecord{guestsView});
    Until([&] { return !master.records.empty(); });

    const Room& room = master.CurrentRoom();
    EXPECT_EQ(master.records[0].viewId, guestsView);
    EXPECT_TRUE(room.isOpen && master.IsMaster() && room.scene.empty() && room.properties.empty());
    EXPECT_TRUE(master.created.empty() && master.destroyed.empty());
}

TEST_F(Rooms, NonsenseOrAFloodCostsOnlyItsSenderTheConnection) {
    StartRelay({.creditPerSecond = 2, .creditSavings = 100});
    Peer& bystander = Member();
    using wire::EncodeRequest;
    const wire::Bytes event = EncodeRequest(wire::SendEvent{1, {5}});
    const auto eventOf = [](std::size_t count, std::size_t length) {
        wire::SendEvent request;
        request.data.values.assign(count, std::string(length, 'x'));
        return EncodeRequest(request);
    };
    const auto kMalformed = DisconnectCause::DisconnectByDisconnectMessage;
    // 33 short values fail by their count and a string of 257 by its length. 32 strings of 256
    // stay below both, so it is their 8192 characters together that are refused. The Hello fails
    // because this connection has already greeted, and 1000 pings use up the savings of 100 far
    // faster than 2 a second refill them.
    const std::tuple<wire::Bytes, int, DisconnectCause> cases[] = {
        {{200}, 1, kMalformed},
        {{event.begin(), event.end() - 1}, 1, kMalformed},
        {eventOf(33, 1), 1, kMalformed},
        {eventOf(1, 257), 1, kMalformed},
        {eventOf(32, 256), 1, kMalformed},
        {EncodeRequest(wire::SendEvent{.caching = Caching(9)}), 1, kMalformed},
        {EncodeRequest(wire::Hello{}), 1, kMalformed},
        {EncodeRequest(wire::Ping{}), 1000, DisconnectCause::DisconnectByOperationLimit},
    };
    for (const auto& [bytes, times, expected] : cases) {
        // A bare transport can send bytes that a client would not. It greets and joins the
        // bystander's room first, so the bytes are judged as a member's, and an event that slipped
        // through would show up at the bystander.
        const auto raw = wire::Transport::Open({});
        raw->Connect(*wire::Address::Parse(Address()));
        std::optional<DisconnectCause> cause;
        Until([&] {
            raw->Poll([&](const wire::TransportEvent& news) {
                if (news.kind == wire::TransportEvent::Kind::Closed) cause = news.cause;
                if (news.kind != wire::TransportEvent::Kind::Opened) return;
                raw->Send(news.peer, EncodeRequest(wire::Hello{.gameVersion = "1"}), wire::Delivery::Reliable);
                raw->Send(news.peer, EncodeRequest(wire::JoinRoom{"room"}), wire::Delivery::Reliable);
                for (int i = 0; i < times; ++i) raw->Send(news.peer, bytes, wire::Delivery::Reliable);
            });
            return cause.has_value();
        });
        EXPECT_EQ(cause, expected);
    }
    Settle(bystander, bystander);
    EXPECT_TRUE(bystander.events.empty());
    EXPECT_EQ(bystander.CurrentRoom().playerCount, 1);
}

TEST_F(Rooms, EventsArriveOnceAndInOrderOverABadNetwork) {
    StartRelay({.timeout = 80});
    LossyProxy proxy(relay->Port(), {.loss = 0.2, .delay = 0.1, .jitter = 0.05});
    const ConnectOptions options{.address = proxy.Address(), .gameVersion = "1", .timeout = 80};
    Peer& sender = Member("room", options);
    Peer& receiver = Member("room", options);

    std::vector<int> sent;
    for (int value = 0; value < 200; ++value) {
        sender.SendEvent(1, {value});
        sent.push_back(value);
    }
    Settle(sender, receiver);
    // Comparing the whole lists catches a lost, a doubled and a swapped event alike.
    EXPECT_EQ(ValuesSeenBy(receiver), sent);
}

TEST_F(Rooms, EveryEndOfAConnectionNamesItsCause) {
    StartRelay({.clients = 2});
    Peer& stays = Connect();
    RealtimeClient frozen;  // Its game stops running.
    frozen.Connect({.address = Address()});
    // This client is not one of the fixture's peers, so it has to be polled by hand. The comma
    // leaves IsReady alone as the condition.
    Until([&] { return frozen.Poll(), frozen.IsReady(); });
    EXPECT_EQ(Connect().cause, DisconnectCause::MaxCcuReached);
    frozen.SetKeepAlive(0.1);
    // Nobody polls frozen any more, so it drops off the relay. The count is checked first, so a
    // new connection is tried only once the seat is free.
    Until([&] { return stays.PlayersOnRelay() == 1 && Connect().IsReady(); });

    EXPECT_EQ(Connect({.address = "no port"}).cause, DisconnectCause::ServerAddressInvalid);
    const std::string address = Address();
    relay.reset();
    Until([&] { return stays.cause.has_value(); });
    EXPECT_EQ(stays.cause, DisconnectCause::DisconnectByServerLogic);
    EXPECT_EQ(Connect({.address = address, .timeout = 0.2}).cause, DisconnectCause::ExceptionOnConnect);
}

}  // namespace
