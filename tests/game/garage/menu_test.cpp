/*
 * Launches the game, waits for its menu and then works the car choice, the old money and the music
 * as a player or a late download would. The car tests go through the one CarSelection instance and
 * compare it with the save and with the cars found in the world. Effects that need time, such as
 * the camera's move or a collision, are given a span of game time before they are checked.
 */
#include <gmock/gmock.h>

#include "engine/physics/collider.h"
#include "game/battle/roster/car_prefabs.h"
#include "game/game_shell/save_manager.h"
#include "game/garage/cars/car_buttons.h"
#include "game/garage/cars/car_selection.h"
#include "game/garage/menu/background_music.h"
#include "game/garage/money/old_money.h"
#include "game/services/audio/audio_controller_base.h"
#include "game/services/audio/audio_stream_container.h"
#include "game/vehicle/drive/car_controller.h"
#include "tests/support/running_game.h"

namespace test {
namespace {

using namespace engine;
using namespace game;

class Menu : public RunningGame {
protected:
    Menu() {
        Launch();
        AwaitScene("Menu");
    }

    static CarSelection& Selection() { return *CarSelection::instance; }

    // The asset must be in the car list: the result of the search is dereferenced unchecked.
    static CarSOPtr Car(const std::string& asset) {
        return *std::ranges::find(CarPrefabs::_carScriptableObjecs, asset, &CarSO::AssetName);
    }
};

TEST_F(Menu, TheArrowsGoRoundAndTheCameraMakesRoomForBigCars) {
    CarArrowUI::OnClick.Raise(false, CarArrowUI::kStep);
    // A step back from the first car wraps to the last, and the step forward returns to index 0.
    EXPECT_EQ(Selection().SelectedCar(), CarPrefabs::_carScriptableObjecs.back());
    CarArrowUI::OnClick.Raise(true, CarArrowUI::kStep);
    EXPECT_EQ(Selection().GetSelectedCarIndex(), 0);

    for (const auto& [asset, fieldOfView] : {std::pair{"Volvotruck", 98}, {"Cybertruck", 72}, {"Volga", 55}}) {
        Selection().SelectCar(Car(asset));
        RunSeconds(1.1);
        EXPECT_EQ(Selection().camera->fieldOfView, fieldOfView) << asset;
        EXPECT_EQ(SaveManager::instance->currentCarName, asset);
        // Counts active cars only, so the car shown before must have been switched off.
        EXPECT_EQ(World::FindAll<CarController>().size(), 1);
    }
    EXPECT_THAT(log.errors, testing::IsEmpty());
}

TEST_F(Menu, EnablingTheSelectionAgainMakesNoSecondSetOfCars) {
    Selection().SetEnabled(false);
    Selection().SetEnabled(true);
    EXPECT_EQ(World::FindAll<CarController>(Inactive::Include).size(), CarPrefabs::_carScriptableObjecs.size());
}

TEST_F(Menu, ACarWithoutATemplateLeavesTheChoiceUntilItArrives) {
    const Template late = CarPrefabs::Find("Volga");
    // Taken out before the menu is loaded again, so that the menu is built without this car; the
    // local copy is kept to hand in later.
    std::erase(CarPrefabs::CarsPrefabsFromBundle, late);
    GoTo("Menu");

    Selection().SelectCar(Car("Volga"));
    EXPECT_THAT(log.warnings, testing::Contains(testing::HasSubstr("Volga")));
    EXPECT_EQ(SaveManager::instance->currentCarName, "vaz2109");
    EXPECT_TRUE(Selection().ShownCar()->Object().IsActive());

    // The earlier choice is completed by the arrival alone, with no second SelectCar.
    CarPrefabs::LoadedAsset(late);
    EXPECT_EQ(Selection().ShownCar()->CarScriptableObject().AssetName, "Volga");
    EXPECT_THAT(log.errors, testing::IsEmpty());
}

TEST_F(Menu, TheOldPickupPaysOnceIntoTheOldRecordEvenWithoutAnAdvert) {
    const Ref pickup = World::Create("Pickup", Selection().ShownCar()->Object().Position() + kUp * 0.7f);
    pickup->Add<BoxCollider>(Vec3{1});
    pickup->Add<MoneyPickable>();
    // The pickup hangs 0.7 above the car, so the push upwards brings the two together.
    Selection().ShownCar()->RB()->SetVelocity(kUp);
    RunSeconds(0.5);
    EXPECT_FALSE(pickup);

    auto& adverts = World::Create("Adverts").Add<MoneyAdd>();
    for (const char* placement : {"coin", "Coin"}) adverts.VideoAdMoney(placement);
    EXPECT_EQ(PlayerData_Storage::Deserialize(*ReadFile(folder / "playerInfo.dat"))->money, 6000);
    // The old money goes to playerInfo.dat and leaves the Bank's balance untouched.
    EXPECT_EQ(Bank::GetCountCurrency(Currency::Dollars), 1000);
}

TEST_F(Menu, TheMusicStartsAgainWhenItsPlayerIsSwitchedBackOn) {
    BackgroundMusic& player = *World::FindAll<BackgroundMusic>().front();
    const AudioStreamContainer& music = *AudioControllerBase::GetGroup(2);
    int rounds = 0;
    player.OnTrackComplete.Add(&player, [&] { ++rounds; });
    RunFrames(3);
    EXPECT_TRUE(music.IsSoundPlayingAny());
    EXPECT_GE(rounds, 2);

    player.SetEnabled(false);
    // Stopped after the player is switched off, since an enabled player would start the music
    // again.
    AudioControllerBase::GetGroup(2)->StopSounds(0);
    RunFrames(3);
    EXPECT_FALSE(music.IsSoundPlayingAny());
    player.SetEnabled(true);
    RunFrames(1);
    EXPECT_TRUE(music.IsSoundPlayingAny());
}

}  // namespace
}  // namespace test
