/*
 * Plays online battles with several copies of the game at once and compares what they report about
 * rooms, cars, heals and errors. A test builds its own Party, adds the players it needs and moves
 * them through the lobby, rooms and battles. What depends on another copy or on the relay is
 * awaited through the Party before it is compared, while a player called directly is driven or
 * read alone. Players who have left or must lag behind are dismissed from the Party, so that its
 * shared waits concern the rest.
 */
#include <gmock/gmock.h>

#include "tests/support/party.h"

using namespace std::string_literals;
using test::CarNamed;
using test::Json;
using test::OwnCar;
using test::Party;
using test::Player;

namespace {

/// Long enough for a busy machine, and short enough to wait for.
const std::string kTimeout = "4";

/// The heading of the pause panel.
const std::string kPauseTitle = "PAUSE";

void AwaitText(Party& party, Player& player, const std::string& text) {
    party.Until(text, [&] { return player.Sees(text); });
}

// The wait comes first, so that the tap answers the panel with this very message and does not come
// before it is up.
void DismissError(Party& party, Player& player, const std::string& text) {
    AwaitText(party, player, text);
    party.Tap(player, "Error/Frame/Confirm");
}

// Returns only when the lobby takes taps again, so a caller may go on from there at once.
void LeaveRoom(Party& party, Player& player) {
    party.Tap(player, "Room/Frame/Close");
    party.Until("the lobby", [&] { return player.CanTap("Modes/Sandbox"); });
}

void Paint(Player& player, const std::string& swatch) {
    // The s suffixes give the three elements one type, std::string. With plain literals the list
    // would mix types and the loop could not deduce it.
    for (const std::string& target : {"Tabs/Paint"s, "Colours/" + swatch, "Tabs/Cars"s}) player.Tap(target);
}

void EarnAnotherCar(Player& player) {
    player.Wait(8);  // For the advert service.
    player.Tap("Items/Sparrow");
    player.Tap("WatchForCar");
    player.WaitUntil([&](const Json&) { return player.CanTap("Car/Play"); }, 40);
}

/// As near as a byte for each channel can say.
bool HaveOnePaint(const Json& a, const Json& b) {
    // One step of a byte is 1/255, about 0.0039, so a channel may be two steps off (0.0078) but
    // not three (0.0118). Lists of different lengths are unequal too.
    return std::ranges::equal(a["paint"], b["paint"], [](double x, double y) { return std::abs(x - y) < 0.01; });
}

}  // namespace

TEST(OnlineRooms, FourShareARoomAndSeeEachOthersCars) {
    Party party;
    // Two paints here and another car for Cat below keep the later comparison from passing just
    // because the cars look alike. The references stay in use while more players are added, so Add
    // must not move the earlier ones.
    Player& ann = party.Add("Ann", {}, [](Player& player) { Paint(player, "2"); });
    Player& bob = party.Add("Bob", {}, [](Player& player) { Paint(player, "7"); });
    Player& cat = party.Add("Cat", {}, EarnAnotherCar);
    party.CreateRoom(ann, "Arena", "Yard", "sesame");
    party.JoinRoom(bob, "Yard", "sesame");

    party.Tap(cat, "Modes/Sandbox");
    party.Tap(cat, "Yard");
    // Differs from the room's password only in the case of its first letter, so a comparison that
    // ignores case would let Cat in here.
    party.Type(cat, "Password", "Sesame");
    AwaitText(party, cat, "WRONG PASSWORD");
    party.Type(cat, "Password", "sesame");
    AwaitText(party, ann, "Cat");
    party.Tap(ann, "Start");
    party.AwaitCars("Arena");
    // The ram is repeated until Bob's own copy reports less than 100 health, as one knock may not
    // be enough.
    party.Until("Bob to be hurt", [&] {
        party.Ram(ann, bob);
        bob.Do("place 0 0.3 -20 0 0");  // So that he rolls into no heal.
        return OwnCar(bob.Look())["health"] < 100;
    });

    // Dan joins when the battle is under way, so paint, model and damage must reach somebody who
    // was not there when they were settled.
    Player& dan = party.Add("Dan");
    party.JoinRoom(dan, "Yard", "sesame");
    party.AwaitCars("Arena");
    const std::vector<Player*> players{&ann, &bob, &cat, &dan};
    party.UntilAll("every car to be as its owner has it", [&](const Json& look) {
        return std::ranges::all_of(players, [&](Player* owner) {
            // CarNamed gives null for a car that is not there, so is_object has to be asked first:
            // a const null value cannot be read by key. The owner is looked at afresh on each try,
            // since its health may still change.
            const Json own = OwnCar(owner->Look()), copy = CarNamed(look, own["name"]);
            return copy.is_object() && copy["asset"] == own["asset"] && copy["health"] == own["health"] &&
                   HaveOnePaint(copy, own);
        });
    });
    const Json seenLate = dan.Look();
    EXPECT_LT(CarNamed(seenLate, "Bob")["health"], 100);
    // The wait above would also be content with one paint for everybody; this shows that Ann and
    // Bob really arrived in different ones.
    EXPECT_FALSE(HaveOnePaint(CarNamed(seenLate, "Ann"), CarNamed(seenLate, "Bob")));
    EXPECT_NE(CarNamed(seenLate, "Cat")["asset"], OwnCar(seenLate)["asset"]);

    // The fifth player for a room of four. She stays in the lobby after the refusal and later sees
    // the count fall to 3/4 when Bob leaves.
    Player& eve = party.Add("Eve");
    party.Tap(eve, "Modes/Sandbox");
    party.Tap(eve, "Yard");
    DismissError(party, eve, "full");

    party.Tap(bob, "Pause");
    party.Tap(bob, "Garage");
    party.Until("Bob's garage", [&] { return bob.Look()["scene"] == "Menu"; });
    AwaitText(party, eve, "3/4");
    // Neither is in the Arena now, so they leave the Party before it awaits the cars there. Bob is
    // still asked for his errors below, through the list of players.
    for (Player* gone : {&bob, &eve}) party.Dismiss(*gone);
    party.AwaitCars("Arena");
    EXPECT_EQ(CarNamed(dan.Look(), "Bob"), nullptr);
    for (Player* player : players) player->ExpectNoErrors();
}

TEST(OnlineRooms, HealsGoOnWhenTheMasterLosesFocusQuitsOrIsKilled) {
    Party party{{"--timeout", kTimeout}};
    // Braces evaluate their elements from left to right, so Ann is added first and has index 0.
    // The steps below rely on this order to name the next master.
    const std::vector<Player*> players{&party.Add("Ann"), &party.Add("Bob"), &party.Add("Cat"), &party.Add("Dan")};
    party.StartFreePlay(players);
    Player& dan = *players[3];

    // Called after each loss of a master. It waits until the given player is master, lets Dan use
    // up the heals that lie about, and then waits for one that everybody sees in the same place.
    // Without emptying the list first, a heal left by the old master would pass for a new one.
    const auto expectHealsUnder = [&](Player& master) {
        party.Until("a new master", [&] { return master.Look()["room"]["master"] == true; });
        party.Until("a heal to collect", [&] { return !dan.Look()["battle"]["heals"].empty(); });
        party.Until("Dan to collect them all", [&] {
            const Json heals = dan.Look()["battle"]["heals"];
            if (heals.empty()) return true;
            // Dan is set down on the first heal of the list at no speed. The list is read again on
            // the next round, so the loop copes with heals that come or go meanwhile.
            dan.Do("place {} {} {} 0 0", heals[0][0].dump(), heals[0][1].dump(), heals[0][2].dump());
            party.Play(2);
            return false;
        });
        dan.Do("place 0 0.3 0 0 0");
        party.UntilAll("a new heal for all", [&](const Json& look) {
            return !look["battle"]["heals"].empty() && look["battle"]["heals"] == dan.Look()["battle"]["heals"];
        });
        master.ExpectNoErrors();
    };

    players[0]->Do("device focus off");
    expectHealsUnder(*players[1]);

    party.Dismiss(*players[1]);
    players[1]->Quit();
    // Ann lost only her focus and not her place in the room, so the role is expected to return to
    // her when Bob quits.
    expectHealsUnder(*players[0]);

    party.Dismiss(*players[0]);
    players[0]->Kill();
    expectHealsUnder(*players[2]);

    // The new master also says where there is space for a newcomer.
    Player& eve = party.Add("Eve");
    party.JoinRoom(eve, "Yard");
    party.AwaitCars("Arena");
    dan.ExpectNoErrors();
}

TEST(OnlineRooms, APauseLeftOpenInOneBattleIsNotOpenInTheNext) {
    Party party;
    Player& ann = party.Add("Ann");
    Player& bob = party.Add("Bob");
    party.StartMatch(ann, bob, "Arena", "Time");
    for (Player* player : {&ann, &bob}) {
        player->Do("key Escape press");
        AwaitText(party, *player, kPauseTitle);
    }
    // A second loop, so that both pauses are open before either player leaves the battle.
    for (Player* player : {&ann, &bob}) {
        party.Tap(*player, "Garage");
        party.Until("the garage", [&] { return player->Look()["scene"] == "Menu"; });
        party.OpenLobby(*player);
    }

    party.StartMatch(ann, bob, "Arena", "Time");
    for (Player* player : {&ann, &bob}) {
        EXPECT_FALSE(player->Sees(kPauseTitle)) << "a battle opens with nothing over it";
        player->Do("key Escape press");
        // Opening the panel again shows that its title can still be seen in this battle, which
        // gives the check for its absence above its meaning.
        AwaitText(party, *player, kPauseTitle);
        player->ExpectNoErrors();
    }
}

TEST(OnlineRooms, WhenTheRelayDiesEverybodyIsToldInTheMenuAndCanConnectAgain) {
    Party party;
    const std::vector<std::string> impatient{"--set", "relay.timeout=" + kTimeout};
    Player& ann = party.Add("Ann", impatient);
    Player& bob = party.Add("Bob", impatient);
    party.StartMatch(ann, bob, "Arena", "Time");
    // The relay is to die on three players in different places: Ann with the pause open, Bob
    // driving and Cat outside the battle.
    Player& inLobby = party.Add("Cat", impatient);
    ann.Do("key Escape press");
    AwaitText(party, ann, kPauseTitle);

    party.KillRelay();
    for (Player* player : {&ann, &bob, &inLobby}) {
        DismissError(party, *player, "the server stopped answering");
        EXPECT_EQ(player->Look()["scene"], "Menu");
    }
    // There is no connection left to lose, so asking now must bring the message of a failed
    // attempt and not the one above.
    party.AskForLobby(inLobby);
    DismissError(party, inLobby, "cannot be reached");
    party.Dismiss(inLobby);

    party.RestartRelay();
    for (Player* player : {&ann, &bob}) party.OpenLobby(*player);
    party.StartMatch(bob, ann, "Arena", "DeathMatch");
    EXPECT_FALSE(ann.Sees(kPauseTitle)) << "the pause went with the connection";
}

TEST(OnlineRooms, RefusalsAreExplainedAndAVanishedRoomIsMadeAgain) {
    Party party;
    Player& ann = party.Add("Ann");
    Player& bob = party.Add("Bob");
    party.CreateRoom(ann, "Arena", "Yard", "sesame");
    party.Tap(bob, "Modes/Sandbox");
    party.Tap(bob, "CreateArena");
    party.Type(bob, "RoomName", "Yard");
    party.Tap(bob, "CreateRoom/Frame/Confirm");
    DismissError(party, bob, "exists already");
    party.Tap(bob, "CreateRoom/Frame/Close");

    // It closes while the password is being thought about.
    party.Tap(bob, "Yard");
    LeaveRoom(party, ann);
    DismissError(party, bob, "was closed");

    // It closes just before the password is sent.
    party.CreateRoom(ann, "Arena", "Yard", "sesame");
    party.Tap(bob, "Yard");
    // Puts the focus into the field now, so that the word typed later needs no tap on a panel that
    // may be about to go.
    party.Tap(bob, "Password");
    // Bob is kept out of the shared waits while the room goes, so that his copy still has the
    // password panel when the word is sent.
    party.Dismiss(bob);
    LeaveRoom(party, ann);
    party.Until("the room to go", [&] { return !ann.Sees("Yard"); });
    bob.Do("type tulip");
    bob.Do("key Return press");
    party.Welcome(bob);
    AwaitText(party, bob, "ROOM : Yard");
    // The password is Bob's word and not Ann's earlier one, so she is joining the room that his
    // attempt made.
    party.JoinRoom(ann, "Yard", "tulip");

    ann.Do("device reachable off");
    DismissError(party, ann, "no internet");
    EXPECT_EQ(ann.Look()["room"], nullptr);
    ann.ExpectNoErrors();
    bob.ExpectNoErrors();
}

TEST(OnlineRooms, TwoWhoSearchAtTheSameMomentFindEachOther) {
    Party party;
    // The taps follow each other with no shared wait between them, to bring the two searches as
    // close together as possible.
    for (Player* player : {&party.Add("Ann"), &party.Add("Bob")}) player->Do("tap Search");
    party.UntilAll("one room",
                   [](const Json& look) { return look["room"].is_object() && look["room"]["players"] == 2; });
}

TEST(OnlineRooms, ATakenNicknameMustBeChanged) {
    Party party;
    Player& first = party.Add("Ann");
    Player& second = party.Add("ann");
    party.Search(first, "Arena", "Time");
    party.Search(second, "Arena", "Time");
    AwaitText(party, second, "The name ann is taken");

    const std::string confirm = "NicknameTaken/Frame/Confirm";
    party.Type(second, "Nickname", "Ann");
    party.Tap(second, confirm);
    // The button is still there because "Ann" is refused as well: names that differ only in case
    // count as the same.
    EXPECT_TRUE(second.CanTap(confirm));
    party.Type(second, "Nickname", "Anna");
    party.Tap(second, confirm);
    AwaitText(party, first, "Anna");
    EXPECT_TRUE(second.CanTap("Ready"));
}

TEST(OnlineRooms, ALateComerSeesACarThatHasComeBackFromAWreckAsItsOwnerDoes) {
    Party party;
    Player& ann = party.Add("Ann");
    Player& bob = party.Add("Bob");
    party.StartFreePlay({&ann, &bob});
    bob.Do("place 0 -60 0 0 0");
    party.UntilAll("Bob's wreck", [](const Json& look) { return CarNamed(look, "Bob")["dead"] == true; });
    party.Until("Bob back", [&] {
        // The button may not be there yet in the first rounds, so the tap is only tried and the
        // loop repeats it.
        bob.Try("tap Respawn");
        return CarNamed(ann.Look(), "Bob")["dead"] == false;
    });

    Player& cat = party.Add("Cat");
    party.JoinRoom(cat, "Yard");
    party.Until("Cat to see Bob's car", [&] {
        const Json look = cat.Look();
        return look["scene"] == "Arena" && !CarNamed(look, "Bob").is_null();
    });
    // Another second is played so that a wreck reported late to Cat would still be caught by the
    // check below.
    party.Play(1);
    EXPECT_EQ(CarNamed(cat.Look(), "Bob")["dead"], false);
    for (Player* player : {&ann, &bob, &cat}) player->ExpectNoErrors();
}

TEST(OnlineRooms, TwoCopiesOnOneMachineMeetWithoutARelayProgram) {
    Party party;
    party.KillRelay();  // Its port is known to be free.
    const std::vector<std::string> local{"--set", "relay.address=", "--set",
                                         fmt::format("relay.local_port={}", party.RelayPort())};
    party.StartFreePlay({&party.Add("Ann", local), &party.Add("Bob", local)});
}
