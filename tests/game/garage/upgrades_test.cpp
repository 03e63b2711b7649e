/*
 * Drives cars on the proving ground at chosen upgrade levels and checks how fitting changes them
 * and how the records are stored. Levels reach a car through the saved "Upgrade" record:
 * StoreLevels writes it and CarUpgrades::Apply then fits the car, so storing has to come first.
 * Try runs one car through a fixed course and returns its measurements, which the first test
 * compares between no upgrades and full ones.
 */
#include <nlohmann/json.hpp>

#include "content/cars/car_sheet.h"
#include "engine/core/assets.h"
#include "game/game_shell/data/data_saver.h"
#include "game/garage/upgrades/car_upgrades.h"
#include "platform/storage/data_folder.h"
#include "tests/support/proving_ground.h"

namespace test {
namespace {

using namespace engine;
using namespace game;

class Upgrades : public ProvingGround {
protected:
    struct Trial {
        float sprint = 0;  ///< Metres in eight seconds from rest.
        float boostedSpeed = 0;
        // Largest sideways angle between heading and motion, whichever side, taken only above a
        // speed of 5.
        float worstSlide = 0;
        // Smallest height of the car's up vector: 1 is upright and 0 is lying on its side.
        float leastUpright = 1;
        float healthLost = 0;
    };

    static void StoreLevels(const std::string& asset, int level) {
        PumpUpProgress progress{asset};
        // Sets the field directly instead of through SetLevel, so a level such as 99 goes to Save
        // unchanged.
        for (auto& container : progress._pumpUpContainers) container._level = level;
        ASSERT_TRUE(progress.Save());
    }

    static Trial Try(const std::string& asset, int level) {
        constexpr Vec3 kStart{0, 0, -900};
        StoreLevels(asset, level);
        CarController& car = AddCar(asset, kStart);
        CarUpgrades::Apply(car);
        Trial trial;
        // Holds the controls for the given time. The condition returns false every time, so
        // RunUntil runs for the full duration and the condition serves to take samples. Near
        // standstill the direction of motion means little, so slow moments count as no slide.
        const auto drive = [&](ControlValues controls, double seconds) {
            Controls(car) = controls;
            RunUntil(
                [&] {
                    trial.worstSlide =
                        std::max(trial.worstSlide, car.CurrentSpeed() > 5 ? std::abs(car.VelocityAngle()) : 0);
                    trial.leastUpright = std::min(trial.leastUpright, car.Object().Up().y);
                    return false;
                },
                seconds);
        };

        drive({.acceleration = 1}, 8);
        trial.sprint = Distance(car.Object().Position(), kStart);
        drive({.acceleration = 1, .boost = true}, 4);
        trial.boostedSpeed = car.CurrentSpeed();
        car.Place({}, 0, 30);
        // Swerves left and right at full throttle for 4.5 seconds in all, the hardest part for
        // grip and balance. The crash comes after it and outside drive, so it does not affect
        // worstSlide or leastUpright.
        for (const float lock : {1.f, -1.f, 1.f}) drive({.acceleration = 1, .horizontal = lock}, 1.5);
        Controls(car) = {};
        Crash(car, 20);
        trial.healthLost = 1 - car.CarHealth()->GetHealth();
        // Health must be read before this. Removing the car leaves the ground free for the next
        // trial.
        DestroyNow(car.Object());
        return trial;
    }
};

TEST_F(Upgrades, EveryFullyUpgradedCarIsQuickerAndTougherAndStillHoldsTheRoad) {
    for (const content::CarSheet& sheet : content::CarSheets()) {
        SCOPED_TRACE(sheet.data->title);
        const Trial stock = Try(sheet.data->AssetName, 0);
        const Trial best = Try(sheet.data->AssetName, PumpUpProgress::kMaxLevel);
        // Compares each car with itself: if it covers 100 metres stock, it must cover more than
        // 115 fully upgraded. The limits for slide and tilt are absolute; 0.95 allows a lean of
        // about 18 degrees.
        EXPECT_GT(best.sprint, stock.sprint * 1.15f);
        EXPECT_GT(best.boostedSpeed, stock.boostedSpeed * 1.15f);
        EXPECT_LT(best.healthLost, stock.healthLost * 0.65f);
        EXPECT_LT(best.worstSlide, 25);
        EXPECT_GT(best.leastUpright, 0.95f);
    }
}

TEST_F(Upgrades, FittingACarAgainDoesNotAddUpAndFourWheelDriveComesOffCleanly) {
    StoreLevels("vaz2109", 2);
    CarController& car = AddCar();
    // Taken before the first Apply, as the later checks measure the gains from these values.
    const CarSettings stock = CarControllerExtention::GetCarSettingsFrom(car);
    const auto frontWheels = car.DriveWheels();
    EXPECT_FALSE(stock.FourWheelDrive);

    CarUpgrades::Apply(car, true);
    EXPECT_EQ(car.DriveWheels().size(), 4);
    CarUpgrades::Apply(car, false);
    EXPECT_EQ(car.DriveWheels(), frontWheels);
    // Apply has run twice by now. If the gains added up, torque would be 120 above stock instead
    // of 60.
    EXPECT_FLOAT_EQ(car.Engine.MaxMotorTorque, stock.Engine.MaxMotorTorque + 60);
    EXPECT_FLOAT_EQ(car.Engine.BoostAmount, stock.Engine.BoostAmount + 4);
    EXPECT_FLOAT_EQ(car.Engine.CutOffRPM, stock.Engine.CutOffRPM + 600);
    EXPECT_FLOAT_EQ(car.Gearbox.MainRatio, stock.Gearbox.MainRatio - 0.4f);
}

TEST_F(Upgrades, TheRecordsKeepTheirStoredForm) {
    const auto read = [](const std::string& name) {
        return nlohmann::ordered_json::parse(*ReadFile(platform::DataFolder::Path() / (name + ".json")));
    };
    // Saving Volga twice must leave two entries, not three, with Volga moved to the end, hence
    // items[1] below.
    for (const char* car : {"Volga", "vaz2109", "Volga"}) StoreLevels(car, 99);
    const nlohmann::ordered_json items = read("Upgrade")["Items"];
    ASSERT_EQ(items.size(), 2);
    EXPECT_EQ(items[1]["_carName"], "Volga");
    EXPECT_EQ(items[1]["_pumpUpContainers"][5]["_carCharacteristicType"], 7);
    EXPECT_EQ(PumpUpProgress::Load("Volga").Level(CarCharacteristicType::Nitro), PumpUpProgress::kMaxLevel);

    CarController& car = AddCar();
    const std::string name = car.CarScriptableObject().name + "_CONFIG";
    ASSERT_TRUE(CarUpgrades::Save(car.CarScriptableObject(), CarUpgrades::Apply(car, true)));
    const nlohmann::ordered_json stored = read(name);
    EXPECT_EQ(stored["FourWheelDrive"], true);
    EXPECT_EQ(stored["Engine"].size(), 20);
    EXPECT_EQ(stored["Engine"].begin().key(), "MaxMotorTorque") << "members keep their order";
    // Loading the settings and turning them back into JSON must give the stored form again, so no
    // member is lost or changed on the way.
    EXPECT_EQ(nlohmann::ordered_json(*DataSaver<CarSettings>::ReadFile(name)), stored);
}

}  // namespace
}  // namespace test
