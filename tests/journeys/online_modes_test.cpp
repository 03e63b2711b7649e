#include <gmock/gmock.h>

#include "tests/support/party.h"

using test::Json;
using test::Party;
using test::Player;

namespace {

bool HasStarted(const Json& look) { return !look["battle"].is_null() && look["battle"]["started"]; }
bool IsOver(const Json& look) { return !look["battle"].is_null() && look["battle"]["over"]; }

/// The text of the label whose path ends so; empty when there is none.
std::string TextAt(const Json& look, const std::string& pathEnd) {
    for (const Json& label : look["labels"]) {
        if (label["path"].get<std::string>().ends_with(pathEnd)) return label["text"];
    }
    return "";
}

/// From the lobby into a match on this map, in the mode that the lobby has chosen by itself.
void SearchWithoutChoosingTheMode(Party& party, Player& player, const std::string& map) {
    party.Tap(player, "Maps/" + map);
    party.Tap(player, "Search");
    party.Until("a match", [&] { return !player.Look()["room"].is_null(); });
}

/// The figures of the results table's lines, by name.
std::map<std::string, std::map<std::string, std::string>> ResultLines(const Json& look) {
    std::map<std::string, std::map<std::string, std::string>> lines;
    for (const Json& label : look["labels"]) {
        const std::string path = label["path"];
        const auto line = path.find("Results/Safe/Sheet/Table/Lines/Line");
        if (line == std::string::npos) continue;
        const std::string row = path.substr(line, path.rfind('/') - line);
        lines[row][path.substr(path.rfind('/') + 1)] = label["text"];
    }
    std::map<std::string, std::map<std::string, std::string>> byName;
    for (auto& [row, figures] : lines) byName[figures["Name"]] = figures;
    return byName;
}

/// The captions of the room panel's buttons that are shown, by the button.
std::map<std::string, std::string> RoomButtons(const Json& look) {
    std::map<std::string, std::string> buttons;
    for (const Json& label : look["labels"]) {
        const std::string path = label["path"];
        const auto at = path.find("/Buttons/");
        if (at != std::string::npos) buttons[path.substr(at + 9, path.rfind('/') - at - 9)] = label["text"];
    }
    return buttons;
}

}  // namespace

TEST(OnlineModes, ADeathMatchPlaysAsOneAndItsResultsCarryBothPlayersFigures) {
    Party party;
    Player& ann = party.Add("Ann");
    Player& bob = party.Add("Bob");
    for (Player* player : {&ann, &bob}) {
        SearchWithoutChoosingTheMode(party, *player, "Arena");
        EXPECT_EQ(TextAt(player->Look(), "Poster/Mode"), "DEATH MATCH");
    }
    party.Tap(ann, "Ready");
    party.Tap(bob, "Ready");
    party.UntilAll("the start table",
                   [](const Json& look) { return !TextAt(look, "StartTable/Safe/Sheet/Mode").empty(); });
    for (Player* player : {&ann, &bob}) EXPECT_EQ(TextAt(player->Look(), "StartTable/Safe/Sheet/Mode"), "DEATH MATCH");

    party.UntilAll("the start", HasStarted);
    // Each drives circles of its own, far from the other, for some 200 m: the results count in tenths of a kilometre,
    // and a pursuit could end in a pile before either had gone far. The two circles are the same turned half round the
    // middle, and clear of the table-tops.
    ann.Do("place -50 0.3 0 0 10");
    bob.Do("place 50 0.3 0 180 10");
    for (Player* player : {&ann, &bob}) {
        player->Do("key Up down");
        player->Do("key Left down");
    }
    party.Play(20);
    for (Player* player : {&ann, &bob}) {
        player->Do("key Up up");
        player->Do("key Left up");
    }
    while (!IsOver(ann.Look()) && !IsOver(bob.Look())) party.Ram(ann, bob);
    party.UntilAll("the end", IsOver);

    for (Player* player : {&ann, &bob}) party.Tap(*player, "BattleOver/Sheet/Next");
    party.UntilAll("the results", [](const Json& look) { return ResultLines(look).size() == 2; });
    const auto lines = ResultLines(ann.Look());
    EXPECT_EQ(ResultLines(bob.Look()), lines);
    for (const char* name : {"Ann", "Bob"}) {
        const auto& figures = lines.at(name);
        EXPECT_GT(std::stoi(figures.at("Dealt")) + std::stoi(figures.at("Received")), 0) << name;
        EXPECT_GE(std::stod(figures.at("Distance")), 0.1) << name;
    }
    EXPECT_GT(std::stoi(lines.at("Ann").at("Received")) + std::stoi(lines.at("Bob").at("Received")), 0);
    // What one dealt, the other took.
    EXPECT_EQ(lines.at("Ann").at("Dealt"), lines.at("Bob").at("Received"));
    EXPECT_EQ(lines.at("Bob").at("Dealt"), lines.at("Ann").at("Received"));
}

TEST(OnlineModes, OnlyTheMasterOfAMatchMayStartItBeforeEverybodyIsReady) {
    using Buttons = std::map<std::string, std::string>;
    Party party;
    Player& ann = party.Add("Ann");
    Player& bob = party.Add("Bob", {"--set", "device.language=ru"});
    party.Search(ann, "Arena", "TillNumberKills");
    // A match started alone would be won at once: the master waits as everybody does.
    party.Until("the ready button", [&] { return !RoomButtons(ann.Look()).empty(); });
    EXPECT_EQ(RoomButtons(ann.Look()), (Buttons{{"Ready", "WAITING FOR PLAYERS..."}}));
    EXPECT_FALSE(ann.CanTap("Start"));

    // The room list names the maps as their cards do, in the player's language.
    party.Tap(bob, "Modes/Sandbox");
    party.Until("the list of rooms", [&] { return bob.Sees("ВОЙНА МАШИН"); });
    for (const char* map : {"АРЕНА", "ДАВИЛКА"}) EXPECT_TRUE(bob.Sees(map)) << map;
    EXPECT_FALSE(bob.Sees("CAR WAR"));
    party.Search(bob, "Arena", "TillNumberKills");
    party.Until("the opponent", [&] { return ann.CanTap("Start"); });
    EXPECT_EQ(RoomButtons(ann.Look()), (Buttons{{"Ready", "READY"}, {"Start", "START"}}));
    EXPECT_EQ(RoomButtons(bob.Look()), (Buttons{{"Ready", "READY"}})) << "the ready button's words are in English";
    EXPECT_FALSE(bob.CanTap("Start"));

    party.Tap(ann, "Start");
    party.UntilAll("the start table",
                   [](const Json& look) { return !TextAt(look, "StartTable/Safe/Sheet/Mode").empty(); });
    EXPECT_EQ(TextAt(ann.Look(), "StartTable/Safe/Sheet/Mode"), "KILL BATTLE");
    EXPECT_EQ(TextAt(bob.Look(), "StartTable/Safe/Sheet/Mode"), "БОЙ НА ФРАГИ");
    party.UntilAll("the start", HasStarted);
    for (Player* player : {&ann, &bob}) player->ExpectNoErrors();
}
