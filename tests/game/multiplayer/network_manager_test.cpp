/*
 * Tests the way into and out of rooms, and the rules for what may come in from other players. The
 * Online fixture runs the manager against a local relay and notes its callbacks in one list, in
 * the order they fire, while peers play the other side. The tests without the fixture need no
 * connection: they check the layout of the standings message and who is entitled to send which
 * event. Network steps take effect later, so each is followed by a wait for its result.
 */
#include "game/multiplayer/network_manager.h"

#include <gmock/gmock.h>

#include "engine/scene/world.h"
#include "game/game_shell/var_static.h"
#include "game/multiplayer/event_rules.h"
#include "game/multiplayer/raise_event_sender.h"
#include "game/multiplayer/room_extension.h"
#include "game/multiplayer/standings_message.h"
#include "platform/realtime/realtime.h"
#include "platform/realtime/wire/messages.h"
#include "platform/storage/settings.h"
#include "tests/support/log_capture.h"
#include "tests/support/relay_fixture.h"

namespace game {
namespace {

using namespace engine;
using namespace platform;
using testing::ElementsAre;

class Online : public test::RelayFixture {
protected:
    // The relay's address is stored before Realtime is installed, and the services are added after
    // that. The handlers only append to the list, so a test can compare the whole sequence at the
    // end.
    Online() {
        gameRuns = true;
        Settings::Set("relay.address", Address());
        Realtime::Install();
        SceneObject& services = World::Create("Services");
        services.Add<NetworkManager>();
        services.Add<RaiseEventSender>();
        NetworkManager::OnConnectedRandomRoomFailed.Add([this] { heard.push_back("no match"); });
        NetworkManager::OnRoomRefused.Add([this](Refusal why) { heard.emplace_back(NameOf(why)); });
        NetworkManager::OnDisconnectedRoom.Add([this] { heard.push_back("left room"); });
        NetworkManager::OnDisconnect.Add([this] { heard.push_back("disconnected"); });
    }

    // Leaves the client in the given lobby. It can also be called from inside a room, where
    // connecting anew first leaves that room.
    void EnterLobby(const Lobby& lobby) {
        NetworkManager::ConnectToServer();
        Until([&] { return client.IsReady(); });
        NetworkManager::JoinLobby(lobby);
        Until([&] { return client.CurrentLobby() == lobby; });
    }

    // The count is of everything heard since the test began, as the list is not cleared between
    // steps. After one message, waiting for two more means asking for 3.
    void AwaitHeard(std::size_t count) {
        Until([&] { return heard.size() >= count; });
    }

    // Initialised before the constructor body, and so before Realtime::Install. The tests depend
    // on Client() giving the same object afterwards.
    RealtimeClient& client = Realtime::Client();
    std::vector<std::string> heard;
};

TEST_F(Online, AFailedRandomMatchMakesTheRoomThatTheNextPlayerFinds) {
    const test::LogCapture log;
    EnterLobby(NetworkManager::customLobby);
    // No room exists yet, so the match must fail and report "no match".
    NetworkManager::JoinRandomRoom(Scenes::Arena, CompetitionType::DeathMatch);
    AwaitHeard(1);
    // Names run from ROOM_00000 to ROOM_05999.
    EXPECT_THAT(NetworkManager::GenerateName(), testing::MatchesRegex("ROOM_0[0-5][0-9]{3}"));
    NetworkManager::CreateRoom("duel", "hunter2", Scenes::Arena, CompetitionType::DeathMatch, 2);
    Until([&] { return client.InRoom(); });

    test::Peer& rival = Connect();
    // The rival finds the room by its lobby properties: C0 holds the competition type and C1 the
    // scene. No refusal in the answer means that it got in.
    rival.JoinRandomRoom({NetworkManager::customLobby, 2, "C0 = 'DeathMatch' AND C1 = 'Arena'"});
    EXPECT_EQ(Answer(rival), std::nullopt);
    // Without a stored list of free points the answer is 0.
    EXPECT_EQ(RoomExtension::GetFreeSpawnPoint(client.CurrentRoom(), 4), 0);
    RoomExtension::SetFreeSpawnPoints(client.CurrentRoom(), {3, 1});
    // The points travel as text, each followed by a slash, and reach the rival a little later. The
    // first in the list, 3, is the one handed out.
    Until([&] { return RoomExtension::GetPoint(rival.CurrentRoom()) == "3/1/"; });
    EXPECT_EQ(RoomExtension::GetFreeSpawnPoint(rival.CurrentRoom(), 4), 3);
    // The room's password must not turn up in the log.
    EXPECT_THAT(log.infos, testing::Each(testing::Not(testing::HasSubstr("hunter2"))));

    NetworkManager::LeaveRoom();
    AwaitHeard(3);
    EXPECT_THAT(heard, ElementsAre("no match", "left room", "disconnected"));
    EXPECT_FALSE(VarStatic::Multyplayer);
}

TEST_F(Online, TheRoomListStaysFreshAndAPasswordGoesWithTheJoin) {
    EnterLobby(NetworkManager::defaultLobby);
    test::Peer& host = InLobby(NetworkManager::defaultLobby);
    host.CreateRoom("locked", {4, RoomExtension::GenerateCustomProperties("WAR", "Sandbox", "1234", ""),
                               RoomExtension::GetLobbyProperties(), RoomExtension::PASSWORD_KEY});
    // A reference, so the checks below see the list as it changes.
    const auto& rooms = NetworkManager::cashedRoomList;
    Until([&] { return rooms.size() == 1; });
    Connect().JoinRoom("locked", "1234");
    Until([&] { return rooms[0].playerCount == 2; });

    // The list does not give the password away: what GetPassword reads from a listed room is
    // refused as WrongSecret, and only the real one opens the room.
    NetworkManager::JoinRoom("locked", RoomExtension::GetPassword(rooms[0]));
    AwaitHeard(1);
    NetworkManager::JoinRoom("locked", "1234");
    Until([&] { return client.InRoom(); });

    // Leaving the old room must not close the new connection.
    EnterLobby(NetworkManager::defaultLobby);
    EXPECT_THAT(heard, ElementsAre("WrongSecret", "left room", "disconnected"));
    EXPECT_TRUE(VarStatic::Multyplayer);
}

TEST_F(Online, ReceiversSeeNoEventOfAWrongShapeAndOnlyLevelsAreFollowed) {
    World::RegisterScene("Menu", [](Scene&) {});
    // This peer enters the room before the game does, which makes it the master and so entitled to
    // send the gift and the scene below.
    test::Peer& master = Member();
    EnterLobby(NetworkManager::defaultLobby);
    NetworkManager::JoinRoom("room");
    Until([&] { return client.InRoom(); });
    std::vector<EventType> received;
    RaiseEventSender::OnGetEvent.Add([&](EventType code, const RoomEvent&) { received.push_back(code); });

    std::vector<std::string> refused;
    Realtime::OnSceneRefused.Add([&](const std::string& scene) { refused.push_back(scene); });

    // One text is not a valid payload for any event code, so none of these 256 may reach the
    // receivers.
    for (int code = 0; code < 256; ++code) master.SendEvent(code, {"nonsense"});
    master.SendEvent(2, {1});
    // Sent last, so that its refusal also marks the point where the events before it have been
    // dealt with. The scene is registered and could be loaded, yet it is refused because it is no
    // level.
    master.SendInRoom(wire::SetScene{"Menu"});
    Until([&] { return !refused.empty(); });
    EXPECT_THAT(received, ElementsAre(EventType::SPAWN_GIFT));
    EXPECT_THAT(refused, ElementsAre("Menu"));
    EXPECT_NE(World::ActiveScene().Name(), "Menu");
    EXPECT_TRUE(client.InRoom());
}

TEST(StandingsMessage, GoesOutInTheBytesItAlwaysHadAndComesBackWhole) {
    const BattleFigures ann{._index = 2,
                            ._raceIndex = 1,
                            ._name = "Ann",
                            ._assetName = "vaz2109",
                            ._kills = 3,
                            ._dealtDamage = 40,
                            ._receivedDamage = 12,
                            ._score = 190,
                            ._distance = 1.5f,
                            ._dead = true,
                            ._deaths = 1};
    // The view id is not part of the figures: it is passed separately and goes last, as the
    // twelfth value.
    const Payload sent = StandingsMessage::Write(ann, 2001);
    EXPECT_EQ(sent, (Payload{2, 1, "Ann", "vaz2109", 3, 40, 12, 190, 1.5f, true, 1, 2001}));
    std::string bytes;
    for (const std::uint8_t byte :
         wire::EncodeRequest(wire::SendEvent{static_cast<std::uint8_t>(EventType::UPDATE_BATTLE_STATS), sent,
                                             Receivers::Others, Caching::AddToRoomCache})) {
        bytes += fmt::format("{:02x}", byte);
    }
    // As the game's earlier versions send it, so that they can still play together.
    EXPECT_EQ(
        bytes,
        "0a0a0c0001020000000101000000030300416e6e03070076617a3231303901030000000128000000010c00000001be000000020000"
        "c03f0001010100000001d10700000004");

    ASSERT_TRUE(StandingsMessage::IsWellFormed(sent));
    EXPECT_EQ(StandingsMessage::ViewIdOf(sent), 2001);
    BattleFigures received;
    StandingsMessage::Read(sent, received);
    // Writing the figures again compares every field that is sent, without comparing the two
    // structures one by one.
    EXPECT_EQ(StandingsMessage::Write(received, 2001), sent);
    Payload shortOfAFigure = sent;
    // Takes out the kills, which leaves eleven values and moves the later ones a place forward.
    shortOfAFigure.values.erase(shortOfAFigure.values.begin() + 4);
    EXPECT_FALSE(StandingsMessage::IsWellFormed(shortOfAFigure));
}

// Each case is tried with the sender who may send it and with one who may not, so a rule that is
// too strict fails as surely as one that is too lax.
TEST(EventRules, CountAnEventOnlyFromWhoeverMaySendIt) {
    using enum EventType;
    // A sender is a player's number and whether that player is the master. The car's id lies in
    // player 2's block, so the master cannot speak for it.
    const Sender master{1, true}, owner{2, false};
    const int car = 2 * kViewIdsPerPlayer + 1;
    const Vec3 place;
    const std::tuple<EventType, Payload, Sender, Sender> cases[]{
        {SPAWN_PLAYER, {place, "vaz2109", car, "Ann", 0, -1}, owner, master},
        {RESPAWN, {car, place}, owner, master},
        {UPDATE_HEALTH, {car, 0.5f, false}, owner, master},
        {SEND_HEALTH, {car, 0.5f, place, place}, owner, master},
        {UPDATE_NICKNAME_IN_LEVEL, {car, "Ann"}, owner, master},
        {UPDATE_BATTLE_STATS, {0, 0, "Ann", "vaz2109", 0, 0, 0, 0, 0.f, false, 0, car}, owner, master},
        {PRESS_READY, {2}, owner, master},
        {SPAWN_GIFT, {0}, master, owner},
        {BATTLE_COUNTDOWN, {}, master, owner},
        {BATTLE_PRESS_CUBE_DISCONNECT, {Vec2()}, master, owner},
        {BATTLE_BLOCK_CUBE_DISCONNECT, {}, master, owner},
        {BATTLE_SPAWN_PRESS, {place, 1, 1}, master, owner},
        {BATTLE_SPAWN_PRESS, {1}, master, owner},
    };
    for (const auto& [type, data, entitled, impostor] : cases) {
        const auto code = static_cast<std::uint8_t>(type);
        // The plus turns the code into an int, which would otherwise be printed as a character.
        EXPECT_TRUE(IsLegitimate({code, data, entitled})) << +code;
        EXPECT_FALSE(IsLegitimate({code, data, impostor})) << +code;
    }
    // Ruled out are not only NaN and infinity but also finite values far outside any level. The
    // payloads have the shapes of the health and respawn cases above, and come from the rightful
    // owner.
    for (const float wild : {NAN, INFINITY, -1e30f}) {
        EXPECT_FALSE(IsLegitimate({7, {car, wild, false}, owner}));
        EXPECT_FALSE(IsLegitimate({4, {car, Vec3(0, 0, wild)}, owner}));
    }
    // Being master is no excuse for spawning a car under an id that belongs to no player.
    EXPECT_FALSE(IsLegitimate({1, {place, "vaz2109", 5, "Ann", 0, -1}, master})) << "a level's view is no car";
}

}  // namespace
}  // namespace game
