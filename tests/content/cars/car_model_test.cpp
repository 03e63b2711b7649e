/*
 * Builds the models of the cars in the index and checks their geometry: mesh sizes, the driver's
 * place, the way hinged pieces open, and stable normals. ForEachCar feeds the first two tests from
 * the asset files, while the others build from looks written in place, among them faulty ones that
 * must be refused by name.
 */
#include "content/cars/car_model.h"

#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "content/cars/car_picture.h"
#include "engine/core/assets.h"

using namespace content;
using namespace engine;
using nlohmann::json;

namespace {

void ForEachCar(const std::function<void(const json& look, const CarModel& model)>& check) {
    for (const std::string name : json::parse(Assets::Read("cars/index.json"))) {
        // Adds the car's name to any failure inside the check, which otherwise would not say which
        // car it was.
        SCOPED_TRACE(name);
        const json look = json::parse(Assets::Read("cars/" + name + ".json")).at("look");
        check(look, BuildCarModel(look));
    }
}

TEST(CarModel, EveryCarIsWholeAndWithinItsBudget) {
    ForEachCar([](const json& look, const CarModel& model) {
        size_t triangles = 0;
        for (const PictureScene::Item& item : CarPicture(model).items) {
            // Checked apart from the positions, because a mesh without vertices would pass the
            // test for finite ones.
            EXPECT_GT(item.mesh->VertexCount(), 0u) << item.mesh->Name();
            EXPECT_TRUE(std::ranges::all_of(item.mesh->Positions(), [](Vec3 p) { return IsFinite(p); }))
                << item.mesh->Name();
            // Counted per item of the picture, so a mesh that is drawn twice counts twice.
            triangles += item.mesh->Data().TriangleCount();
        }
        EXPECT_THAT(triangles, testing::AllOf(testing::Ge(3000u), testing::Le(6000u)));
        EXPECT_GE(CarSkins(look).size(), 3u);

        Bounds cabin;
        // The hull at index 2 is taken for the cabin here, so the order of the hulls matters to
        // this test. A model with fewer hulls throws.
        for (const Vec3& point : model.hulls.at(2)) cabin.Include(point);
        EXPECT_TRUE(cabin.Contains(model.driverEye));
        EXPECT_GT(model.steeringWheel.centre.z, model.driverEye.z + 0.3f);
    });
}

TEST(CarModel, HingedPiecesSwingAwayFromTheCar) {
    ForEachCar([](const json&, const CarModel& model) {
        for (const CarPiece& piece : model.pieces) {
            for (const CarHinge& hinge : piece.hinges) {
                const Vec3 shut = piece.mesh->LocalBounds().Center();
                // Turns the middle of the shut piece about the hinge and subtracts where it was,
                // which leaves the way it moved.
                const Vec3 moved = hinge.anchor + AngleAxis(hinge.swing, hinge.axis) * (shut - hinge.anchor) - shut;
                // Makes outward positive for each role. A door whose middle goes from x -0.8 to
                // -1.1 moved by -0.3, and the sign of its side turns that into 0.3. A boot may go
                // up or back, and the remaining roles must go down.
                const float outward = piece.role == CarRole::Door     ? moved.x * Sign(shut.x)
                                      : piece.role == CarRole::Bonnet ? moved.y
                                      : piece.role == CarRole::Boot   ? std::max(moved.y, -moved.z)
                                                                      : -moved.y;
                EXPECT_GT(outward, 0.03f) << piece.name;
            }
        }
    });
}

TEST(CarModel, TheFirstDentDoesNotChangeTheShadingElsewhere) {
    for (const CarPiece& piece : BuildCarModel({{"style", "coupe"}}).pieces) {
        // A copy, because the recalculation replaces the normals. They are compared exactly, so
        // the built normals must come from the same arithmetic.
        const std::vector<Vec3> before = piece.mesh->Data().normals;
        piece.mesh->RecalculateNormals();
        EXPECT_TRUE(before == piece.mesh->Data().normals) << piece.name;
    }
}

TEST(CarModel, AFaultyLookIsNamed) {
    const std::pair<json, std::string> faults[] = {
        {{{"style", "barge"}}, "barge"},
        {{{"style", "coupe"}, {"wheelbaze", 2}}, "wheelbaze"},
        {{{"style", "coupe"}, {"roof", "high"}}, "roof"},
        {{{"style", "coupe"}, {"paint", "reddish"}}, "paint"},
        {{{"style", "coupe"}, {"rims", "wooden"}}, "rims"},
        {{{"style", "coupe"}, {"extras", {"mast"}}}, "mast"},
    };
    // Each look has a single fault, so the word looked for in the message can only be the one that
    // caused the refusal.
    for (const auto& [look, culprit] : faults)
        EXPECT_THAT([&] { BuildCarModel(look); },
                    testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(culprit)));
}

}  // namespace
