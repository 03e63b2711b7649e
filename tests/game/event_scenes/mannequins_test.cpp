/*
 * Checks the count of mannequin sets hit and that a mannequin does not set off the finish line.
 * The first test raises collision events by hand at set times and reads two labels. The second
 * knocks a real mannequin loose and moves its spine over the line, then sends a car across as the
 * counter-proof.
 */
#include "content/props/mannequin.h"
#include "engine/tween/tween.h"
#include "game/event_scenes/mannequins/dummy_scene_controller.h"
#include "game/event_scenes/mannequins/manequen.h"
#include "tests/game/event_scenes/stage_fixture.h"

using namespace engine;
using namespace game;
using namespace test;

namespace {

using Mannequins = StageFixture;

TEST_F(Mannequins, EachCountsOnceAndCloseHitsShareAPopUp) {
    Tween::Install();
    auto& calculator = World::Create("Count").Add<ManekenCalculator>();
    calculator._txtHitted = AddPanel(true).Add<ui::Label>();
    calculator._txtHittedDummies = AddPanel(false).Add<ui::Label>();
    const ui::Label& popUp = *calculator._txtHittedDummies;

    SceneObject& twice = World::Create("Set");
    // Four hits on three sets, 0.08 seconds apart: the repeat adds nothing, and the gaps are short
    // enough for one pop-up to gather them as +3.
    for (SceneObject* set : {&twice, &twice, &World::Create("Set"), &World::Create("Set")}) {
        ManekenSceneDecoration::OnCollision.Raise(*set, true);
        RunSeconds(0.08);
    }
    ManekenSceneDecoration::OnCollision.Raise(World::Create("FelledByANeighbour"), false);
    RunSeconds(0.2);
    EXPECT_EQ(calculator._txtHitted->Text(), "3");
    EXPECT_EQ(popUp.Text(), "+3");
    EXPECT_TRUE(popUp.Object().IsActive());
    RunSeconds(0.6);
    EXPECT_FALSE(popUp.Object().IsActive());
}

TEST_F(Mannequins, ALimbThatSlidesOverTheLineDoesNotFinishTheRun) {
    int crossings = 0;
    FinishLine::OnCrossFinishLine.Add(&AddZone({0, 0, 20}, Vec3{20}).Add<FinishLine>(), [&] { ++crossings; });
    AddGround().SetLayer(ManequenPart::_floorLayer);
    Manequen& mannequin = *content::MannequinTemplate(kWhite).Instantiate(kForward * 5.f).GetInChildren<Manequen>();
    mannequin._force = 1000;
    RunSeconds(1);
    EXPECT_NEAR(mannequin._spine->Position().y, 1, 0.01) << "it stands until it is hit";

    mannequin._damageableObjects.at(0)->Kill();
    RunSeconds(4);
    // The zone is 20 deep around z = 20, so it begins at z = 10 and the spine has already slid
    // into it by itself.
    ASSERT_GT(mannequin._spine->Position().z, 10);
    // On the vehicle layer, the spine cannot be told from a car by its layer alone.
    EXPECT_EQ(mannequin._spine->Object().Layer(), kVehicleLayer);
    mannequin._spine->SetPosition({0, 1, 5});
    Visit(*mannequin._spine, {0, 1, 20});
    EXPECT_EQ(crossings, 0);
    Visit(AddCar(), {5, 3, 20});
    EXPECT_GT(crossings, 0);
}

}  // namespace
