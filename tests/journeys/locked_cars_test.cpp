// A car that is not the player's never reaches a level, by whichever way the player goes there.

#include <gmock/gmock.h>

#include "tests/support/customer.h"
#include "tests/support/party.h"

namespace test {
namespace {

// The garage finds a car by its button, while a level reports it by its asset, so the tests need
// both.
struct Car {
    const char* button;
    const char* asset;
};

constexpr Car kBought{"Commissar", "Volga"};  ///< 1,200 Dollars, with 1,000 in hand.
constexpr Car kAdvert{"Sparrow", "vaz2114"};  ///< Opened by an advert.
constexpr Car kFree{"Pebble", "vaz2109"};

/// From the garage, with a car chosen, into a level; the scene that it leads to.
struct Way {
    const char* name;
    // A plain function pointer, which lets the table of ways be constexpr.
    void (*enter)(Customer& player);
};

void ByTheEventBanner(Customer& player) {
    player.Tap("Banners/EventBanner");
    player.TapLevel("Tranp");
    player.Do("until-scene Tranp");
}

void ByTheBattleWheel(Customer& player) {
    player.Tap("Banners/EventBanner");
    player.TapLevel("Arena");
    player.Tap("DEATH MATCH");
    player.Do("until-scene Arena");
}

void ByARestart(Customer& player) {
    ByTheEventBanner(player);
    player.TapAll({"Pause", "Restart"});
    // The scene is already Tranp when Restart is tapped, so without this pause the next command
    // could be met by the old run.
    player.Wait(1);
    player.Do("until-scene Tranp");
}

constexpr Way kWays[]{{"EventBanner", ByTheEventBanner}, {"BattleWheel", ByTheBattleWheel}, {"Restart", ByARestart}};

class LockedCars : public testing::TestWithParam<Way> {};

TEST_P(LockedCars, NeverReachALevel) {
    for (const Car& locked : {kBought, kAdvert}) {
        SCOPED_TRACE(locked.button);
        // A new customer for each car, so nothing chosen or spent carries over.
        Customer player;
        player.Tap(std::string{"Items/"} + locked.button);
        // The car must be locked to begin with, or the rest would prove nothing.
        ASSERT_FALSE(player.CanTap("Car/Play"));
        GetParam().enter(player);

        const Json look = player.Look();
        EXPECT_EQ(OwnCar(look)["asset"], kFree.asset);
        // The full 1,000 shows that the way in did not quietly buy the car.
        EXPECT_EQ(look["dollars"], 1000);
        player.ExpectNoErrors();
    }
}

// The names replace numbers in the test list, as in LockedCars.NeverReachALevel/Restart; they may
// hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(EveryWayIntoALevel, LockedCars, testing::ValuesIn(kWays),
                         [](const auto& way) { return std::string{way.param.name}; });

TEST(LockedCars, AnAdvertLendsItsCarForTheDrive) {
    Customer player;
    player.Tap(std::string{"Items/"} + kAdvert.button);
    player.WatchAdvert("WatchForCar");
    ASSERT_TRUE(player.CanTap("Car/Play"));
    // Goes in by the banner and then restarts, so the loan has to last through both.
    ByARestart(player);
    EXPECT_EQ(OwnCar(player.Look())["asset"], kAdvert.asset);
    player.ExpectNoErrors();
}

TEST(LockedCars, StayOutOfAnOnlineRoom) {
    Party party;
    // Ann chooses the locked car in the callback, before the drive starts. Her reference is used
    // after Bob is added, so Party must keep its players in place.
    Player& ann = party.Add("Ann", {}, [](Player& player) { player.Tap(std::string{"Items/"} + kBought.button); });
    Player& bob = party.Add("Bob");
    party.StartFreePlay({&ann, &bob});

    EXPECT_EQ(OwnCar(ann.Look())["asset"], kFree.asset);
    EXPECT_FALSE(CarNamed(bob.Look(), "Ann")["asset"] == kBought.asset) << "nor do others see it";
    ann.ExpectNoErrors();
}

}  // namespace
}  // namespace test
