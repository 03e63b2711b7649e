/*
 * Checks how the relay matches players with rooms: the filter language, the lobby lists, the
 * refusals and the protection of a room's secret. Peers are plain clients that send a request and
 * then wait in Answer, which gives no value on success and a Refusal otherwise. Waiting for each
 * answer keeps the order of events fixed between peers on different connections.
 */
#include "platform/realtime/relay/match_filter.h"
#include "tests/support/relay_fixture.h"

using namespace platform;
using test::Peer;

namespace {

using Matching = test::RelayFixture;

const Lobby kListed{"free", LobbyKind::Listed};
const Lobby kFiltered{"duels", LobbyKind::Filtered};

// "private" is deliberately missing from the lobby keys, so that tests can tell what is seen only
// inside a room.
RoomOptions Options(int maxPlayers, const std::string& mode, const std::string& password = "") {
    return {.maxPlayers = maxPlayers,
            .properties = {{"mode", mode}, {"password", password}, {"private", "x"}},
            .lobbyKeys = {"mode", "password"},
            .secretKey = "password"};
}

// No value means that the text does not parse; false means that it parses but the room does not
// fit.
TEST(MatchFilter, ComparesTextsAndNumbersAndRefusesEverythingElse) {
    // Property values are texts. Against a bare number "10" counts as ten and passes > 9, but
    // against '9' it is compared as text and comes first, so > fails. An AND within quotes does
    // not divide the filter, and a missing property fails even <>.
    const RoomProperties room{{"C0", "Time AND more"}, {"Level", "10"}};
    const std::pair<const char*, std::optional<bool>> cases[] = {
        {"", true},
        {"C0 = 'Time AND more'", true},
        {" C0<>'x' AND Level >= 10 AND Level > 9 ", true},
        {"Level > '9'", false},
        {"Level != 10", false},
        {"C0 = 'Time AND more' AND Level < -1", false},
        {"Missing <> 'x'", false},
        {"C0 > 1", false},
        {"C0 = 'x' OR Level = 10", std::nullopt},
        {"C0 = 'x'; DROP TABLE rooms", std::nullopt},
        {"C0 = 'x' AND", std::nullopt},
        {"C0 = 'x", std::nullopt},
        {"C0 =< 1", std::nullopt},
        {"C0 = C0", std::nullopt},
    };
    for (const auto& [text, expected] : cases) {
        const auto filter = MatchFilter::Parse(text);
        EXPECT_EQ(filter ? std::optional(filter->Accepts(room)) : std::nullopt, expected) << text;
    }
}

TEST_F(Matching, InTheFilteredLobbyFilterAndPlayerLimitAloneDecide) {
    const auto host = [&](const Lobby& lobby, const std::string& name, const RoomOptions& options) {
        Peer& peer = InLobby(lobby);
        peer.CreateRoom(name, options);
        ASSERT_EQ(Answer(peer), std::nullopt);
    };
    // The first three rooms are each wrong in one respect: lobby, mode or size.
    host(kListed, "a: other lobby", Options(2, "Time"));
    host(kFiltered, "b: other mode", Options(2, "Kills"));
    host(kFiltered, "c: other size", Options(4, "Time"));
    // Its password differs from the empty one in the request, yet the peer gets in: in this lobby
    // the secret does not decide.
    host(kFiltered, "d: right", Options(2, "Time", "9274"));

    const MatchRequest match{kFiltered, 2, "mode = 'Time'", {{"password", ""}}};
    Peer& first = Connect();
    first.JoinRandomRoom(match);
    EXPECT_EQ(Answer(first), std::nullopt);
    EXPECT_EQ(first.CurrentRoom().name, "d: right");

    Peer& second = Connect();
    // The host and the first peer fill the room of two. "private" is no lobby key, so a filter
    // cannot find a room by it.
    const std::pair<const char*, Refusal> refused[] = {{"mode = 'Time'", Refusal::NoMatch},  // It is full now.
                                                       {"private = 'x'", Refusal::NoMatch},
                                                       {"mode = '' OR 1 = 1", Refusal::BadFilter}};
    for (const auto& [filter, refusal] : refused) {
        second.JoinRandomRoom({kFiltered, 2, filter});
        EXPECT_EQ(Answer(second), refusal) << filter;
    }
}

TEST_F(Matching, ListsFollowRoomsAndShowOnlyLobbyPropertiesOfOurVersion) {
    Peer& watcher = InLobby(kListed);
    Peer& stranger = Connect({.gameVersion = "2"});
    stranger.JoinLobby(kListed);
    stranger.CreateRoom("newer", {});
    // The foreign room must exist before the lists are checked, or its absence would prove
    // nothing.
    Answer(stranger);
    Peer& host = InLobby(kListed);
    host.CreateRoom("room", Options(4, "Sandbox"));
    Answer(host);
    Peer& guest = Member();

    Until([&] { return watcher.rooms["room"].playerCount == 2; });
    EXPECT_EQ(watcher.rooms["room"].properties, (RoomProperties{{"mode", "Sandbox"}, {"password", ""}}));
    // Inside the room the property is visible, though the list leaves it out.
    EXPECT_EQ(guest.CurrentRoom().Property("private"), "x");
    Peer& late = InLobby(kListed);
    Until([&] { return !late.rooms.empty(); });
    // A peer that comes late gets the rooms already there, again without the one of version 2.
    EXPECT_EQ(late.rooms.size(), 1u);
    EXPECT_FALSE(watcher.rooms.contains("newer"));

    // The room disappears from the list only after both of its players have gone.
    host.LeaveRoom();
    guest.Disconnect();
    Until([&] { return watcher.rooms["room"].isRemoved; });
}

TEST_F(Matching, EntryIsRefusedWithItsReason) {
    // "closed" and "full" use up both places, so a third room is one too many.
    StartRelay({.rooms = 2});
    Peer& host = Member("closed");
    host.SetRoomOpen(false);
    Settle(host, host);
    Peer& alone = Connect();
    alone.CreateRoom("full", {.maxPlayers = 1});
    Answer(alone);

    Peer& peer = Connect();
    // Functions, so that each request is sent only after the answer to the one before. Some
    // requests offend twice: creating "full" also exceeds the room count, but the taken name is
    // reported, and for "huge" the size is.
    const std::pair<std::function<bool()>, Refusal> cases[] = {
        {[&] { return peer.JoinRoom("closed"); }, Refusal::RoomClosed},
        {[&] { return peer.JoinRoom("full"); }, Refusal::RoomFull},
        {[&] { return peer.JoinRoom("nowhere"); }, Refusal::NoSuchRoom},
        {[&] { return peer.CreateRoom("full", {}); }, Refusal::NameTaken},
        {[&] { return peer.CreateRoom("third", {}); }, Refusal::TooManyRooms},
        {[&] { return peer.CreateRoom("huge", {.maxPlayers = 1000}); }, Refusal::NotAllowed},
    };
    for (const auto& [ask, refusal] : cases) {
        ASSERT_TRUE(ask());
        EXPECT_EQ(Answer(peer), refusal);
    }
}

TEST_F(Matching, TheSecretIsNeverShownAndWrongTriesAreSlowedEvenOverANewConnection) {
    StartRelay({.wrongSecretWait = 0.3});
    Peer& host = InLobby(kListed);
    host.CreateRoom("room", Options(4, "Sandbox", "hunter2"));
    Answer(host);
    host.SetRoomProperties(host.CurrentRoom().properties);  // Writing the mask back must not make it the secret.
    Settle(host, host);

    Peer& guesser = InLobby(kListed);
    Until([&] { return guesser.rooms.contains("room"); });
    EXPECT_EQ(guesser.rooms["room"].Property("password"), kHiddenSecret);
    // Without the password a random join passes over the protected room in the listed lobby.
    guesser.JoinRandomRoom({.lobby = kListed});
    EXPECT_EQ(Answer(guesser), Refusal::NoMatch);

    const double start = wire::WallSeconds();
    for (const char* guess : {"*", ""}) {
        guesser.JoinRoom("room", guess);
        EXPECT_EQ(Answer(guesser), Refusal::WrongSecret);
    }
    // A new connection does not shed the delay earned by the two wrong tries.
    Peer& again = Connect();
    again.JoinRoom("room", "hunter2");
    EXPECT_EQ(Answer(again), std::nullopt);
    // The wait doubles: 0.3 seconds after the first wrong try and 0.6 after the second, 0.9 in
    // all.
    EXPECT_GE(wire::WallSeconds() - start, 0.3 + 0.6);
    // Even a player who gave the right password sees only the mask.
    EXPECT_EQ(again.CurrentRoom().Property("password"), kHiddenSecret);
}

}  // namespace
