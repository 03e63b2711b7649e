#include <gmock/gmock.h>

#include "game/multiplayer/event_type.h"
#include "game/multiplayer/network_manager.h"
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
    std::vector<Payload> spoiled;
    for (const Payload& payload : payloads) {
        spoiled.emplace_back(payload).values.emplace_back(kNoRotation);
        for (size_t i = 0; i < payload.Size(); ++i) {
            const bool isVector = std::holds_alternative<Vec3>(payload.values[i]);
            spoiled.emplace_back(payload).values[i] = isVector ? NetValue{Vec3{kNotANumber}} : NetValue{kNotANumber};
        }
        if (payload.Size() > 2) spoiled.emplace_back(payload).values.pop_back();
    }
    return spoiled;
}

/// Mallory speaks the protocol, but is no copy of the game.
class HostileClient : public testing::Test {
protected:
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

    void MatchWith(Player& victim) {
        party.Search(victim, "Arena", "DeathMatch");
        Connect();
        mallory.JoinRandomRoom({.lobby = game::NetworkManager::customLobby, .filter = "C0 = 'DeathMatch'"});
        Until("Mallory to join", [&] { return mallory.InRoom(); });
    }

    void Send(EventType code, Payload data) { mallory.SendEvent(static_cast<std::uint8_t>(code), std::move(data)); }
    int OwnViewId() const { return mallory.PlayerNumber() * kViewIdsPerPlayer + 1; }

    /// A car and a skin that do not exist, twice over.
    void Spawn() {
        for (const int id : {OwnViewId(), OwnViewId() + 1}) {
            Send(EventType::SPAWN_PLAYER, {Vec3{0, 1, 0}, Text{"../Tank"}, id, Text{"Mallory"}, 0, 999});
        }
    }

    /// As every event, stream record and remote call, slowly enough for the relay to put up with it.
    void SendEverywhere(const std::vector<Payload>& payloads, int viewId) {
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

    void Attack(const std::vector<Player*>& victims) {
        constexpr int kLevelView = 1;
        std::set<int> views{kLevelView};
        Until("the victims' cars", [&] {
            for (const wire::StreamRecord& record : mallory.records) views.insert(record.viewId);
            return views.size() == victims.size() + 1;
        });
        for (const int view : views) {
            SendEverywhere(ClaimsAbout(view), view);
            mallory.SendInRoom(wire::DestroyObject{view});
            mallory.SendInRoom(wire::CreateObject{view, "../LoadingScreen"});
        }
        SendEverywhere(Spoiled(ClaimsAbout(OwnViewId())), OwnViewId());
        mallory.SetMaster(mallory.PlayerNumber());
        mallory.SendInRoom(wire::SetScene{"Awards"});

        // Events keep their order, so all the rest has been dealt with once this shows.
        Send(EventType::UPDATE_NICKNAME_IN_LEVEL, {OwnViewId(), Text{"Done"}});
        for (Player* victim : victims)
            Until("the last word", [&] { return !CarNamed(victim->Look(), "Done").is_null(); });
    }

    /// Attacks, and expects every victim to see all the honest cars and standings as before.
    void ExpectHarmless(const std::vector<Player*>& victims) {
        const auto honestPart = [](Player* victim) {
            const Json look = victim->Look();
            Json part{look["scene"], look["room"], look["battle"]["over"], look["battle"]["standings"],
                      look["cars"].size()};
            for (const Json& car : look["cars"]) {
                if (car["name"] == "Mallory" || car["name"] == "Done") continue;
                const auto metres = [&](int axis) {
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
            EXPECT_EQ(CarNamed(victims[i]->Look(), "Done")["asset"], "vaz2109");
            EXPECT_EQ(victims[i]->Look()["cars"].size(), victims.size() + 1);
            victims[i]->ExpectNoErrors();
        }
    }

    Party party;
    test::Peer mallory;
};

}  // namespace

TEST_F(HostileClient, ChangesNobodysCarInFreePlay) {
    Player& ann = party.Add("Ann");
    Player& bob = party.Add("Bob");
    party.CreateRoom(ann, "Arena", "Yard");
    party.JoinRoom(bob, "Yard");
    party.Tap(ann, "Start");
    party.AwaitCars("Arena");

    Connect();
    mallory.JoinRoom("Yard");
    Until("Mallory to join", [&] { return mallory.InRoom(); });
    Spawn();
    party.UntilAll("Mallory's car", [](const Json& look) { return !CarNamed(look, "Mallory").is_null(); });
    ExpectHarmless({&ann, &bob});
}

TEST_F(HostileClient, NeitherStartsAMatchAloneNorChangesItsScore) {
    Player& ann = party.Add("Ann");
    MatchWith(ann);

    for (const int number : {2, 2, 1, 3}) Send(EventType::PRESS_READY, {number});
    Send(EventType::START_LEVEL, {});
    mallory.SetNickname("Waiting");
    Send(EventType::UPDATE_UI_REQUEST, {});
    Until("the last word", [&] { return ann.Sees("Waiting"); });
    ASSERT_TRUE(ann.CanTap("Ready"));

    party.Tap(ann, "Ready");
    Until("the level", [&] { return !mallory.CurrentRoom().scene.empty(); });
    Spawn();
    Until("the start", [&] { return ann.Look()["battle"].is_object() && ann.Look()["battle"]["started"]; });
    ExpectHarmless({&ann});
}

TEST_F(HostileClient, WhoTakesAPlayersNameAtTheLastMomentMakesThemChooseAnotherInTheLevel) {
    Player& ann = party.Add("Ann");
    MatchWith(ann);
    mallory.SetNickname("Ann");
    Send(EventType::PRESS_READY, {mallory.PlayerNumber()});
    party.Tap(ann, "Ready");
    Until("the warning", [&] { return ann.CanTap("NicknameTaken/Frame/Confirm"); });
    party.Type(ann, "Nickname", "Anna");
    party.Tap(ann, "NicknameTaken/Frame/Confirm");
    EXPECT_EQ(OwnCar(ann.Look())["name"], "Anna");

    mallory.Disconnect();
    Until("the end", [&] { return ann.Look()["battle"]["over"] == true; });
    EXPECT_EQ(ann.Look()["battle"]["standings"][0]["name"], "Anna");
    ann.ExpectNoErrors();
}
