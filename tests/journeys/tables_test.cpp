/*
 * Plays whole battles and compares the captions on screen with the game's text tables, once in
 * English and once in Russian. Reader starts the game in one language and looks up the expected
 * texts in that same language, so a caption drawn in the other one fails wherever the two texts
 * differ. The tests move the game on with commands and taps, and wait at the slow points, such as
 * the start and the end of a battle, before they read the labels.
 */
#include <gmock/gmock.h>

#include "engine/core/assets.h"
#include "tests/support/player.h"

namespace test {
namespace {

using engine::Assets;
using testing::ElementsAre;
using testing::ElementsAreArray;

/// What the tables of one mode are headed with, as keys of the text tables; the deciding column comes last.
struct Headings {
    const char* level;
    const char* mode;
    // The comparison keeps the order, so the same captions in another order fail.
    std::vector<std::string> standings;
    // May be neither KILLS nor SCORE, as with TOP and ITEMS; both of those then stand before it in
    // the results.
    std::string resultsMain;
};

// The results begin with these six in every mode; the test works out the rest from `resultsMain`.
const std::vector<std::string> kResultsFirst{"#", "NAME", "Damage_Dealt", "Damage_Received", "Distance", "Deaths"};

const Headings kHeadings[]{
    {"Arena", "Time", {"#", "NAME", "KILLS", "SCORE"}, "SCORE"},
    {"Arena", "DeathMatch", {"#", "NAME", "KILLS"}, "KILLS"},
    {"Arena", "TillNumberScore", {"#", "NAME", "KILLS", "SCORE"}, "SCORE"},
    {"Arena", "TillNumberKills", {"#", "NAME", "SCORE", "KILLS"}, "KILLS"},
    {"BlockBattle", "FirstReachTarget", {"#", "NAME", "KILLS", "SCORE"}, "TOP"},
    {"Gift", "CollectItems", {"#", "NAME", "SCORE", "ITEMS"}, "ITEMS"},
};

/// Every text of the game's tables, in English (0) and Russian (1).
class TextTables {
public:
    TextTables() {
        // Merged in this order: where two files hold the same key, the later one wins.
        for (const char* table : {"text/battle.json", "text/standing.json", "text/events.json"}) {
            _keys.update(Json::parse(Assets::Read(table)));
        }
    }

    std::string operator()(const std::string& key, int language) const {
        // A key that no table holds is expected on screen as it is written. The check has to come
        // first, since [] on a const Json must not be given a missing key.
        return _keys.contains(key) ? _keys[key][language].get<std::string>() : key;
    }

    std::vector<std::string> operator()(const std::vector<std::string>& keys, int language) const {
        std::vector<std::string> texts;
        for (const std::string& key : keys) texts.push_back((*this)(key, language));
        return texts;
    }

private:
    Json _keys = Json::object();
};

/// A player who reads the game in English (0) or Russian (1).
class Reader : public testing::Test {
protected:
    explicit Reader(int language)
        : _language(language), player({"--set", fmt::format("device.language={}", language ? "Russian" : "English")}) {}
    // Runs after the test body while `player` still lives, so errors of the game fail a test whose
    // own checks all passed. Only EXPECT fits here, because a fatal assertion cannot return from a
    // destructor.
    ~Reader() override { player.ExpectNoErrors(); }

    std::string Text(const std::string& key) const { return _texts(key, _language); }
    std::vector<std::string> Texts(const std::vector<std::string>& keys) const { return _texts(keys, _language); }

    /// The texts on screen under `row`, in their order, leaving out empty ones.
    std::vector<std::string> Captions(const std::string& row) {
        std::vector<std::string> captions;
        // A named copy keeps the labels alive for the whole loop.
        const Json look = player.Look();
        for (const Json& label : look["labels"]) {
            const std::string path = label["path"];
            // A plain prefix test: "Hud/Standings/Frame/Title" takes in the label of that path and
            // whatever lies below it.
            if (path.starts_with(row) && !label["text"].get<std::string>().empty()) captions.push_back(label["text"]);
        }
        return captions;
    }

    void AwaitControl(const std::string& target) {
        // The limit is far above the 15 allowed for the start, as a whole battle may have to be
        // driven before the control appears.
        ASSERT_TRUE(player.WaitUntil([&](const Json&) { return player.CanTap(target); }, 900, 2)) << target;
    }

    /// Nothing of the game is left over an end panel.
    void ExpectTheEndPanelAlone() {
        EXPECT_THAT(player.Do("find Pause")["positions"], testing::IsEmpty()) << "nothing is drawn over the end panel";
        EXPECT_FALSE(player.Sees("km/h")) << "nor is the dashboard";
    }

private:
    int _language;
    const TextTables _texts;

protected:
    Player player;
};

class EveryTable : public Reader, public testing::WithParamInterface<std::tuple<Headings, int>> {
protected:
    EveryTable() : Reader(std::get<1>(GetParam())) {}

    const Headings& Mode() const { return std::get<0>(GetParam()); }
};

TEST_P(EveryTable, IsHeadedWithTheModesOwnCaptions) {
    player.Do("level {} {} vaz2109 5", Mode().level, Mode().mode);
    // The table before the start fills a line at a time, until it names every car of the battle.
    const auto named = [&] {
        std::vector<std::string> names;
        const Json look = player.Look();
        for (const Json& label : look["labels"]) {
            const std::string path = label["path"];
            // Both ends of the path are tested, so that the other cells of a line are not taken
            // for names.
            if (path.starts_with("Hud/StartTable/Safe/Sheet/Lines/") && path.ends_with("/Name"))
                names.push_back(label["text"]);
        }
        return names;
    };
    // Waiting for one name per car keeps the check below from reading a table that is still being
    // filled.
    ASSERT_TRUE(player.WaitUntil([&](const Json& look) { return named().size() == look["cars"].size(); }, 5, 0.25))
        << testing::PrintToString(named());
    // The same text is expected in both languages; it does not go through the text tables.
    EXPECT_THAT(named(), testing::Contains("你")) << "the player's own line";
    ASSERT_TRUE(player.WaitUntil([](const Json& look) { return look["battle"]["started"]; }, 15));
    player.Tap("OpenStandings");
    EXPECT_THAT(Captions("Hud/Standings/Frame/Title"), ElementsAreArray({Text("leader_board")}));
    EXPECT_THAT(Captions("Hud/Standings/Frame/Body/Header"), ElementsAreArray(Texts(Mode().standings)));
    player.Tap("Standings/Frame/Close");

    // Nobody steers in this test, so the autopilot has to bring the battle to its end.
    player.Do("autopilot on");
    AwaitControl("BattleOver/Sheet/Next");
    EXPECT_THAT(Captions("Hud/BattleOver/Sheet/Title"), ElementsAreArray({Text("battle_over")}));
    EXPECT_THAT(Captions("Hud/BattleOver/Sheet/Caption"), ElementsAreArray({Text("your_place")}));
    ExpectTheEndPanelAlone();

    player.Tap("BattleOver/Sheet/Next");
    player.Do("until-scene Awards");
    EXPECT_THAT(player.Look()["cars"], testing::IsEmpty()) << "the podium waits until the scene is shown";
    // The table is read only once the scene lets the player go on.
    AwaitControl("Next");
    const std::string header = "Awards/Results/Safe/Sheet/Table/Header/";
    std::vector<std::string> results = Texts(kResultsFirst);
    // The deciding column is left out here and added last. DeathMatch, decided by KILLS, ends with
    // SCORE, KILLS and has eight columns; FirstReachTarget ends with KILLS, SCORE, TOP and has
    // nine.
    for (const char* key : {"KILLS", "SCORE"}) {
        if (key != Mode().resultsMain) results.push_back(Text(key));
    }
    results.push_back(Text(Mode().resultsMain));
    EXPECT_THAT(Captions(header), ElementsAreArray(results));
    // MainColumn lies under the header, so its caption is also the last one in the list above.
    EXPECT_THAT(Captions(header + "MainColumn/"), ElementsAreArray({Text(Mode().resultsMain)}))
        << "the deciding column stands out";
}

// Six modes in two languages make twelve tests, with names such as DeathMatchInRussian. Names must
// differ, so a second entry with the same mode would need another way of naming.
INSTANTIATE_TEST_SUITE_P(ModesAndLanguages, EveryTable,
                         testing::Combine(testing::ValuesIn(kHeadings), testing::Values(0, 1)), [](const auto& info) {
                             return fmt::format("{}In{}", std::get<0>(info.param).mode,
                                                std::get<1>(info.param) ? "Russian" : "English");
                         });

/// The pumpkin night has no table: its own end panel tells the harvest.
class ThePumpkinNight : public Reader, public testing::WithParamInterface<int> {
protected:
    ThePumpkinNight() : Reader(GetParam()) {}
};

TEST_P(ThePumpkinNight, EndsWithItsOwnPanelHeadedInTheLanguage) {
    player.Do("level Halloween Halloween vaz2109 3");
    player.Do("autopilot on");
    AwaitControl("NightOver/Sheet/Garage");
    const std::string sheet = "Hud/NightOver/Sheet/";
    EXPECT_THAT(Captions(sheet + "Title"), ElementsAreArray({Text("halloween_over")}));
    // Only the end of the caption is fixed; what stands before the space is left open.
    EXPECT_THAT(Captions(sheet + "Prize/Collected"), ElementsAre(testing::EndsWith(" " + Text("COLLECTED"))));
    ExpectTheEndPanelAlone();
}

INSTANTIATE_TEST_SUITE_P(Languages, ThePumpkinNight, testing::Values(0, 1),
                         [](const auto& info) { return info.param ? "Russian" : "English"; });

}  // namespace
}  // namespace test
