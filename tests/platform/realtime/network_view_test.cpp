/*
 * Checks that objects shared over the network appear, stream, answer calls and disappear alike for
 * all players. The game's own client runs in one room with plain peers, which send raw wire
 * messages and so can also send what the game itself would not. Dial is the test object: one
 * number that is streamed or set by a remote call, and a list of the room events it heard.
 * Messages take time to arrive, so the tests wait with Until before they compare.
 */
#include "platform/realtime/network_view.h"

#include "engine/scene/resources.h"
#include "engine/scene/world.h"
#include "platform/realtime/realtime.h"
#include "platform/storage/settings.h"
#include "tests/support/log_capture.h"
#include "tests/support/relay_fixture.h"

using namespace engine;
using namespace platform;
using test::Peer;

namespace {

struct Dial : Component, Streamed {
    Payload WriteStream() override { return {value}; }
    void ReadStream(const Payload& record, double) override { value = record.Get<int>(0); }
    void Turn(int to) { value = to; }
    void OnStart() override {
        Object().Get<NetworkView>()->Answer("Turn", this, &Dial::Turn);
        // Events that were raised before the object started are not in `heard`; the test of the
        // late joiner relies on this.
        Listen(Realtime::Client().OnEvent, [this](const RoomEvent& event) { heard.push_back(event.code); });
    }

    int value = 0;
    std::vector<int> heard;
};

/// The game's own client, and plain clients as the other players.
class Views : public test::RelayFixture {
protected:
    Views() {
        gameRuns = true;
        Settings::Set("relay.address", Address());
        Realtime::Install();
        Realtime::SetSceneSync(true);
        const auto buildDial = [](SceneObject& root) { root.Add<Dial>(); };
        // Creation messages name a template without "Network/". "Private" is registered outside
        // it, so that a test can try to reach it from the room.
        Resources::RegisterTemplate("Network/Dial", buildDial);
        Resources::RegisterTemplate("Private", buildDial);
        // The order gives the ids: First is view 1 and Second, the one with a Dial, is view 2.
        World::RegisterScene("Level", [](Scene& scene) {
            NetworkView::AddToLevel(scene.Add("First"));
            NetworkView::AddToLevel(scene.Add("Second")).Object().Add<Dial>();
        });
    }

    // Connects with game version "1" and returns only when the game is in "room", whether it was
    // there or had to be created.
    void Enter() {
        Realtime::Connect("1");
        Until([&] { return game.IsReady(); });
        game.JoinOrCreateRoom("room", {});
        Until([&] { return game.InRoom(); });
    }

    // Null when the view is not there, so it can be polled in Until while objects come and go.
    static Ref<Dial> DialOf(int viewId) {
        const auto view = NetworkView::Find(viewId);
        return view ? view->Object().Get<Dial>() : nullptr;
    }

    RealtimeClient& game = Realtime::Client();
};

TEST_F(Views, ALateJoinerLoadsTheMastersSceneBeforeItHearsTheCache) {
    Peer& master = Member();
    // Ids of the master's own, apart from 1 and 2, which belong to the level.
    const int kept = kViewIdsPerPlayer + 1, gone = kViewIdsPerPlayer + 2;
    master.SendInRoom(wire::SetScene{"Level"});
    // Stored in the room after the scene was set. Only a Dial that is already in the loaded level
    // can hear it later.
    master.SendEvent(1, {}, Receivers::Others, Caching::AddToRoomCache);
    // Created and destroyed before the game joins, so the game must end up without it. The same
    // goes for view 1, though it is part of the level.
    master.SendInRoom(wire::CreateObject{gone, "Dial"});
    master.SendInRoom(wire::DestroyObject{gone});
    master.SendInRoom(wire::DestroyObject{1});
    master.SendInRoom(wire::CreateObject{kept, "Dial", {1, 2, 3}});
    Settle(master, master);

    Enter();
    Until([&] { return bool(DialOf(kept)); });
    EXPECT_EQ(World::ActiveScene().Name(), "Level");
    // Had the cached event come before the scene, this list would be empty.
    EXPECT_EQ(DialOf(2)->heard, std::vector{1});
    EXPECT_EQ(DialOf(kept)->Object().Position(), Vec3(1, 2, 3));
    EXPECT_FALSE(NetworkView::Find(gone) || NetworkView::Find(1));

    master.SendInRoom(wire::StreamRecord{kept, 0, {42}});
    Until([&] { return DialOf(kept)->value == 42; });
    // While the master is present the level's views are not the game's. When it leaves, its own
    // object goes with it and view 2 passes to the game.
    EXPECT_FALSE(NetworkView::Find(2)->IsMine());
    master.Disconnect();
    Until([&] { return !DialOf(kept); });
    EXPECT_TRUE(NetworkView::Find(2)->IsMine());
}

TEST_F(Views, WhatTheGameCreatesIsAnnouncedStreamedAndDestroyed) {
    Enter();
    Peer& other = Member();
    const auto view = NetworkView::CreateEverywhere("Dial", {})->Get<NetworkView>();
    const int id = view->ViewId();
    // Set before the first record is awaited, so that the record can be checked for 7.
    DialOf(id)->value = 7;
    Until([&] { return !other.records.empty() && !other.created.empty(); });
    EXPECT_EQ(other.created, std::vector{id});
    EXPECT_EQ(other.records[0].values, Payload{7});

    view->DestroyEverywhere();
    // Both sides are awaited: the peer has been told, and the game's own reference is empty.
    Until([&] { return other.destroyed == std::vector{id} && !view; });
    Realtime::LoadScene("Level");
    // Loading a scene in the game also sets it for the room.
    Until([&] { return other.CurrentRoom().scene == "Level" && DialOf(2); });
}

TEST_F(Views, CallsAndCreationsCountOnlyWhenSoundAndFromWhoeverHasTheRight) {
    Peer& master = Member();
    Peer& guest = Member();
    master.SendInRoom(wire::SetScene{"Level"});
    Enter();
    Until([&] { return bool(DialOf(2)); });

    const test::LogCapture log;
    // Six messages, each wrong in one way: a caller without the right, a float for an int, an
    // unknown method, a path out of the folder, a template outside it and a position that is not a
    // number. Each must cost one warning and change nothing.
    guest.SendInRoom(wire::RemoteCall{2, "Turn", {1}});
    master.SendInRoom(wire::RemoteCall{2, "Turn", {2.f}});
    master.SendInRoom(wire::RemoteCall{2, "Other", {3}});
    master.SendInRoom(wire::CreateObject{kViewIdsPerPlayer, "../Private"});
    master.SendInRoom(wire::CreateObject{kViewIdsPerPlayer, "Private"});
    master.SendInRoom(wire::CreateObject{kViewIdsPerPlayer, "Dial", {NAN, 0, 0}});
    Until([&] { return log.warnings.size() == 6; });
    EXPECT_EQ(DialOf(2)->value, 0);
    // Only the level's own Dial exists, so none of the three creations went through.
    EXPECT_EQ(World::FindAll<Dial>().size(), 1u);

    // The same call from the master with an int goes through, so the refusals above did not block
    // the view.
    master.SendInRoom(wire::RemoteCall{2, "Turn", {4}});
    Until([&] { return DialOf(2)->value == 4; });
    // A scene that this game lacks is not followed; the game hears of it, and the room goes on.
    std::vector<std::string> refused;
    Realtime::OnSceneRefused.Add([&](const std::string& scene) { refused.push_back(scene); });
    master.SendInRoom(wire::SetScene{"Nowhere"});
    Until([&] { return !refused.empty(); });
    EXPECT_EQ(refused, std::vector<std::string>{"Nowhere"});
    EXPECT_EQ(World::ActiveScene().Name(), "Level");
    EXPECT_TRUE(game.InRoom());
    EXPECT_TRUE(log.errors.empty());
}

TEST_F(Views, WithoutAnAddressTheGameUsesTheLocalRelayOrBecomesIt) {
    // Taken while the relay still runs, as the last step needs it after the relay is gone.
    const std::string address = Address();
    Settings::Set("relay.address", "");
    Settings::Set("relay.local_port", std::to_string(relay->Port()));
    Member();
    Enter();
    // The peer and the game met in one room, so the game found the running relay by its port.
    EXPECT_EQ(game.CurrentRoom().playerCount, 2);

    // With nobody left on the port, the second Enter can succeed only if the game opens a relay
    // itself. The peer then reaches it at the old address, with the version the game connects
    // with, and again finds two players.
    relay.reset();
    Until([&] { return !game.IsConnected(); });
    Enter();
    EXPECT_EQ(Member("room", {.address = address, .gameVersion = "1"}).CurrentRoom().playerCount, 2);
}

}  // namespace
