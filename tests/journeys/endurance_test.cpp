// Short in every run of the tests; with CRUMPLE_ENDURANCE set, as long as a release needs.

#include <csignal>
#include <random>
#include <thread>

#include <gmock/gmock.h>
#include <sqlite3.h>
#include <sys/resource.h>

#include "content/levels/levels.h"
#include "engine/core/assets.h"
#include "tests/support/customer.h"
#include "tests/support/party.h"

namespace test {
namespace {

using content::LevelInfo;
using content::LevelKind;

// Only the variable's presence counts: an empty value or 0 chooses the long run too.
int Amount(int usually, int forARelease) { return std::getenv("CRUMPLE_ENDURANCE") ? forARelease : usually; }

/// A number that is not finite comes as null.
void RequireSound(const Json& look) {
    // Thrown, not expected, so that the calling test ends at the first error and the game is not
    // driven further.
    if (look["errors"] != 0) throw std::runtime_error{look["last_error"]};
    for (const Json& car : look["cars"]) {
        if (!car["speed"].is_number() || !car["position"][0].is_number() || !car["rpm"].is_number()) {
            throw std::runtime_error{"a car has left the numbers: " + car.dump()};
        }
    }
}

// A level of the kind Wheel gets one of four modes at random; the others keep the mode they carry.
// Where a level has bots, seven are asked for.
void Start(Player& player, const LevelInfo& level, std::mt19937& random) {
    constexpr const char* kWheel[]{"Time", "DeathMatch", "TillNumberScore", "TillNumberKills"};
    constexpr const char* kCars[]{"vaz2109", "Supra", "ChryslerLim", "Volvotruck", "RAM"};
    const std::string mode = level.kind == LevelKind::Wheel ? kWheel[random() % 4] : ToString(level.mode);
    player.Do("level {} {} {} {}", level.Name(), mode, kCars[random() % 5], level.HasBots() ? 7 : 0);
}

class LongBattles : public testing::TestWithParam<const char*> {};

// Starts a new battle when one is over, or when the player's car is wrecked and cannot respawn.
// Steps of 5 seconds make 4 passes out of the usual 20 seconds and 720 out of 3600.
TEST_P(LongBattles, FollowOneAnotherWithoutAnError) {
    Player player;
    // A fixed seed gives the same numbers on each run, which helps to repeat a failure.
    std::mt19937 random{1};
    for (int seconds = 0; seconds < Amount(20, 3600); seconds += 5) {
        const Json look = player.Look();
        RequireSound(look);
        // The order matters: OwnCar is asked for only once there are cars and a battle.
        const bool isWrecked = !look["cars"].empty() && look["battle"].is_object() && OwnCar(look)["dead"];
        // The first pass stops at seconds == 0, before it asks about a battle that has not begun.
        // Later, Respawn is tapped only for a wrecked car, and a new level starts only if that tap
        // is refused.
        if (seconds == 0 || look["battle"]["over"] || (isWrecked && !player.Try("tap Respawn")["ok"])) {
            Start(player, *content::FindLevel(GetParam()), random);
            player.Do("autopilot on");
        }
        player.Wait(5);
    }
}

INSTANTIATE_TEST_SUITE_P(Endurance, LongBattles,
                         testing::Values("Arena", "WAR", "Gift", "BlockBattle", "BlockPress", "Halloween"),
                         [](const auto& level) { return std::string{level.param}; });

// Does one random thing and waits 0 to 0.3 seconds. Of ten equal chances, three go to a key, one
// to a drag, one to a tap on any point and five to a tap on a listed control. With no controls
// listed, those five become taps on a point as well.
void DoSomething(Player& player, const Json& controls, std::mt19937& random) {
    constexpr const char* kKeys[]{"Up", "Up", "Down", "Left", "Right", "Space", "Left Shift", "Escape", "C",
                                  "R",  "T",  "L",    "Q",    "H",     "Z",     "X",          "Return", "F3"};
    const auto pixel = [&] { return fmt::format("{} {}", random() % 1280, random() % 720); };
    const auto kind = random() % 10;
    if (kind < 3) {
        // Half of the key actions are whole presses. Of the rest, kind 0 holds a key down and
        // kinds 1 and 2 let one go, so releases come twice as often as holds. The quotes keep
        // "Left Shift" one word.
        player.Do("key \"{}\" {}", kKeys[random() % std::size(kKeys)], random() % 2 ? "press" : kind ? "up" : "down");
    } else if (kind == 3) {
        player.Do("drag {} {} 0.1", pixel(), pixel());
    } else if (kind == 4 || controls.empty()) {
        player.Do("tap {}", pixel());
    } else {
        // dump() leaves the path in quotes, so one with spaces stays a single argument. Try is
        // used because a refusal is no failure here.
        player.Try(fmt::format("tap {}", controls[random() % controls.size()]["path"].dump()));
    }
    player.Wait(static_cast<double>(random() % 6) * 0.06);
}

class RandomPlay : public testing::TestWithParam<const char*> {};

// Mixes garage and battles: rounds 0, 4, 8 and so on go on from where the game stands, the others
// start a random level. After each 100 actions the garage must still be within reach, or the test
// stops.
TEST_P(RandomPlay, FindsNoErrorAndNoDeadEnd) {
    constexpr int kActionsInARound = 100;
    // Declared before the player, and so destroyed after it: the relay outlives the game that uses
    // its address.
    const Party party;
    Customer player{
        {"--set", "relay.address=" + party.RelayAddress(), "--set", std::string{"device.profile="} + GetParam()}};
    // The seed is the profile's first letter, so desktop and phone play different but repeatable
    // games.
    std::mt19937 random{static_cast<unsigned>(*GetParam())};
    for (int round = 0; round < Amount(4, 100); ++round) {
        if (round % 4 != 0) Start(player, content::Levels()[random() % content::Levels().size()], random);
        for (int action = 0; action < kActionsInARound; ++action) {
            const Json look = player.Look();
            RequireSound(look);
            if (look["controls"].dump().find("/Accept") != std::string::npos) {
                player.Do("key Escape press");  // Or the game would quit.
            } else {
                DoSomething(player, look["controls"], random);
            }
        }
        ASSERT_TRUE(player.FindTheGarage()) << "round " << round << ": " << player.Look()["controls"];
    }
}

INSTANTIATE_TEST_SUITE_P(Endurance, RandomPlay, testing::Values("desktop", "phone"),
                         [](const auto& profile) { return std::string{profile.param}; });

/// A customer with savings, buying one good of every kind, and the ledger of what they have to show for the money.
class Purchases : public testing::Test {
protected:
    // The order matters, since a tab has to be open before its goods can be tapped. Five of the
    // ten steps buy something: the car, two engine levels, four-wheel drive and the skin.
    static constexpr const char* kSteps[]{
        "Items/Commissar", "BuyCar",     "Tabs/Tuning", "Engine/Buy", "FourWheelDrive/Switch",
        "Engine/Buy",      "Tabs/Paint", "Modes/Skin",  "Skins/1",    "BuySkin"};
    static constexpr int kSavings = 100'000;

    // The first launch and Quit leave a preferences file to write into; the savings go in while
    // the game is down, and the second launch reads them.
    void Open() {
        player.emplace();
        player->Quit();
        SetPreference("Dollars", kSavings);
        player->ComeBack();
    }

    /// What the goods in the player's files cost: the car, the upgrades, four-wheel drive and the skins.
    int Goods() {
        constexpr int kCommissar = 1200, kFourWheelDrive = 500, kFirstLevel = 120, kLevelStep = 12;
        int worth = 0;
        // The car tapped as Commissar is stored under the name Volga; other cars add nothing to
        // the sum.
        for (const Json& car : Items("CarsBuyHolder"))
            worth += car["_isBuy"] && car["_carName"] == "Volga" ? kCommissar : 0;
        for (const Json& car : Items("Upgrade")) {
            for (const Json& upgrade : car["_pumpUpContainers"]) {
                // Level 2 is worth 120 + 132 = 252.
                for (int level = 0; level < upgrade["_level"]; ++level) worth += kFirstLevel + level * kLevelStep;
            }
        }
        for (const Json& skin : Items("BoughtSkins")) worth += skin["_price"].get<int>();
        return worth + kFourWheelDrive * CountPreferences("FourWheelDrive%");
    }
    int Spent() { return kSavings - player->Dollars(); }

    // Looks through the folder only after the new launch, so that a record which that launch set
    // aside as damaged is found too.
    void ComeBackToSoundFiles() {
        player->ComeBack();
        player->ExpectNoErrors();
        for (const auto& file : std::filesystem::recursive_directory_iterator{player->DataFolder()}) {
            EXPECT_THAT(file.path().string(), testing::Not(testing::HasSubstr(".damaged")));
            EXPECT_THAT(file.path().string(), testing::Not(testing::EndsWith(".tmp")));
        }
    }

    std::optional<Customer> player;

private:
    // A missing record counts as no goods; one that does not parse throws and fails the test.
    Json Items(const std::string& record) {
        const std::optional<std::string> text = engine::ReadFile(player->DataFolder() / (record + ".json"));
        return text ? Json::parse(*text)["Items"] : Json::array();
    }

    // Counts the keys that match an SQL LIKE pattern, where % stands for any ending. A failed
    // query gives -1, so Goods comes out 500 too low instead of passing the failure off as no
    // purchase.
    int CountPreferences(const std::string& pattern) {
        sqlite3* preferences = nullptr;
        sqlite3_open((player->DataFolder() / "preferences.db").c_str(), &preferences);
        sqlite3_stmt* count = nullptr;
        sqlite3_prepare_v2(preferences, "SELECT count(*) FROM preferences WHERE key LIKE ?", -1, &count, nullptr);
        sqlite3_bind_text(count, 1, pattern.c_str(), -1, SQLITE_TRANSIENT);
        const int found = sqlite3_step(count) == SQLITE_ROW ? sqlite3_column_int(count, 0) : -1;
        sqlite3_finalize(count);
        sqlite3_close(preferences);
        return found;
    }

    // Creates no table, so the game must have made its preferences before this is called.
    void SetPreference(const std::string& key, int value) {
        sqlite3* preferences = nullptr;
        sqlite3_open((player->DataFolder() / "preferences.db").c_str(), &preferences);
        const std::string sql = fmt::format("REPLACE INTO preferences VALUES ('{}', {})", key, value);
        sqlite3_exec(preferences, sql.c_str(), nullptr, nullptr, nullptr);
        sqlite3_close(preferences);
    }
};

// The first steps are tapped one by one; the rest are written to the game at once, without reading
// an answer, so that the kill lands among them. The split moves with each kill: kill 13 taps three
// steps and sends seven.
TEST_F(Purchases, SurviveAKillAtAnyMomentWithTheGoodsAndTheirPriceOrNeither) {
    std::mt19937 random{1};
    for (int kill = 0; kill < Amount(18, 200); ++kill) {
        SCOPED_TRACE(kill);
        Open();
        const std::span<const char* const> steps{kSteps};
        const size_t settled = kill % steps.size();
        for (const char* step : steps.first(settled)) player->Tap(step);
        for (const char* step : steps.subspan(settled)) player->Process().WriteLine(fmt::format("tap {}", step));
        // The longest wait is itself random, a power of two from 256 to 131072 microseconds, so
        // that very short waits are tried as often as long ones.
        std::this_thread::sleep_for(std::chrono::microseconds{random() % (1 << (8 + random() % 10))});
        player->Kill();

        ComeBackToSoundFiles();
        // Fails both for money gone without goods and for goods without payment.
        EXPECT_EQ(Spent(), Goods());
    }
}

TEST_F(Purchases, SurviveAFullDisk) {
    // By default this signal would end the process at the first write beyond the limit.
    std::signal(SIGXFSZ, SIG_IGN);  // The game inherits this, and so sees its writes fail.
    // settled stops at 9, so at least BuySkin is left to be refused.
    for (size_t settled = 0; settled < std::size(kSteps); ++settled) {
        SCOPED_TRACE(settled);
        Open();
        for (const char* step : std::span{kSteps}.first(settled)) player->Tap(step);
        const int spent = Spent();
        const rlimit noRoom{0, 0};
        // The limit binds this one process, and the game that ComeBack launches can write again.
        ASSERT_EQ(prlimit(player->Process().Id(), RLIMIT_FSIZE, &noRoom, nullptr), 0);
        int told = 0;
        for (const char* step : std::span{kSteps}.subspan(settled)) {
            player->Tap(step);
            if (player->Sees("could not be saved")) {
                ++told;
                player->Tap("Accept");
            }
        }
        EXPECT_GT(player->Look()["errors"], 0) << "the player's log says why nothing is kept";
        EXPECT_GT(told, 0) << "the player hears that a purchase was not kept";

        ComeBackToSoundFiles();
        EXPECT_EQ(Spent(), spent);
        EXPECT_EQ(Goods(), spent);
    }
}

}  // namespace
}  // namespace test
