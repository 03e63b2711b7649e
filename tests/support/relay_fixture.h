#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <functional>

#include "engine/core/ref.h"
#include "platform/realtime/realtime_client.h"
#include "platform/realtime/relay/relay_server.h"
#include "tests/support/waiting.h"

namespace test {

/// A real client that writes down what it is told.
class Peer : public platform::RealtimeClient, public engine::Tracked {
public:
    Peer() {
        OnEvent.Add(this, &Peer::NoteEvent);
        OnStreamRecord.Add(this, &Peer::NoteRecord);
        OnObjectCreated.Add(this, &Peer::NoteCreation);
        OnObjectDestroyed.Add(this, &Peer::NoteDestruction);
        OnRoomList.Add(this, &Peer::NoteRooms);
        OnDisconnected.Add(this, &Peer::NoteCause);
        for (auto* failure : {&OnCreateFailed, &OnJoinFailed, &OnMatchFailed}) failure->Add(this, &Peer::NoteRefusal);
    }

    std::vector<platform::RoomEvent> events;
    std::vector<platform::wire::StreamRecord> records;
    std::vector<int> created, destroyed;  ///< View ids.
    std::map<std::string, platform::RoomInfo> rooms;
    std::optional<platform::Refusal> refusal;
    std::optional<platform::DisconnectCause> cause;

private:
    template <class Message>
    using Relayed = platform::wire::Relayed<Message>;

    void NoteEvent(const platform::RoomEvent& event) { events.push_back(event); }
    void NoteRecord(const Relayed<platform::wire::StreamRecord>& record) { records.push_back(record.message); }
    void NoteCreation(const Relayed<platform::wire::CreateObject>& made) { created.push_back(made.message.viewId); }
    void NoteDestruction(const Relayed<platform::wire::DestroyObject>& gone) {
        destroyed.push_back(gone.message.viewId);
    }
    void NoteCause(platform::DisconnectCause why) { cause = why; }
    void NoteRefusal(platform::Refusal why) { refusal = why; }
    void NoteRooms(const std::vector<platform::RoomInfo>& changes) {
        for (const platform::RoomInfo& room : changes) rooms[room.name] = room;
    }
};

/// A real relay on loopback and any number of real clients.
class RelayFixture : public testing::Test {
protected:
    void StartRelay(const platform::RelayLimits& limits = {}) {
        relay = platform::RelayServer::Start({"127.0.0.1", 0}, limits);
    }

    std::string Address() {
        if (!relay) StartRelay();
        return "127.0.0.1:" + std::to_string(relay->Port());
    }

    /// Lets everyone run until `done` holds; fails the test when it never does.
    void Until(const std::function<bool()>& done) {
        Await([&] {
            for (Peer& peer : peers) peer.Poll();
            if (gameRuns) RunFrames();
            return done();
        });
    }

    Peer& Connect(platform::ConnectOptions options = {.gameVersion = "1"}) {
        if (options.address.empty()) options.address = Address();
        Peer& peer = peers.emplace_back();
        peer.Connect(options);
        Until([&] { return peer.IsReady() || peer.cause; });
        return peer;
    }

    Peer& InLobby(const platform::Lobby& lobby) {
        Peer& peer = Connect();
        peer.JoinLobby(lobby);
        Until([&] { return peer.CurrentLobby().has_value(); });
        return peer;
    }

    /// The relay's answer to the request for a room that `peer` has just made: nothing when it was let in.
    std::optional<platform::Refusal> Answer(Peer& peer) {
        Until([&] { return peer.InRoom() || peer.refusal; });
        return std::exchange(peer.refusal, std::nullopt);
    }

    /// A new player in the room of this name, which the first one makes.
    Peer& Member(const std::string& room = "room", platform::ConnectOptions options = {.gameVersion = "1"}) {
        Peer& peer = Connect(std::move(options));
        peer.JoinOrCreateRoom(room, {});
        EXPECT_EQ(Answer(peer), std::nullopt);
        return peer;
    }

    /// Returns once `to` has been given everything reliable that `from` has caused so far.
    void Settle(platform::RealtimeClient& from, Peer& to) {
        constexpr std::uint8_t kMarker = 255;
        from.SendEvent(kMarker, {}, platform::Receivers::All);
        Until([&] { return std::erase_if(to.events, [](const auto& event) { return event.code == kMarker; }) > 0; });
    }

    std::unique_ptr<platform::RelayServer> relay;
    std::deque<Peer> peers;
    bool gameRuns = false;  ///< The frame loop runs too, and with it the game's own client.
};

}  // namespace test
