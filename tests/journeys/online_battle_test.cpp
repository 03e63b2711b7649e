#include <gmock/gmock.h>

#include "engine/core/assets.h"
#include "engine/core/math.h"
#include "tests/support/lossy_proxy.h"
#include "tests/support/party.h"

using test::CarNamed;
using test::Json;
using test::OwnCar;
using test::Party;
using test::Player;

namespace {

bool IsOver(const Json& look) { return !look["battle"].is_null() && look["battle"]["over"]; }

Json Standings(Player& player) { return player.Look()["battle"]["standings"]; }

/// A fifth of the datagrams lost each way, 150 to 250 ms late, and one in fifty twice.
constexpr test::LossyProxy::Faults kBadNetwork{.loss = 0.2, .delay = 0.15, .jitter = 0.1, .duplicates = 0.02};

engine::Vec3 PositionOf(const Json& car) { return {car["position"][0], car["position"][1], car["position"][2]}; }

/// Ann, who is the master, against Bob in the arena.
class OnlineBattle : public testing::Test {
protected:
    void Start(const std::string& mode, const std::vector<std::string>& arguments = {}) {
        ann = &party.Add("Ann", arguments);
        bob = &party.Add("Bob", arguments);
        party.StartMatch(*ann, *bob, "Arena", mode);
    }

    void AwaitAgreement() {
        party.Until("both to agree on health and standings", [&] {
            const Json hers = ann->Look(), his = bob->Look();
            return hers["battle"]["standings"] == his["battle"]["standings"] &&
                   std::ranges::all_of(hers["cars"], [&](const Json& car) {
                       return car["health"] == CarNamed(his, car["name"])["health"];
                   });
        });
    }

    /// Ann rams Bob head on, and wrecks are repaired where the mode allows it, until the battle is over.
    void FightToTheEnd() {
        for (int round = 0; !IsOver(ann->Look()) && !IsOver(bob->Look()); ++round) {
            ASSERT_LT(round, 80) << Standings(*ann);
            party.Ram(*ann, *bob);
            AwaitAgreement();
            for (Player* player : {ann, bob}) {
                party.Until("a repair", [&] {
                    player->Try("tap Respawn");
                    return OwnCar(player->Look())["dead"] == false || IsOver(player->Look());
                });
            }
        }
        party.UntilAll("the end", IsOver);
        AwaitAgreement();
        ExpectDamageAddsUp();
    }

    /// What each of them dealt, the other took, in both games.
    void ExpectDamageAddsUp() {
        for (Player* player : {ann, bob}) {
            const Json standings = Standings(*player);
            ASSERT_EQ(standings.size(), 2u);
            EXPECT_EQ(standings[0]["dealt"], standings[1]["received"]) << standings;
            EXPECT_EQ(standings[1]["dealt"], standings[0]["received"]) << standings;
        }
    }

    /// Through the awards to the garage.
    void ExpectPaid(Player& player, int reward) {
        EXPECT_EQ(party.TakeReward(player), reward);
        EXPECT_EQ(player.Look()["room"], nullptr);
        player.ExpectNoErrors();
    }

    void ExpectPaidByPlace() {
        const bool annWon = Standings(*ann)[0]["name"] == "Ann";
        Player& loser = annWon ? *bob : *ann;
        ExpectPaid(annWon ? *ann : *bob, 200);
        EXPECT_TRUE(loser.Sees("2 / 2")) << "the winner's leaving must not change the places";
        ExpectPaid(loser, 100);
    }

    Party party;
    Player* ann = nullptr;
    Player* bob = nullptr;
};

}  // namespace

TEST_F(OnlineBattle, ADeathMatchIsFoughtToTheEndAndPaid) {
    Start("DeathMatch");
    FightToTheEnd();
    EXPECT_EQ(Standings(*ann)[1]["dead"], true);
    ExpectPaidByPlace();
}

TEST_F(OnlineBattle, AKillBattleIsFoughtToFiveKillsAndPaid) {
    Start("TillNumberKills");
    FightToTheEnd();
    const Json standings = Standings(*ann);
    EXPECT_EQ(standings[0]["kills"], 5);
    EXPECT_GE(standings[1]["deaths"], 5);
    // Every wreck came back on its point in the other's game too.
    for (Player* player : {ann, bob}) {
        EXPECT_THAT(engine::ReadFile(player->DataFolder() / "crumple.log").value_or(""),
                    testing::Not(testing::HasSubstr("Ignored a respawn")));
    }
    ExpectPaidByPlace();
}

TEST_F(OnlineBattle, AFallIsADeathForEverybodyAndAKillForNobody) {
    Start("DeathMatch");
    party.Ram(*ann, *bob);
    bob->Do("place 0 -60 0 0 0");
    party.UntilAll("the end", IsOver);
    AwaitAgreement();
    EXPECT_EQ(Standings(*ann)[0]["name"], "Ann");
    EXPECT_EQ(Standings(*ann)[0]["kills"], 0);
}

TEST_F(OnlineBattle, WhoeverIsLeftAloneBeforeTheStartWins) {
    Player& stayer = party.Add("Ann");
    // Before the other's car has come, and during the countdown.
    for (const bool hasArrived : {false, true}) {
        Player& leaver = party.Add("Bob");
        party.Search(stayer, "Arena", "DeathMatch");
        party.Search(leaver, "Arena", "DeathMatch");
        party.Tap(leaver, "Ready");
        if (!hasArrived) party.Dismiss(leaver);
        party.Tap(stayer, "Ready");
        party.Until("the level", [&] {
            return stayer.Look()["scene"] == "Arena" && stayer.Look()["cars"].size() == (hasArrived ? 2u : 1u);
        });
        party.Dismiss(leaver);
        leaver.Quit();
        ExpectPaid(stayer, 200);
        party.OpenLobby(stayer);
    }
}

/// A battle through a bad network; `--gtest_repeat` plays as many as a measurement needs.
TEST_F(OnlineBattle, EndsProperlyThroughDelayAndLoss) {
    const test::LossyProxy proxy{party.RelayPort(), kBadNetwork};
    Start("DeathMatch", {"--real-time", "--set", "relay.address=" + proxy.Address()});

    // How far the copies stray in a chase depends on the machine's load too, so it is only reported.
    std::vector<float> strays;
    for (Player* player : {ann, bob}) player->Do("autopilot on");
    for (int sample = 0; sample < 200 && !IsOver(ann->Look()); ++sample) {
        party.Play(0.1);
        const Json hers = ann->Look(), his = bob->Look();
        for (const Json& car : hers["cars"]) {
            strays.push_back(engine::Distance(PositionOf(car), PositionOf(CarNamed(his, car["name"]))));
        }
    }
    std::ranges::sort(strays);
    fmt::print("A copy strays from its owner's car by {:.2f} m (median), {:.2f} m (95 %), {:.2f} m (most)\n",
               strays[strays.size() / 2], strays[strays.size() * 95 / 100], strays.back());

    for (Player* player : {ann, bob}) player->Do("autopilot off");
    FightToTheEnd();
    EXPECT_EQ(Standings(*ann)[1]["dead"], true);
    ExpectPaidByPlace();
}

/// A kill may reach a game before the death that bears it out.
TEST_F(OnlineBattle, AKillBattleEndsAlikeForBothThroughDelayAndLoss) {
    const test::LossyProxy proxy{party.RelayPort(), kBadNetwork};
    Start("TillNumberKills", {"--real-time", "--set", "relay.address=" + proxy.Address()});
    FightToTheEnd();
    EXPECT_EQ(Standings(*ann)[0]["kills"], 5);
    ExpectPaidByPlace();
}

/// Every wreck by a ram is the rammer's kill in both games, however the news of it travels: a measurement, since
/// each battle takes minutes. The owner of a car that dies says so, so none is taken as dead for what it was dealt.
TEST_F(OnlineBattle, EveryWreckIsTheRammersKillThroughDelayAndLoss) {
    if (!std::getenv("CRUMPLE_ENDURANCE")) GTEST_SKIP() << "a release's measurement";
    const test::LossyProxy proxy{party.RelayPort(), kBadNetwork};
    Start("TillNumberKills", {"--real-time", "--set", "relay.address=" + proxy.Address()});
    FightToTheEnd();

    const auto rowOf = [](Player& watcher, Player& driver) {
        const std::string name = OwnCar(driver.Look())["name"];
        for (const Json& row : Standings(watcher)) {
            if (row["name"] == name) return row;
        }
        return Json{};
    };
    // Each car's own game knows how often it died.
    const int wrecks = rowOf(*ann, *ann)["deaths"].get<int>() + rowOf(*bob, *bob)["deaths"].get<int>();
    int takenAsDead = 0;
    for (Player* player : {ann, bob}) {
        const std::string log = engine::ReadFile(player->DataFolder() / "crumple.log").value_or("");
        for (auto at = log.find("taken as dead"); at != std::string::npos; at = log.find("taken as dead", at + 1))
            ++takenAsDead;
    }
    for (Player* watcher : {ann, bob}) {
        const int kills = rowOf(*watcher, *ann)["kills"].get<int>() + rowOf(*watcher, *bob)["kills"].get<int>();
        fmt::print("In {}'s game {} of {} wrecks were credited to the rammer\n",
                   OwnCar(watcher->Look())["name"].get<std::string>(), kills, wrecks);
        EXPECT_EQ(kills, wrecks) << Standings(*watcher);
    }
    fmt::print("Cars taken as dead for the hits that they were dealt: {}\n", takenAsDead);
    EXPECT_EQ(takenAsDead, 0);
    ExpectPaidByPlace();
}

TEST_F(OnlineBattle, APlayerCutOffForFifteenSecondsComesBackIntoTheBattle) {
    test::LossyProxy proxy{party.RelayPort(), {}};
    ann = &party.Add("Ann", {"--real-time"});
    bob = &party.Add("Bob", {"--real-time", "--set", "relay.address=" + proxy.Address()});
    party.StartMatch(*ann, *bob, "Arena", "DeathMatch");

    proxy.Cut(true);
    party.Until("Bob to notice", [&] { return bob->Sees("Getting you back into the room"); });
    party.Play(15 - 10);  // His connection has been silent for ten seconds when he notices.
    proxy.Cut(false);
    party.Until("Bob to be back", [&] { return !bob->Sees("Getting you back into the room"); });
    for (Player* player : {ann, bob}) {
        const Json look = player->Look();
        EXPECT_EQ(look["scene"], "Arena");
        EXPECT_EQ(look["room"]["players"], 2);
        EXPECT_EQ(look["cars"].size(), 2u);
        EXPECT_EQ(look["battle"]["over"], false);
    }
    FightToTheEnd();
    ExpectPaidByPlace();
}
