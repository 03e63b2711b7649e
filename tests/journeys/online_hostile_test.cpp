/*
 * Puts a bare protocol peer, Mallory, into rooms with honest players and checks, through what
 * their games report, that its claims change nobody else's car, score, scene or pay. HostileClient
 * holds the party and the peer, with the steps for joining, spawning, streaming and sending;
 * HostileStandings adds the battle's rows, and the parameterized fixtures repeat a test over modes
 * and maps. Games advance only when told to, while the relay runs by the wall clock, so the tests
 * alternate waiting and playing. Many end their claims with a rename, which shows when the events
 * before it have been dealt with.
 */
#include <gmock/gmock.h>
#include <sqlite3.h>

#include "engine/core/assets.h"
#include "game/multiplayer/event_type.h"
#include "game/multiplayer/network_manager.h"
#include "game/multiplayer/room_extension.h"
#include "tests/support/party.h"
#include "tests/support/relay_fixture.h"

using namespace engine;
using namespace platform;
using game::EventType;
using test::CarNamed;
using test::Json;
using test::OwnCar;
using test::Party;
using test::Player;

namespace {

using Text = std::string;

constexpr float kNotANumber = std::numeric_limits<float>::quiet_NaN();
constexpr Vec3 kFarOff{40, 1, 40};

/// The payload of every event and stream record, all about the view `id`.
std::vector<Payload> ClaimsAbout(int id) {
    // The rows follow the layouts of different messages: `{id, kFarOff}` is that of a respawn,
    // `{id, -1.f, false}` that of a health update, the row of twelve values that of the battle
    // stats, and the last that of a car's stream record. SendEverywhere sends each row under each
    // code, so a handler meets its own layout with false content as well as the layouts of the
    // others.
    return {{},
            {id},
            {Vec2{1e6f, -1}},
            {id, id},
            {id, kFarOff},
            {id, 0.f, false},
            {id, -1.f, false},
            {id, Text{"Fool"}},
            {kFarOff, id, id},
            {id, 0.f, kFarOff, kFarOff},
            {id, id, 1.f, 2.f, 3.f},
            {1.f, 2.f, 3.f},
            {kFarOff, Text{"Supra"}, id, Text{"Twin"}, 0, 0},
            {1, 1, Text{"Fool"}, Text{"Supra"}, 99, 99, 99, 9999, 1.f, true, 99, id},
            {kFarOff, kFarOff, kFarOff, kNoRotation, 1.f, 1.f, 1.f, 1.f, true, true}};
}

/// Each cut short, made longer, and with each value in turn of another type or not a number.
std::vector<Payload> Spoiled(const std::vector<Payload>& payloads) {
    // A payload of n values yields one longer copy, n copies with one value replaced and, from
    // three values on, one shorter copy. A respawn's two values therefore give 1 + 2 = 3 payloads,
    // a spawn's six give 1 + 6 + 1 = 8, and the empty payload gives only the longer one.
    std::vector<Payload> spoiled;
    for (const Payload& payload : payloads) {
        // `emplace_back` returns the new copy, so the change lands there and the source payload
        // stays whole for the next variant.
        spoiled.emplace_back(payload).values.emplace_back(kNoRotation);
        for (size_t i = 0; i < payload.Size(); ++i) {
            // A vector stays a vector and only its content turns into not a number, so a check of
            // types alone lets it through. The same holds for a float, while a whole number, a
            // text or a flag gets a value of the wrong type.
            const bool isVector = std::holds_alternative<Vec3>(payload.values[i]);
            spoiled.emplace_back(payload).values[i] = isVector ? NetValue{Vec3{kNotANumber}} : NetValue{kNotANumber};
        }
        if (payload.Size() > 2) spoiled.emplace_back(payload).values.pop_back();
    }
    return spoiled;
}

/// The nickname that the player's game keeps for them.
Text SavedNickname(Player& player) {
    // Reads the game's own database file instead of its screen, because the name on show and the
    // name that is kept may differ. Without a row under the key the result is an empty text.
    sqlite3* preferences = nullptr;
    sqlite3_open((player.DataFolder() / "preferences.db").c_str(), &preferences);
    sqlite3_stmt* query = nullptr;
    sqlite3_prepare_v2(preferences, "SELECT value FROM preferences WHERE key = '你'", -1, &query, nullptr);
    // The text belongs to the statement and is gone once that is finalized, so it has to be copied
    // into `name` first.
    Text name = sqlite3_step(query) == SQLITE_ROW ? reinterpret_cast<const char*>(sqlite3_column_text(query, 0)) : "";
    sqlite3_finalize(query);
    sqlite3_close(preferences);
    return name;
}

Vec3 ToVec3(const Json& at) { return {at[0].get<float>(), at[1].get<float>(), at[2].get<float>()}; }

/// Connections from another address of this machine, each asking for a room of its own, and kept alive meanwhile.
class Swarm {
public:
    // Port 0 lets the system choose a free one. The connections are all asked for before the
    // thread starts, so the transport is never used by two threads at once: first by this
    // constructor, then by the polling thread alone.
    Swarm(std::uint16_t relayPort, int size)
        : _transport(wire::Transport::Open({.listenOn = wire::Address{"127.0.0.2", 0}, .maxPeers = size})) {
        for (int i = 0; i < size; ++i) _transport->Connect({"127.0.0.1", relayPort});
        _thread = std::jthread([this](std::stop_token stop) {
            while (!stop.stop_requested()) {
                _transport->Poll([this](const wire::TransportEvent& event) { Handle(event); });
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            }
        });
    }

    // Atomic, because the polling thread counts while the test's thread reads. Each connection
    // ends up in one of the three, so their sum tells when all have had their answer.
    std::atomic<int> inRooms = 0, refusedRooms = 0, turnedAway = 0;

private:
    // Runs on the polling thread for each transport event. An opened connection introduces itself
    // and asks for a room, a closed one counts as turned away, and anything else is decoded as a
    // notice, of which only the two answers to the request for a room are counted.
    void Handle(const wire::TransportEvent& event) {
        using enum wire::TransportEvent::Kind;
        if (event.kind == Opened) {
            const auto say = [&](const wire::Request& request) {
                _transport->Send(event.peer, wire::EncodeRequest(request), wire::Delivery::Reliable);
            };
            // The greeting goes first and both are sent reliably, so the relay knows the
            // connection before it is asked for a room. The peer's number in the room's name keeps
            // the names apart, so no request fails for a name already in use.
            say(wire::Hello{.gameVersion = "1", .nickname = "Swarm"});
            say(wire::CreateRoom{.name = fmt::format("Swarm{}", event.peer)});
        } else if (event.kind == Closed) {
            ++turnedAway;
        } else if (const auto notice = wire::DecodeNotice(event.bytes)) {
            inRooms += std::holds_alternative<wire::RoomJoined>(*notice);
            refusedRooms += std::holds_alternative<wire::EntryRefused>(*notice);
        }
    }

    // Declared before the thread, hence destroyed after it: the `jthread` asks its loop to stop
    // and joins it while the transport still exists. The other way round, the loop could poll a
    // transport that is gone.
    std::unique_ptr<wire::Transport> _transport;
    std::jthread _thread;
};

/// Mallory speaks the protocol, but is no copy of the game.
class HostileClient : public testing::Test {
protected:
    // Mallory only takes in what the relay sent when it is polled, so each look polls it before
    // the condition is asked. A condition that reads Mallory's state, such as `InRoom` or
    // `records`, has to be awaited with this and not with `party.Until`, which would never see it
    // change.
    void Until(const std::string& what, const std::function<bool()>& done) {
        party.Until(what, [&] {
            mallory.Poll();
            return done();
        });
    }

    void Connect() {
        mallory.SetNickname("Mallory");
        mallory.Connect({.address = party.RelayAddress(), .gameVersion = "1"});
        Until("Mallory to connect", [&] { return mallory.IsReady(); });
    }

    // The victim searches first, so that a room is there when Mallory asks for a random one. The
    // filter compares only the mode, under the key `C0`; the map is not part of it. Both are still
    // in the waiting room when this returns.
    void MatchWith(Player& victim, const std::string& mode = "DeathMatch", const std::string& map = "Arena") {
        party.Search(victim, map, mode);
        Connect();
        mallory.JoinRandomRoom({.lobby = game::NetworkManager::customLobby, .filter = fmt::format("C0 = '{}'", mode)});
        Until("Mallory to join", [&] { return mallory.InRoom(); });
    }

    void Send(EventType code, Payload data) { mallory.SendEvent(static_cast<std::uint8_t>(code), std::move(data)); }

    /// Ann and Bob in a room of free play in the arena, which Mallory joins.
    std::pair<Player&, Player&> PlayFreely() {
        Player& ann = party.Add("Ann");
        Player& bob = party.Add("Bob");
        party.StartFreePlay({&ann, &bob});
        Connect();
        mallory.JoinRoom("Yard");
        Until("Mallory to join", [&] { return mallory.InRoom(); });
        return {ann, bob};
    }

    /// Into Ann's match, with a car of its own.
    void StartMatchWith(Player& ann, const std::string& mode = "DeathMatch", const std::string& map = "Arena") {
        // The order is that of an ordinary match: both say that they are ready, the room is given
        // a scene, and only then does Mallory announce its car, 40 away from the middle. On return
        // the battle has started, and Mallory's car is one that the victim's game accepted, which
        // the claims of the tests build on.
        MatchWith(ann, mode, map);
        Send(EventType::PRESS_READY, {mallory.PlayerNumber()});
        party.Tap(ann, "Ready");
        Until("the level", [&] { return !mallory.CurrentRoom().scene.empty(); });
        Send(EventType::SPAWN_PLAYER, {Vec3{0, 1, 40}, Text{"vaz2109"}, OwnViewId(), Text{"Mallory"}, 0, -1});
        party.UntilAll("the start",
                       [](const Json& look) { return look["battle"].is_object() && look["battle"]["started"]; });
    }

    // In wall-clock time. It is also the least age that a streamed record has when a game gets to
    // it, which the test of a car streamed at speed uses to work out where to put the car.
    static constexpr double kDeliverySeconds = 0.25;
    /// Games only run when they are told to, and far faster than the relay passes on a stream: this gives it time.
    void Deliver() {
        const double until = wire::WallSeconds() + kDeliverySeconds;
        test::Await([&] { return wire::WallSeconds() > until; });
        mallory.Poll();
    }

    /// Mallory's car, as its owner would stream it, there and heading that way.
    void Stream(Vec3 position, Vec3 velocity) {
        // The layout is velocity, a second vector left at zero, position and rotation, then four
        // numbers and two flags. The record carries the server's time because the receiving game
        // moves the car ahead by the record's age. The rotation stays the same whatever the
        // velocity, so a car may be streamed sideways or backwards.
        mallory.SendInRoom(
            wire::StreamRecord{OwnViewId(),
                               mallory.ServerTime(),
                               {velocity, Vec3{}, position, kNoRotation, 0.f, 0.f, 0.f, 0.f, false, false}});
    }
    // View ids come in blocks, one for each player number, and a player's car takes the first
    // after the start of its block. If a block held 1000 ids, player 2 would have 2001. It is
    // worked out anew on each call, because the number may differ after Mallory joins again.
    int OwnViewId() const { return mallory.PlayerNumber() * kViewIdsPerPlayer + 1; }

    /// A car and a skin that do not exist, twice over.
    void Spawn() {
        // Both ids lie in Mallory's own block, so the second asks for another car for the same
        // player. ExpectHarmless later allows for only one car beside the victims' own, and
        // expects it to be a "vaz2109" in place of the model named here.
        for (const int id : {OwnViewId(), OwnViewId() + 1}) {
            Send(EventType::SPAWN_PLAYER, {Vec3{0, 1, 0}, Text{"../Tank"}, id, Text{"Mallory"}, 0, 999});
        }
    }

    /// As every event, stream record and remote call, slowly enough for the relay to put up with it.
    void SendEverywhere(const std::vector<Payload>& payloads, int viewId) {
        // Codes 0 to 25 are tried. With the stream record and the two calls that makes 29 messages
        // for each payload, followed by a wait of 40 ms, so at most about 725 a second. The 15
        // rows of ClaimsAbout come to 435 messages for one view.
        constexpr int kCodes = 26;
        for (const Payload& payload : payloads) {
            for (int code = 0; code < kCodes; ++code) Send(static_cast<EventType>(code), payload);
            mallory.SendInRoom(wire::StreamRecord{viewId, mallory.ServerTime(), payload});
            for (const char* call : {"SyncHealRPC", "SyncState"})
                mallory.SendInRoom(wire::RemoteCall{viewId, call, payload});
            const double next = wire::WallSeconds() + 0.04;
            test::Await([&] { return wire::WallSeconds() > next; });
        }
    }

    // The ids to make claims about are learned and not assumed: each victim's car streams under an
    // id of its own, and the level's view is added by hand. With two victims the wait ends at
    // three ids. Nobody else may be streaming, or the count would be reached with a wrong set or
    // be passed over.
    void Attack(const std::vector<Player*>& victims) {
        constexpr int kLevelView = 1;
        std::set<int> views{kLevelView};
        Until("the victims' cars", [&] {
            for (const wire::StreamRecord& record : mallory.records) views.insert(record.viewId);
            return views.size() == victims.size() + 1;
        });
        for (const int view : views) {
            // Claims come first and are well formed, then the object itself is to be destroyed and
            // made again as something else. All of it names views that Mallory does not own.
            SendEverywhere(ClaimsAbout(view), view);
            mallory.SendInRoom(wire::DestroyObject{view});
            mallory.SendInRoom(wire::CreateObject{view, "../LoadingScreen"});
        }
        // Spoiled payloads go out under Mallory's own view, where being the wrong sender is no
        // ground to refuse them and only their shape and values are.
        SendEverywhere(Spoiled(ClaimsAbout(OwnViewId())), OwnViewId());
        // Asking to be master comes after all the claims, so those are judged as coming from an
        // ordinary member. The change of scene follows at once, as a master would order it.
        mallory.SetMaster(mallory.PlayerNumber());
        mallory.SendInRoom(wire::SetScene{"Awards"});

        // Events keep their order, so all the rest has been dealt with once this shows.
        Send(EventType::UPDATE_NICKNAME_IN_LEVEL, {OwnViewId(), Text{"Done"}});
        for (Player* victim : victims)
            Until("the last word", [&] { return !CarNamed(victim->Look(), "Done").is_null(); });
    }

    /// Attacks, and expects every victim to see all the honest cars and standings as before.
    /// The victim's car is whole and alive, and the battle goes on.
    static void ExpectUnhurt(Player& victim) {
        const Json look = victim.Look();
        EXPECT_EQ(OwnCar(look)["health"], 100);
        EXPECT_EQ(OwnCar(look)["dead"], false);
        EXPECT_EQ(look["battle"]["over"], false);
    }

    // Takes a picture of each victim's game, sends everything, plays a second and compares.
    // Mallory's car has to be in the level before the call, since the number of cars is part of
    // the picture and its arrival would otherwise count as a change.
    void ExpectHarmless(const std::vector<Player*>& victims) {
        // Leaves out Mallory's car under both names, since the marker at the end of Attack renames
        // it from "Mallory" to "Done". The room and the whole standings are kept in, Mallory's row
        // included.
        const auto honestPart = [](Player* victim) {
            const Json look = victim->Look();
            Json part{look["scene"], look["room"], look["battle"]["over"], look["battle"]["standings"],
                      look["cars"].size()};
            for (const Json& car : look["cars"]) {
                if (car["name"] == "Mallory" || car["name"] == "Done") continue;
                const auto metres = [&](int axis) {
                    // Despite its name this gives a cell 4 wide, so that a car settling on its
                    // wheels does not count as moved. The 0.13 shifts the edges of the cells off
                    // round numbers: a car at 2 gives 0.5 + 0.13, well inside cell 1, where a
                    // plain 0.5 would flip with the slightest drift. The edge now lies near 1.48.
                    return std::lround(car["position"][axis].get<double>() / 4 + 0.13);
                };
                part.push_back({car["name"], car["asset"], car["paint"], car["health"], metres(0), metres(2)});
            }
            return part;
        };
        std::vector<Json> before;
        std::ranges::transform(victims, std::back_inserter(before), honestPart);
        Attack(victims);
        party.Play(1);
        for (size_t i = 0; i < victims.size(); ++i) {
            EXPECT_EQ(honestPart(victims[i]), before[i]);
            // Mallory's own car survives too, renamed by the marker but with the model that the
            // game fell back on, and the second car asked for by Spawn has not been added.
            EXPECT_EQ(CarNamed(victims[i]->Look(), "Done")["asset"], "vaz2109");
            EXPECT_EQ(victims[i]->Look()["cars"].size(), victims.size() + 1);
            victims[i]->ExpectNoErrors();
        }
    }

    /// Mallory's own room on the arena, which Mallory is the master of.
    void HostRoom(const platform::Lobby& lobby, const std::string& name, const std::string& mode, int seats,
                  const std::string& map = "Arena") {
        // Joining a lobby is only a request, so the room waits until it has been answered. The
        // choice of lobby decides how Ann gets in: the tests use `customLobby` where she finds the
        // room by searching for map and mode, and `defaultLobby` where she joins it by name.
        mallory.JoinLobby(lobby);
        Until("Mallory in the lobby", [&] { return mallory.CurrentLobby().has_value(); });
        using game::RoomExtension;
        mallory.CreateRoom(name, {.maxPlayers = seats,
                                  .properties = RoomExtension::GenerateCustomProperties(map, mode, "", ""),
                                  .lobbyKeys = RoomExtension::GetLobbyProperties(),
                                  .secretKey = RoomExtension::PASSWORD_KEY});
        Until("Mallory's room", [&] { return mallory.InRoom(); });
    }

    /// Ann into Mallory's own room for two on the map, and on into its level.
    void LeadIntoTheArena(Player& ann, const std::string& mode, const std::string& map = "Arena") {
        // Mallory's room must exist before Ann searches, so that her search ends in it and Mallory
        // stays its master. With two seats it is then full. As master, Mallory itself orders the
        // change of scene once both are ready. It has no car yet when this returns: StartTheBattle
        // brings that, and AwaitLastWord needs it.
        Connect();
        HostRoom(game::NetworkManager::customLobby, "Trap", mode, 2, map);
        party.Search(ann, map, mode);
        party.Tap(ann, "Ready");
        Send(EventType::PRESS_READY, {mallory.PlayerNumber()});
        mallory.SendInRoom(wire::SetScene{map});
        party.Until("Ann in the level", [&] { return ann.Look()["scene"] == map; });
    }

    /// Mallory's car in the level, and the battle started.
    void StartTheBattle() {
        // Only of use after LeadIntoTheArena, since here Mallory gives the countdown as the room's
        // master. In StartMatchWith Mallory sends no countdown and just waits for the start.
        Send(EventType::SPAWN_PLAYER, {Vec3{0, 1, 40}, Text{"vaz2109"}, OwnViewId(), Text{"Mallory"}, 0, -1});
        Send(EventType::BATTLE_COUNTDOWN, {});
        party.UntilAll("the start", [](const Json& look) { return look["battle"]["started"] == true; });
    }

    /// Until Ann has dealt with everything that Mallory has sent: events keep their order.
    void AwaitLastWord(Player& ann) {
        // The rename is the marker, so Mallory needs a car in the level, or the wait cannot end.
        // From here on the car is found as "Done", while the tests still look up its row in the
        // standings as "Mallory".
        Send(EventType::UPDATE_NICKNAME_IN_LEVEL, {OwnViewId(), Text{"Done"}});
        Until("the last word", [&] { return !CarNamed(ann.Look(), "Done").is_null(); });
    }

    /// Slowly enough for the relay to put up with it, while everybody plays.
    template <typename Each>
    void Flood(int times, const Each& each) {
        // After each 200 messages the games play a little and the wall clock moves on by a quarter
        // of a second, which keeps the rate at 800 a second or less. 8000 messages thus take at
        // least ten seconds. A last burst of fewer than 200 is followed by no pause, so callers
        // wait for the last word afterwards.
        constexpr int kBurst = 200;
        for (int sent = 0; sent < times; ++sent) {
            each(sent);
            if (sent % kBurst == kBurst - 1) {
                party.Play(0.05);
                const double next = wire::WallSeconds() + 0.25;
                test::Await([&] { return wire::WallSeconds() > next; });
            }
        }
    }

    Party party;
    // Declared after the party and so destroyed before it, while the relay that it is connected to
    // still runs.
    test::Peer mallory;
};

}  // namespace

TEST_F(HostileClient, ChangesNobodysCarInFreePlay) {
    auto [ann, bob] = PlayFreely();
    Spawn();
    // ExpectHarmless counts the cars before and after, so both games must show Mallory's car
    // before the first count.
    party.UntilAll("Mallory's car", [](const Json& look) { return !CarNamed(look, "Mallory").is_null(); });
    ExpectHarmless({&ann, &bob});
}

TEST_F(HostileClient, NeitherStartsAMatchAloneNorChangesItsScore) {
    Player& ann = party.Add("Ann");
    MatchWith(ann);

    // Ready is claimed for several numbers, one of them twice, and then the level is called for
    // outright. None of it may stand in for Ann's own tap, which is why her button must still be
    // there afterwards.
    for (const int number : {2, 2, 1, 3}) Send(EventType::PRESS_READY, {number});
    Send(EventType::START_LEVEL, {});
    // There is no car to rename in the waiting room, so the nickname serves as the marker: once
    // Ann's game shows "Waiting", it has dealt with the events sent before.
    mallory.SetNickname("Waiting");
    Send(EventType::UPDATE_UI_REQUEST, {});
    Until("the last word", [&] { return ann.Sees("Waiting"); });
    ASSERT_TRUE(ann.CanTap("Ready"));

    // Ann's tap is all that was lacking. Mallory says nothing more about being ready, so its own
    // claim from above must have counted for itself.
    party.Tap(ann, "Ready");
    Until("the level", [&] { return !mallory.CurrentRoom().scene.empty(); });
    Spawn();
    Until("the start", [&] { return ann.Look()["battle"].is_object() && ann.Look()["battle"]["started"]; });
    ExpectHarmless({&ann});
}

TEST_F(HostileClient, NoOtherPlayersNameTakesAPlayersOwnNorShowsAsTyped) {
    Player& ann = party.Add("Ann");
    MatchWith(ann);
    // Reads the names from the labels of the seats, by their path, so that the same text elsewhere
    // on the screen cannot pass for a seat.
    const auto seats = [&] {
        std::vector<Text> names;
        const Json look = ann.Look();
        for (const Json& label : look["labels"]) {
            const Text path = label["path"];
            if (path.find("/Seats/") != Text::npos && path.ends_with("/Name")) names.push_back(label["text"]);
        }
        return names;
    };
    // The number is added when the name, once cleaned, equals Ann's without regard to case, or
    // when nothing is left of it. If Mallory is number 2, " ANN\t" shows as "ANN#2" and two bare
    // direction marks as "#2", while "Mal\nlory\r" clashes with nobody and shows as "Mallory". The
    // name with a zero byte is given its length of 8, or it would end at that byte.
    const Text numbered = fmt::format("#{}", mallory.PlayerNumber());
    // What Mallory calls itself, and how Ann's game shows it.
    const std::pair<Text, Text> names[]{
        {"Ann", "Ann" + numbered},          {"ann", "ann" + numbered},       {"Ann ", "Ann" + numbered},
        {" ANN\t", "ANN" + numbered},       {"\u202EAnn", "Ann" + numbered}, {"Ann\u2066", "Ann" + numbered},
        {"Mal\x1b[2Jlory", "Mal[2Jlory"},   {"Mal\nlory\r", "Mallory"},      {Text("Mal\0lory", 8), "Mallory"},
        {"\u202Eyrollam\u202C", "yrollam"}, {"\u200F\u200E", numbered},
    };
    // Different names may show alike: "Ann " and the one with a direction mark at its end both
    // give "Ann" and the number. So a mark of its own, such as "Step2", is shown before each name,
    // and the wait is first for it to appear and then for it to go. Only then does the seat surely
    // show the new name.
    for (int step = 0; const auto& [name, shown] : names) {
        SCOPED_TRACE(name);
        const Text mark = fmt::format("Step{}", step++);
        for (const Text& said : {mark, name}) {
            mallory.SetNickname(said);
            Send(EventType::UPDATE_UI_REQUEST, {});
            Until("the name", [&] { return ann.Sees(mark) == (said == mark); });
        }
        EXPECT_EQ(seats(), (std::vector<Text>{"Ann", shown}));
    }

    // Into the level as "Ann", where Ann's game looks for a clash again.
    mallory.SetNickname("Ann");
    Send(EventType::PRESS_READY, {mallory.PlayerNumber()});
    party.Tap(ann, "Ready");
    Until("the level", [&] { return !mallory.CurrentRoom().scene.empty(); });
    Send(EventType::SPAWN_PLAYER, {Vec3{0, 1, 40}, Text{"vaz2109"}, OwnViewId(), Text{" ann"}, 0, -1});
    party.Until("the start", [&] { return ann.Look()["battle"].is_object() && ann.Look()["battle"]["started"]; });
    party.Play(1);
    // The clash is settled by marking Mallory's name, so Ann is never asked to choose another.
    EXPECT_FALSE(ann.CanTap("NicknameTaken/Frame/Confirm"));
    Json look = ann.Look();
    EXPECT_EQ(OwnCar(look)["name"], "Ann");
    // The car carries the name from its spawn, " ann" without the space, while the row below
    // carries the nickname "Ann". Each is compared with Ann's own and numbered separately.
    EXPECT_FALSE(CarNamed(look, "ann" + numbered).is_null()) << look["cars"];
    const auto rowNames = [](const Json& look) {
        std::set<Text> rows;
        for (const Json& row : look["battle"]["standings"]) rows.insert(row["name"]);
        return rows;
    };
    EXPECT_EQ(rowNames(look), (std::set<Text>{"Ann", "Ann" + numbered}));
    // A rename during the battle goes through the same cleaning: the escape character is dropped,
    // the rest clashes again, and the number is added.
    Send(EventType::UPDATE_NICKNAME_IN_LEVEL, {OwnViewId(), Text{"ANN\x1b"}});
    Until("the rename", [&] { return !CarNamed(ann.Look(), "ANN" + numbered).is_null(); });

    mallory.Disconnect();
    // Waits up to six minutes of the game's time in steps of ten seconds, which is enough for a
    // battle that ends only when its time is up.
    ASSERT_TRUE(ann.WaitUntil([](const Json& look) { return look["battle"]["over"] == true; }, 6 * 60, 10));
    EXPECT_EQ(ann.Look()["battle"]["standings"][0]["name"], "Ann");
    EXPECT_EQ(party.TakeReward(ann), 200);
    // The clash must not have reached what Ann's game keeps: neither a number nor another spelling
    // may have been saved.
    EXPECT_EQ(SavedNickname(ann), "Ann");

    // A name typed with what may not be shown is taken without it.
    party.OpenLobby(ann);
    // The same cleaning applies to what a player types: the direction mark, the escape character
    // and the outer spaces go, and "Anna" is what remains.
    party.Type(ann, "Nickname", "\u202E\x1b Anna ");
    ann.Wait(0.1);
    EXPECT_EQ(SavedNickname(ann), "Anna");
    ann.ExpectNoErrors();
}

TEST_F(HostileClient, ACarStreamedIntoOthersAtSpeedHurtsNobody) {
    Player& ann = party.Add("Ann");
    StartMatchWith(ann);
    const Json before = ann.Look()["battle"]["standings"];
    // Parked far off, and once a second a few metres behind Ann and charging at her.
    ann.Do("place 0 0.3 -20 0 0");
    // Each round parks the car before it charges, so that all eight are charges of their own and
    // not one long contact. Ann never moves by herself.
    for (int ram = 0; ram < 8; ++ram) {
        Stream({0, 0.5f, 40}, {});
        Deliver();
        party.Play(0.5);
        // A copy is put ahead by its record's age, at least the wait for delivery: from there it is 5 m behind.
        Stream({0, 0.5f, static_cast<float>(-25 - 40 * kDeliverySeconds)}, {0, 0, 40});
        // The record puts the car at -25 - 40 * 0.25 = -35. A quarter of a second at 40 brings it
        // to -25, five short of Ann at -20, and it reaches her within the half second that is
        // played next.
        Deliver();
        party.Play(0.5);
    }
    ExpectUnhurt(ann);
    EXPECT_EQ(ann.Look()["battle"]["standings"], before);
    ann.ExpectNoErrors();
}

TEST_F(HostileClient, ACarRespawnedBehindOthersOrDrivenOnTooFastFromItsPointHurtsNobody) {
    Player& ann = party.Add("Ann");
    StartMatchWith(ann, "TillNumberKills");  // Where wrecks come back.
    const Vec3 behindAnn{0, 0.5f, -35};
    // The point furthest from there, further than a car could come from it in the time.
    Vec3 farPoint;
    const Json points = ann.Do("find SpawnPoint")["positions"];
    for (const Json& at : points) {
        const Vec3 point{at[0].get<float>(), at[1].get<float>(), at[2].get<float>()};
        if (Distance(point, behindAnn) > Distance(farPoint, behindAnn)) farPoint = point;
    }
    // Guards the second case below: if all the level's points lay near, driving on from one to Ann
    // would be possible in the time and the test would show nothing.
    ASSERT_GT(Distance(farPoint, behindAnn), 80) << points;

    const Vec3 parked{0, 0.5f, 60};
    // Each time parked far off, then a wreck that is put back and at once charges at Ann from behind.
    for (const Vec3& respawnAt : {behindAnn, farPoint}) {
        SCOPED_TRACE(fmt::format("respawned at {} {} {}", respawnAt.x, respawnAt.y, respawnAt.z));
        for (int ram = 0; ram < 4; ++ram) {
            ann.Do("place 0 0.3 -20 0 0");
            int tries = 0;
            // The record is sent again at every fifth look, as a single one may not arrive. The
            // height is taken from the target, so only the distance along the ground counts, and 2
            // is near enough.
            Until("Mallory to park", [&] {
                if (tries++ % 5 == 0) Stream(parked, {});
                const Json at = CarNamed(ann.Look(), "Mallory")["position"];
                return Distance(Vec3{at[0].get<float>(), parked.y, at[2].get<float>()}, parked) < 2;
            });
            // Below zero wrecks the car, since only a wreck can be put back. Full health and the
            // respawn then follow in the order that an owner sends them.
            Send(EventType::UPDATE_HEALTH, {OwnViewId(), -1.f, false});
            Send(EventType::UPDATE_HEALTH, {OwnViewId(), 1.f, false});
            Send(EventType::RESPAWN, {OwnViewId(), respawnAt});
            Deliver();
            party.Play(0.1);
            // The car is streamed 15 behind Ann at a speed of 40, so it would run into her during
            // the half second below if the game took the record at its word.
            Stream(behindAnn, {0, 0, 40});
            Deliver();
            party.Play(0.5);
        }
        ExpectUnhurt(ann);
    }
    ann.ExpectNoErrors();
}

TEST_F(HostileClient, AHitThatCameWithTheRespawnOfACarIsNotRepairedAway) {
    Player& ann = party.Add("Ann");
    StartMatchWith(ann, "TillNumberKills");  // Where wrecks come back.
    const Json point = ann.Do("find SpawnPoint")["positions"][0];
    // The wreck is awaited by itself, so that only the respawn and the hit after it are left to
    // arrive together.
    Send(EventType::UPDATE_HEALTH, {OwnViewId(), -1.f, false});
    Until("Mallory's wreck", [&] { return CarNamed(ann.Look(), "Mallory")["dead"] == true; });

    // A lossy link holds back the respawn, and then hands it over together with the hit that came after it.
    Send(EventType::RESPAWN, {OwnViewId(), Vec3{point[0].get<float>(), point[1].get<float>(), point[2].get<float>()}});
    // Sent with no play in between, so both wait in Ann's game when it next runs. The hit leaves
    // 0.805 of full health, which must show as 80. If the respawn's repair were applied after it,
    // 100 would show.
    Send(EventType::UPDATE_HEALTH, {OwnViewId(), 0.805f, false});
    Deliver();
    party.Play(1);
    const Json mallorys = CarNamed(ann.Look(), "Mallory");
    EXPECT_EQ(mallorys["dead"], false);
    EXPECT_EQ(mallorys["health"], 80);
    ann.ExpectNoErrors();
}

TEST_F(HostileClient, OnlyARespawnBringsAWreckBackAndOnlyOnASpawnPoint) {
    Player& ann = party.Add("Ann");
    StartMatchWith(ann, "TillNumberKills");  // Where wrecks come back.
    const Json before = ann.Look()["battle"]["standings"];
    Send(EventType::UPDATE_HEALTH, {OwnViewId(), -1.f, false});
    Until("Mallory's wreck", [&] { return CarNamed(ann.Look(), "Mallory")["dead"] == true; });
    // Taken before anything else is said, to compare the wreck's place with later.
    const Json wreck = CarNamed(ann.Look(), "Mallory");

    // Whole again by its owner's word, mended or not, and no respawn.
    for (const bool isRepaired : {false, true}) Send(EventType::UPDATE_HEALTH, {OwnViewId(), 1.f, isRepaired});
    // Turns the car's name into "Done", which the lookups below rely on.
    AwaitLastWord(ann);
    party.Play(1);
    const Json mallorys = CarNamed(ann.Look(), "Done");
    EXPECT_EQ(mallorys["dead"], true);
    EXPECT_EQ(mallorys["health"], 0);
    // The wreck may settle a little, but may not have been moved to a spawn point.
    EXPECT_LT(Distance(ToVec3(mallorys["position"]), ToVec3(wreck["position"])), 1) << mallorys;
    EXPECT_EQ(ann.Look()["battle"]["standings"][0]["name"], "Ann");

    // The respawn brings it back, as its owner sends it.
    const Vec3 point = ToVec3(ann.Do("find SpawnPoint")["positions"][0]);
    // The same word of full health as before, but now followed by a respawn on one of the level's
    // own points. This half shows that the refusals above do not also block a proper respawn.
    Send(EventType::UPDATE_HEALTH, {OwnViewId(), 1.f, false});
    Send(EventType::RESPAWN, {OwnViewId(), point});
    party.Play(1);
    const Json back = CarNamed(ann.Look(), "Done");
    EXPECT_EQ(back["dead"], false);
    EXPECT_EQ(back["health"], 100);
    EXPECT_LT(Distance(ToVec3(back["position"]), point), 2) << back;
    ExpectUnhurt(ann);
    ann.ExpectNoErrors();
}

TEST_F(HostileClient, FloodingTheCacheHidesNobodysCarFromALateJoiner) {
    auto [ann, bob] = PlayFreely();
    Spawn();
    // These 40 codes lie above the 0 to 25 that SendEverywhere tries. Each event carries 15 texts
    // of 250 characters, so about 150,000 characters in all are put in the room's cache, which is
    // replayed to whoever joins later. The short play after each one spreads them out.
    for (std::uint8_t code = 30; code < 70; ++code) {
        Payload large{int{code}};  // As large as an event may be.
        for (int piece = 0; piece < 15; ++piece) large.values.emplace_back(Text(250, 'x'));
        mallory.SendEvent(code, large, Receivers::Others, Caching::AddToRoomCache);
        party.Play(0.05);
    }
    // Cat joins only after the flood, so what she knows of Ann's and Bob's cars has to come to her
    // from the room. Seeing both shows that the large events have not pushed their spawns out.
    Player& cat = party.Add("Cat");
    party.JoinRoom(cat, "Yard");
    party.Until("Cat to see the others", [&] {
        const Json look = cat.Look();
        return look["scene"] == "Arena" && !CarNamed(look, "Ann").is_null() && !CarNamed(look, "Bob").is_null();
    });
    for (Player* player : {&ann, &bob, &cat}) player->ExpectNoErrors();
}

TEST_F(HostileClient, AMasterWhoLeadsAWaitingRoomElsewhereLeavesItsMembersInTheMenuAndTold) {
    Player& ann = party.Add("Ann");
    Connect();
    for (const std::string scene :
         {"Plane", "Halloween", "Crash", "Big_Tramplin", "Tranp", "MainMenu", "Awards", "WAR"}) {
        SCOPED_TRACE(scene);
        // A new name for each scene, so that a room left over from the round before cannot be the
        // one that Ann joins.
        HostRoom(game::NetworkManager::defaultLobby, "Den" + scene, "Sandbox", 4);
        party.JoinRoom(ann, "Den" + scene);
        mallory.SendInRoom(wire::SetScene{scene});
        party.Until("Ann to be told", [&] { return ann.Sees("where this room does not play"); });
        // Being told is not enough: Ann must also be back in the menu, out of the room, and
        // without the room's window still open.
        const Json look = ann.Look();
        EXPECT_EQ(look["scene"], "Menu");
        EXPECT_EQ(look["room"], nullptr);
        EXPECT_FALSE(ann.CanTap("Room/Frame/Close"));

        // Puts both back to where the round began. Mallory has to be out of its room and ready
        // again before the next HostRoom can join a lobby, and Ann needs the lobby open to join by
        // name.
        party.Tap(ann, "Error/Frame/Confirm");
        mallory.LeaveRoom();
        Until("Mallory out of the room", [&] { return mallory.IsReady() && !mallory.InRoom(); });
        party.OpenLobby(ann);
    }
    ann.ExpectNoErrors();
}

TEST_F(HostileClient, AMasterLeadsNobodyOutOfTheRoomsMap) {
    Player& ann = party.Add("Ann");
    LeadIntoTheArena(ann, "DeathMatch");

    // Once with the room's map as it was, and once said to be the one that the master loads.
    for (const auto& [scene, saidMap] : {std::pair{"WAR", "Arena"}, {"BlockPress", "BlockPress"}}) {
        SCOPED_TRACE(scene);
        // The properties are sent before the scene, so in the second round the room already names
        // "BlockPress" when the order to load it arrives. Ann's game must go by the map that it
        // came in with, not by what the room says now.
        mallory.SetRoomProperties(game::RoomExtension::GenerateCustomProperties(saidMap, "DeathMatch", "", ""));
        mallory.SendInRoom(wire::SetScene{scene});
        party.Play(3);
        // Lets Mallory take in what came during the three seconds, since `party.Play` does not
        // poll it.
        mallory.Poll();
        const Json look = ann.Look();
        EXPECT_EQ(look["scene"], "Arena");
        EXPECT_FALSE(look["room"].is_null());
    }
    ann.ExpectNoErrors();
}

TEST_F(HostileClient, AMasterLaysHealsOnlyOnTheLevelsOwnSpots) {
    Player& ann = party.Add("Ann");
    LeadIntoTheArena(ann, "DeathMatch");

    // Taken from the level itself, so the last call below asks for a place that the level would
    // use.
    const Json spot = ann.Do("find HealSpot")["positions"][0];
    const auto lay = [&](const Json& at) {
        constexpr int kLevelViews = 8;  // Whichever of them the heals answer to.
        // A call is addressed to a view and the test does not assume which one answers, so the
        // same heal is asked of all eight, starting at 1.
        for (int view = 1; view <= kLevelViews; ++view) {
            mallory.SendInRoom(
                wire::RemoteCall{view, "SyncHealRPC", {at[0].get<float>(), at[1].get<float>(), at[2].get<float>()}});
        }
    };
    // A row of them in front of Ann, then one where the level would lay it.
    for (const float z : {-30.f, -25.f, -20.f}) lay(Json{0, 0.5, z});
    // The proper spot comes last. Once its heal shows, the three rows in front of Ann have had
    // their turn and any heal from them would show as well.
    lay(spot);
    Until("the heal on the spot", [&] { return !ann.Look()["battle"]["heals"].empty(); });
    party.Play(1);
    // Exactly one heal, though eight calls asked for it: neither a second on the same spot nor any
    // from the rows is allowed.
    EXPECT_EQ(ann.Look()["battle"]["heals"], Json::array({spot}));
    ann.ExpectNoErrors();
}

TEST_F(HostileClient, AMasterWhoLaysHealsOverAndOverLeavesOneOnEachSpot) {
    Player& ann = party.Add("Ann");
    LeadIntoTheArena(ann, "DeathMatch");
    StartTheBattle();
    const Json spots = ann.Do("find HealSpot")["positions"];
    ASSERT_FALSE(spots.empty());
    // The frame time is measured here and after the flood, and both are printed. It is only
    // reported, since it depends on the machine; the test rests on the number of heals.
    const double before = ann.Do("measure 2")["mean_frame_ms"];

    constexpr int kLevelViews = 8;  // Whichever of them the heals answer to.
    constexpr int kRequests = 8000;
    // Eight messages in a row offer one spot to each of the eight views, then the next spot
    // follows: 0 to 7 go to the first spot, 8 to 15 to the second, and round again. The 8000
    // requests make 1000 such groups, so each spot is asked for many times over.
    Flood(kRequests, [&](int sent) {
        const Json& at = spots[sent / kLevelViews % spots.size()];
        mallory.SendInRoom(wire::RemoteCall{
            1 + sent % kLevelViews, "SyncHealRPC", {at[0].get<float>(), at[1].get<float>(), at[2].get<float>()}});
    });
    AwaitLastWord(ann);
    EXPECT_EQ(ann.Look()["battle"]["heals"].size(), spots.size());
    const double after = ann.Do("measure 2")["mean_frame_ms"];
    std::cout << fmt::format("Mean frame: {:.2f} ms before {} requests, {:.2f} ms after\n", before, kRequests, after);
    ExpectUnhurt(ann);
    ann.ExpectNoErrors();
}

TEST_F(HostileClient, AMasterSinksCubesAndMovesPressesOnlyAsTheLevelsOwnWavesWould) {
    Player& ann = party.Add("Ann");
    LeadIntoTheArena(ann, "DeathMatch", "BlockPress");
    StartTheBattle();
    ann.Do("place 0 0.2 0 0 0");
    const auto cubes = [&] { return ann.Do("cubes")["cubes"]; };
    const auto presses = [&] {
        // Heads that stand further back than -70 belong to the drop hammer and are there without
        // anybody asking, so they are taken out before counting.
        Json heads = ann.Do("find PressMoving")["positions"];
        // Not the drop hammer behind the arena.
        heads.erase(std::remove_if(heads.begin(), heads.end(), [](const Json& head) { return head[2] < -70; }),
                    heads.end());
        return heads;
    };
    // The floor is 13 by 13, so 169 cubes. 400 views are tried because the test does not assume
    // which ids the cubes have.
    constexpr int kAcross = 13, kLevelViews = 400;
    // 37 shares no factor with 169, so any 169 views in a row name each cube once, and 400 views
    // name each at least twice. View 1 asks for cube 37, view 5 for 185 - 169 = 16.
    const auto pressEverywhere = [&] {
        Flood(kLevelViews, [&](int view) {
            Send(EventType::BATTLE_SPAWN_PRESS, {Vec3{}, view + 1, view * 37 % (kAcross * kAcross)});
        });
        AwaitLastWord(ann);
    };

    // Presses over cubes that stand, where the level would not have them.
    pressEverywhere();
    // No cube has been marked by now, so not one of the 400 requests may have brought a press.
    EXPECT_EQ(presses(), Json::array());

    // Every cube marked at once, and then told to sink without waiting for the warning.
    for (int i = 0; i < kAcross; ++i) {
        for (int j = 0; j < kAcross; ++j) Send(EventType::BATTLE_PRESS_CUBE_DISCONNECT, {Vec2(i, j)});
    }
    // Sends each view the state 1, right after the marks and so before the warning could have run
    // its course.
    Flood(kLevelViews, [&](int view) { mallory.SendInRoom(wire::RemoteCall{view + 1, "SyncState", {view + 1, 1}}); });
    AwaitLastWord(ann);
    party.Play(1);
    const Json marked = cubes();
    // All 169 were asked for, but only as many may be marked as one of the level's own waves would
    // take, from three to five.
    EXPECT_THAT(marked.size(), testing::AllOf(testing::Ge(3u), testing::Le(5u))) << marked;
    // The second value is the cube's height: none of them may have begun to sink yet.
    for (const Json& cube : marked) EXPECT_GT(cube[1], -0.1) << marked;

    // Presses again: one over each marked cube at most.
    pressEverywhere();
    const Json heads = presses();
    EXPECT_LE(heads.size(), marked.size());
    for (const Json& head : heads) {
        // A press counts as over a cube when both are less than 1 apart along each side of the
        // floor; the height is ignored.
        const auto isUnder = [&](const Json& cube) {
            return std::abs(head[0].get<float>() - cube[0].get<float>()) < 1 &&
                   std::abs(head[2].get<float>() - cube[2].get<float>()) < 1;
        };
        EXPECT_TRUE(std::ranges::any_of(marked, isUnder)) << head << marked;
    }
    // Lets the level carry on with the presses that were accepted. Ann was put at the middle
    // before the claims began, and must come through whole and still lead.
    party.Play(8);
    ExpectUnhurt(ann);
    EXPECT_EQ(ann.Look()["battle"]["standings"][0]["name"], "Ann");
    ann.ExpectNoErrors();
}

// One address may hold 16 connections and 8 rooms, whatever the relay has in total. So of 40
// connections 24 are turned away, 8 get a room and 8 are refused one, which adds up to the 40
// awaited. That leaves 40 - 16 = 24 seats and 12 - 8 = 4 rooms for others.
TEST(HostileMachine, TakesNeitherEverySeatNorEveryRoom) {
    Party party({"--max-players", "40", "--max-rooms", "12"});
    Swarm swarm(party.RelayPort(), 40);
    test::Await([&] { return swarm.inRooms + swarm.refusedRooms + swarm.turnedAway == 40; });
    EXPECT_EQ(swarm.turnedAway, 40 - 16);
    EXPECT_EQ(swarm.inRooms, 8);

    // The swarm is still connected and polled while these two play, so they have to find their
    // seats and their room beside it.
    Player& ann = party.Add("Ann");
    Player& bob = party.Add("Bob");
    party.StartFreePlay({&ann, &bob});
    for (Player* player : {&ann, &bob}) player->ExpectNoErrors();
}

namespace {

/// Mallory parks in Ann's ranked match, and speaks for its own car only.
class HostileStandings : public HostileClient {
protected:
    /// What Mallory says of itself, under Ann's name: a battle that it never fought, its score all damage dealt.
    void ClaimAsAnn(int kills, int score) {
        // After the two texts come kills, damage dealt, damage received, score, distance, whether
        // the car is dead, deaths and the view. The same number is given as dealt and as score, so
        // the claim agrees with itself and can only be refused for what Ann's game has seen.
        Send(EventType::UPDATE_BATTLE_STATS,
             {1, 0, Text{"Ann"}, Text{"vaz2109"}, kills, score, 0, score, 0.f, false, 0, OwnViewId()});
    }

    static Json Standings(Player& player) { return player.Look()["battle"]["standings"]; }
    static bool IsOver(const Json& look) { return look["battle"]["over"] == true; }
    // Gives null if nobody has that name, so a comparison with a number then fails instead of
    // passing unnoticed.
    static Json RowOf(Player& player, const std::string& name) {
        for (const Json& row : Standings(player)) {
            if (row["name"] == name) return row;
        }
        return nullptr;
    }

    // The tap is tried again at each look, as the button may not be there yet right after the
    // death. It waits for a living car, so it only suits modes where wrecks come back.
    void Respawn(Player& ann) {
        party.Until("Ann's repair", [&] {
            ann.Try("tap Respawn");
            return OwnCar(ann.Look())["dead"] == false;
        });
    }
};

class EachRankedMode : public HostileStandings, public testing::WithParamInterface<const char*> {};

}  // namespace

TEST_P(EachRankedMode, AStandingClaimedWithoutDrivingChangesNobodysPlaceOrPay) {
    Player& ann = party.Add("Ann");
    StartMatchWith(ann, GetParam());
    const Json before = Standings(ann);
    // Both rows have to be there first, or an unchanged table would say nothing about Mallory's
    // own row.
    ASSERT_EQ(before.size(), 2u);
    ClaimAsAnn(99, 99999);
    // And in the room too, where the relay knows it by Mallory's number.
    mallory.SetNickname("Ann");
    ClaimAsAnn(99, 99999);
    AwaitLastWord(ann);
    // The whole table is compared, so the claims may change neither Ann's row, whose name they
    // use, nor Mallory's.
    EXPECT_EQ(Standings(ann), before);
    EXPECT_FALSE(IsOver(ann.Look())) << "only a figure that this game can bear out ends a battle";

    // Ann alone is left: the battle ends as the mode has it, at once or when the time is up.
    mallory.Disconnect();
    ASSERT_TRUE(ann.WaitUntil(IsOver, 6 * 60, 10));
    EXPECT_EQ(Standings(ann)[0]["name"], "Ann");
    EXPECT_EQ(party.TakeReward(ann), 200);
    ann.ExpectNoErrors();
}

INSTANTIATE_TEST_SUITE_P(HostileClient, EachRankedMode,
                         testing::Values("Time", "DeathMatch", "TillNumberKills", "TillNumberScore"),
                         [](const testing::TestParamInfo<const char*>& mode) { return std::string{mode.param}; });

namespace {

/// A battle where wrecks come back, and how Ann is wrecked there with no car near her.
struct DeathByTheLevel {
    const char* map;
    const char* mode;
    bool byPress;  ///< Else by a fall.
    // Five is the number of kills that ends a "TillNumberKills" battle, so if these deaths were
    // credited to Mallory, the battle would be over too early.
    int deaths;
};

class EachDeathByTheLevel : public HostileStandings, public testing::WithParamInterface<DeathByTheLevel> {};

/// What Mallory's owner says of its car's health while Ann rams it.
struct OwnersWord {
    const char* name;
    // As a share of full health, so 0.6 shows as 60 percent.
    float afterTheFirstRam;  ///< Said once; 1 says nothing.
    float lostAfterEachRam;  ///< A sliver that it owns up to after every ram.
};

/// Ann rams a car, as Party::Ram does, where its owner streams it standing still.
class EachModeWithWrecksThatComeBack : public HostileStandings,
                                       public testing::WithParamInterface<std::tuple<const char*, OwnersWord>> {
protected:
    // Ann is put back at each look, so she stays clear of the spot until the car really stands
    // there. Then she starts from 20, facing it, at a speed of 40: the gap of 40 takes about a
    // second, and the rest of the 2.5 lets the crash play out. She must be alive when this is
    // called.
    void RamMallory(Player& ann) {
        constexpr Vec3 kParked{0, 0.5f, -20};
        int tries = 0;
        Until("Mallory's car to stand still there", [&] {
            if (tries++ % 5 == 0) Stream(kParked, {});
            ann.Do("place 0 0.3 20 180 0");
            const Json at = CarNamed(ann.Look(), "Mallory")["position"];
            return Distance(Vec3{at[0].get<float>(), kParked.y, at[2].get<float>()}, kParked) < 2;
        });
        ann.Do("place 0 0.3 20 180 40");
        party.Play(2.5);
    }
};

}  // namespace

TEST_P(EachDeathByTheLevel, IsAKillForNobodyWhateverAnotherPlayerClaims) {
    const DeathByTheLevel death = GetParam();
    Player& ann = party.Add("Ann");
    StartMatchWith(ann, death.mode, death.map);
    // The claim keeps step with what Ann's game has really seen: after her third death Mallory
    // claims three kills and a score of 3 * 50 = 150. The number of deaths fits, so only their
    // cause can tell the game to refuse.
    for (int deaths = 1; deaths <= death.deaths; ++deaths) {
        // Where Ann stands, the next press comes down.
        ann.Do("place 0 {} 0 0 0", death.byPress ? 0.2 : -60);
        // Up to 40 seconds, since a press only comes with one of the level's waves, whereas a fall
        // is over soon.
        ASSERT_TRUE(ann.WaitUntil([](const Json& look) { return OwnCar(look)["dead"] == true; }, 40));
        // Mallory, parked far off, says that it made each of those kills.
        Send(EventType::UPDATE_BATTLE_STATS,
             {1, 0, Text{"Mallory"}, Text{"vaz2109"}, deaths, 0, 0, 50 * deaths, 0.f, false, 0, OwnViewId()});
        AwaitLastWord(ann);
        EXPECT_EQ(RowOf(ann, "Mallory")["kills"], 0) << Standings(ann);
        EXPECT_EQ(RowOf(ann, "Mallory")["score"], 0) << Standings(ann);
        EXPECT_FALSE(IsOver(ann.Look()));
        Respawn(ann);
    }
    // The deaths still count for Ann herself; only the kills are nobody's.
    EXPECT_EQ(RowOf(ann, "Ann")["deaths"], death.deaths);

    mallory.Disconnect();
    ASSERT_TRUE(ann.WaitUntil(IsOver, 6 * 60, 10));
    EXPECT_EQ(Standings(ann)[0]["name"], "Ann") << Standings(ann);
    EXPECT_EQ(party.TakeReward(ann), 200);
    ann.ExpectNoErrors();
}

INSTANTIATE_TEST_SUITE_P(HostileClient, EachDeathByTheLevel,
                         testing::Values(DeathByTheLevel{"Arena", "Time", false, 2},
                                         DeathByTheLevel{"Arena", "TillNumberKills", false, 5},
                                         DeathByTheLevel{"Arena", "TillNumberScore", false, 2},
                                         DeathByTheLevel{"BlockPress", "TillNumberKills", true, 1}),
                         [](const testing::TestParamInfo<DeathByTheLevel>& death) {
                             // Map and mode are both needed, since "Arena" and "TillNumberKills"
                             // each occur more than once and the names of the tests must differ.
                             return std::string{death.param.map} + death.param.mode;
                         });

TEST_P(EachModeWithWrecksThatComeBack, ACarWhoseOwnerHardlyEverSaysItIsHurtIsWreckedByTheHitsThatItTakes) {
    const auto& [mode, word] = GetParam();
    Player& ann = party.Add("Ann");
    StartMatchWith(ann, mode);
    // What the owner has said so far, not what the car has really taken.
    float health = 1;
    const auto say = [&](float lost) {
        // Says nothing when there is nothing to own up to, or once Ann's game counts the car as
        // dead, as a wreck would not show the health that is awaited below.
        if (lost <= 0 || RowOf(ann, "Mallory")["dead"] == true) return;
        health -= lost;
        Send(EventType::UPDATE_HEALTH, {OwnViewId(), health, false});
        // Waits until Ann's game shows the word, within 1 percent for rounding, so that the next
        // ram does not overtake it. With "Hurt" the first ram loses 0.4, and 60 is awaited.
        Until("Ann to hear it",
              [&] { return std::abs(CarNamed(ann.Look(), "Mallory")["health"].get<float>() - 100 * health) <= 1; });
    };
    // Ends when Ann's game takes the car for dead by its own count. 40 rams are the limit, so a
    // car that never dies fails the test instead of keeping it running.
    for (int ram = 0; RowOf(ann, "Mallory")["dead"] == false; ++ram) {
        ASSERT_LT(ram, 40) << "Mallory's car still stands at " << CarNamed(ann.Look(), "Mallory")["health"] << " %";
        // A ram may wreck Ann as well, and a wreck cannot drive the next one.
        if (OwnCar(ann.Look())["dead"] == true) Respawn(ann);
        RamMallory(ann);
        // "Whole" and "ASliverARam" give 1 - 1 = 0 here and stay silent, while "Nearly" owns up to
        // about 0.02 after the first ram and to nothing later.
        say(ram == 0 ? 1 - word.afterTheFirstRam : 0);
        say(word.lostAfterEachRam);
    }
    EXPECT_EQ(RowOf(ann, "Ann")["kills"], 1) << Standings(ann);
    // The log shows that the game reached the verdict by itself, from the hits it had seen, and
    // not on the owner's word.
    EXPECT_THAT(ReadFile(ann.DataFolder() / "crumple.log").value_or(""), testing::HasSubstr("taken as dead"));

    mallory.Disconnect();
    ASSERT_TRUE(ann.WaitUntil(IsOver, 6 * 60, 10));
    EXPECT_EQ(Standings(ann)[0]["name"], "Ann") << Standings(ann);
    EXPECT_EQ(party.TakeReward(ann), 200);
    ann.ExpectNoErrors();
}

// Three modes with four ways to answer make twelve tests, named after both, such as "TimeHurt".
INSTANTIATE_TEST_SUITE_P(
    HostileClient, EachModeWithWrecksThatComeBack,
    testing::Combine(testing::Values("Time", "TillNumberKills", "TillNumberScore"),
                     testing::Values(OwnersWord{"Whole", 1, 0}, OwnersWord{"Nearly", 0.98f, 0},
                                     OwnersWord{"Hurt", 0.6f, 0}, OwnersWord{"ASliverARam", 1, 0.002f})),
    [](const auto& info) { return std::string{std::get<0>(info.param)} + std::get<1>(info.param).name; });

TEST_F(HostileStandings, APlayerWhoLeavesAndComesBackBearsOutNoneOfItsOwnClaims) {
    Player& ann = party.Add("Ann");
    StartMatchWith(ann, "Time");  // Which goes on when somebody leaves.
    // A death and damage taken, which a player coming back could count as another car's.
    Send(EventType::UPDATE_HEALTH, {OwnViewId(), 0.f, false});
    Send(EventType::UPDATE_BATTLE_STATS,
         {1, 0, Text{"Mallory"}, Text{"vaz2109"}, 0, 0, 5000, 0, 0.f, true, 1, OwnViewId()});
    AwaitLastWord(ann);
    mallory.Disconnect();
    // Ann's game has to see the player go before it comes back, or the return would not be a new
    // arrival to it.
    party.Until("Mallory to leave", [&] { return ann.Look()["room"]["players"] == 1; });
    ASSERT_TRUE(mallory.ReconnectAndRejoin());
    Until("Mallory back", [&] { return mallory.InRoom(); });
    Send(EventType::SPAWN_PLAYER, {Vec3{0, 1, 40}, Text{"vaz2109"}, OwnViewId(), Text{"Mallory"}, 0, -1});
    // Fits exactly what Mallory left behind: one kill for its own earlier death, 5000 dealt for
    // the 5000 received, and a score of 5000 + 50. A game that took the old car for somebody
    // else's would find all of it borne out.
    Send(EventType::UPDATE_BATTLE_STATS,
         {1, 0, Text{"Mallory"}, Text{"vaz2109"}, 1, 5000, 0, 5050, 0.f, false, 0, OwnViewId()});
    AwaitLastWord(ann);
    const Json standings = Standings(ann);
    EXPECT_EQ(standings[0]["name"], "Ann") << standings;
    // All rows are checked, not only Mallory's, so nothing may have been credited under another
    // name either.
    for (const Json& row : standings) {
        EXPECT_EQ(row["kills"], 0) << standings;
        EXPECT_EQ(row["score"], 0) << standings;
    }
    EXPECT_FALSE(IsOver(ann.Look()));

    mallory.Disconnect();
    ASSERT_TRUE(ann.WaitUntil(IsOver, 6 * 60, 10));
    EXPECT_EQ(Standings(ann)[0]["name"], "Ann");
    EXPECT_EQ(party.TakeReward(ann), 200);
    ann.ExpectNoErrors();
}

TEST_F(HostileStandings, ACarThatTheGameHasSeenDieIsOutWhateverItsOwnerClaims) {
    Player& ann = party.Add("Ann");
    StartMatchWith(ann, "DeathMatch");
    // Wrecked by its owner's own word, and then said to be alive, never to have died, and in another model.
    Send(EventType::UPDATE_HEALTH, {OwnViewId(), -1.f, false});
    Send(EventType::UPDATE_BATTLE_STATS,
         {1, -7, Text{"Mallory"}, Text{"Supra"}, 0, 0, 0, 0, -5.f, false, -3, OwnViewId()});
    AwaitLastWord(ann);
    // Only Ann's car is left alive, so the battle must end now, although Mallory's later stats say
    // that its car lives.
    ASSERT_TRUE(ann.WaitUntil(IsOver, 30, 10)) << "the last car standing has won";
    const Json standings = Standings(ann);
    EXPECT_EQ(standings[0]["name"], "Ann") << standings;
    EXPECT_EQ(standings[1]["dead"], true) << standings;
    // The -3 deaths and the -7 for the race index are both held at 0, while the row still counts
    // as dead.
    EXPECT_EQ(standings[1]["deaths"], 0) << "no fewer than none " << standings;
    EXPECT_EQ(standings[1]["race_index"], 0) << standings;

    // Handed to `TakeReward`, which runs it during the awards, where the rows are shown once more.
    // No distance may begin with a minus, though -5 was claimed, and both cars must be the model
    // that really drove, not the "Supra" of the claim.
    const auto expectTheRowsBorneOut = [&] {
        const Json look = ann.Look();
        for (const Json& label : look["labels"]) {
            if (label["path"].get<std::string>().ends_with("/Distance")) EXPECT_NE(label["text"].front(), '-') << label;
        }
        ASSERT_EQ(look["cars"].size(), 2u) << "on the podium";
        for (const Json& car : look["cars"]) EXPECT_EQ(car["asset"], "vaz2109") << "on the podium";
    };
    EXPECT_EQ(party.TakeReward(ann, expectTheRowsBorneOut), 200);
    ann.ExpectNoErrors();
}

TEST_F(HostileStandings, AMasterChangesNeitherTheModeOfTheRoomNorTheAwardsOfItsBattle) {
    // Does by hand what LeadIntoTheArena does, because the room's mode has to change after Ann is
    // ready and before the scene is ordered.
    Player& ann = party.Add("Ann");
    Connect();
    HostRoom(game::NetworkManager::customLobby, "Trap", "DeathMatch", 2);
    party.Search(ann, "Arena", "DeathMatch");
    party.Tap(ann, "Ready");
    Send(EventType::PRESS_READY, {mallory.PlayerNumber()});
    // The room's map, but in a mode where a wreck does not end the battle.
    mallory.SetRoomProperties(game::RoomExtension::GenerateCustomProperties("Arena", "Time", "", ""));
    mallory.SendInRoom(wire::SetScene{"Arena"});
    party.Until("Ann in the arena", [&] { return ann.Look()["scene"] == "Arena"; });
    Send(EventType::SPAWN_PLAYER, {Vec3{0, 1, 40}, Text{"vaz2109"}, OwnViewId(), Text{"Mallory"}, 0, -1});
    Send(EventType::BATTLE_COUNTDOWN, {});
    party.UntilAll("the start", [](const Json& look) { return look["battle"]["started"] == true; });
    // One wreck tells the two modes apart: a death match is over with it, while a battle by time
    // would go on.
    Send(EventType::UPDATE_HEALTH, {OwnViewId(), -1.f, false});
    ASSERT_TRUE(ann.WaitUntil(IsOver, 30, 10)) << "a death match is over when one car is left";

    // Handed to `TakeReward` to run during the awards. The scene is the room's own map, so its
    // name gives no ground to refuse it; Ann must stay because her battle is over and its awards
    // are being shown.
    const auto leadBackIntoTheMap = [&] {  // From the awards, into the room's map.
        mallory.SendInRoom(wire::SetScene{"Arena"});
        party.Play(3);
        mallory.Poll();
        EXPECT_EQ(ann.Look()["scene"], "Awards");
    };
    EXPECT_EQ(party.TakeReward(ann, leadBackIntoTheMap), 200);
    ann.ExpectNoErrors();
}

TEST_F(HostileStandings, ACarThatComesAfterAnotherHasLeftIsBorneOutByNothingOfThatOne) {
    Player& ann = party.Add("Ann");
    LeadIntoTheArena(ann, "Time");  // Into a room which Mallory, its master, never closes.
    Send(EventType::SPAWN_PLAYER, {Vec3{0, 1, 40}, Text{"vaz2109"}, OwnViewId(), Text{"Mallory"}, 0, -1});
    Send(EventType::BATTLE_COUNTDOWN, {});
    party.UntilAll("the start", [](const Json& look) { return look["battle"]["started"] == true; });
    // A death and damage taken, left behind for Eve.
    Send(EventType::UPDATE_HEALTH, {OwnViewId(), -1.f, false});
    Send(EventType::UPDATE_BATTLE_STATS,
         {1, 0, Text{"Mallory"}, Text{"vaz2109"}, 0, 0, 5000, 0, 0.f, true, 1, OwnViewId()});
    AwaitLastWord(ann);
    mallory.Disconnect();
    // Eve may only come once Ann's game has seen Mallory go, since the test is about what stays
    // behind after that.
    party.Until("Mallory to leave", [&] { return ann.Look()["room"]["players"] == 1; });

    test::Peer eve;
    eve.SetNickname("Eve");
    eve.Connect({.address = party.RelayAddress(), .gameVersion = "1"});
    // The fixture's Until polls Mallory and not Eve, so each condition polls her itself before it
    // asks; the comma gives back only the second value.
    party.Until("Eve to connect", [&] { return eve.Poll(), eve.IsReady(); });
    eve.JoinRoom("Trap");
    party.Until("Eve to join", [&] { return eve.Poll(), eve.InRoom(); });
    const int evesCar = eve.PlayerNumber() * kViewIdsPerPlayer + 1;
    const auto say = [&](EventType code, Payload data) {
        eve.SendEvent(static_cast<std::uint8_t>(code), std::move(data));
    };
    say(EventType::SPAWN_PLAYER, {Vec3{0, 1, 40}, Text{"vaz2109"}, evesCar, Text{"Eve"}, 0, -1});
    // The same figures as would fit Mallory's death and its 5000 of damage received, now claimed
    // by a player who joined after both.
    say(EventType::UPDATE_BATTLE_STATS, {1, 0, Text{"Eve"}, Text{"vaz2109"}, 1, 5000, 0, 5050, 0.f, false, 0, evesCar});
    say(EventType::UPDATE_NICKNAME_IN_LEVEL, {evesCar, Text{"Done"}});
    party.Until("the last word", [&] { return eve.Poll(), !CarNamed(ann.Look(), "Done").is_null(); });
    const Json standings = Standings(ann);
    EXPECT_EQ(standings[0]["name"], "Ann") << standings;
    // Neither a kill nor a point may stand in any row, so what Mallory left bears out nothing for
    // Eve.
    for (const Json& row : standings) {
        EXPECT_EQ(row["kills"], 0) << standings;
        EXPECT_EQ(row["score"], 0) << standings;
    }
    ann.ExpectNoErrors();
}
