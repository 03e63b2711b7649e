#include <functional>

#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "game/vehicle/camera/camera_controller.h"
#include "game/vehicle/vehicle_layers.h"
#include "tests/support/proving_ground.h"

namespace {

using namespace engine;
using namespace game;
using namespace test;

/// What the player saw of the car, frame by frame.
struct Watched {
    int frames = 0;
    int inside = 0;  ///< Frames with the view in the car, or near enough for the near plane to cut into it.
    int unseen = 0;  ///< Frames with none of the car on the screen.
    int cuts = 0;    ///< Frames in which the view leapt, rather than moved, about the car.
};

class CameraPlacement;

/// One thing that the car meets, and what the player does there.
struct Case {
    std::string name;
    std::function<void(CameraPlacement&)> setUp;
    std::vector<double> viewSwitches = {};  ///< When the player presses C, in seconds from the start.
    double seconds = 3;
};

SceneObject& Block(std::string name, Vec3 position, Vec3 size, Quat rotation = kNoRotation) {
    SceneObject& block = World::Create(std::move(name), position, rotation);
    block.Add<BoxCollider>(size);
    return block;
}

class CameraPlacement : public ProvingGround, public testing::WithParamInterface<Case> {
public:
    static constexpr float kWallZ = ProvingGround::kWallZ;
    using ProvingGround::Crash;

    /// With its back some way from the wall across the ground.
    void BackToTheWall(float gap) { car.Place({0, 0, kWallZ - car.Size() / 2 - gap}, 180, 0); }

    CarController& car = AddCar();
    SceneObject& rig = AddRig(car);

protected:
    /// How far the corners of the near plane stand from the eye.
    static float NearPlaneReach(const Camera& camera) {
        const float slope = std::tan(camera.fieldOfView * kDegToRad / 2);
        return camera.nearClip * std::sqrt(1 + Square(slope) * (1 + Square(camera.Aspect())));
    }

    bool InDriversSeat(Vec3 eye) const {
        return CameraController::Instance->ActivePreset().IsFirstPerson &&
               Distance(eye, car.FirstPersonCameraPos->Position()) < 0.05f;
    }

    /// A line from the eye to a point inside the car meets the car's own skin first: one clear line shows the car.
    bool SeesTheCar(const Camera& camera) const {
        const Vec3 eye = camera.Object().Position();
        const Bounds box = car.Bounds();
        const CastFilter scenery{.layers = LayerMask::AllBut({kVehicleLayer}), .ignoredBody = car.RB()};
        for (const Vec3& inBox : {Vec3{0}, Vec3{0.6f, 0.4f, 0.7f}, Vec3{-0.6f, 0.4f, -0.7f}, Vec3{0.6f, -0.4f, -0.7f},
                                  Vec3{-0.6f, -0.4f, 0.7f}}) {
            const Vec3 point = car.Object().PointToWorld(box.Center() + inBox * box.HalfSize());
            const Vec3 onScreen = camera.WorldToViewport(point);
            if (onScreen.z < camera.nearClip || glm::any(glm::lessThan(Vec2{onScreen}, Vec2{0})) ||
                glm::any(glm::greaterThan(Vec2{onScreen}, Vec2{1}))) {
                continue;
            }
            if (!Physics::CastRay(point, Normalized(eye - point), Distance(eye, point), scenery)) return true;
        }
        return false;
    }

    Watched Watch(const Case& scene) const {
        Watched watched;
        auto nextSwitch = scene.viewSwitches.begin();
        const Camera& camera = *Camera::Main();
        // A leap is a step both about the car and within the rig's pivots, which may themselves turn fast, by a good
        // share of the view's distance from the car.
        const auto eyeAbout = [&] {
            const Vec3 eye = camera.Object().Position();
            return std::pair{eye - car.Object().Position(),
                             CameraController::Instance->VerticalRotation->PointToLocal(eye)};
        };
        // The car was put there just now, and the view with it.
        RunFrames();
        auto last = eyeAbout();
        for (double time = 0; time < scene.seconds; time += kFrame, ++watched.frames) {
            const bool switches = nextSwitch != scene.viewSwitches.end() && *nextSwitch <= time + kFrame / 2;
            if (switches) ++nextSwitch;
            InputFeed::SetKey(Key::C, switches);
            RunFrames();
            const Vec3 eye = camera.Object().Position();
            const Vec3 local = car.Object().PointToLocal(eye);
            if (!InDriversSeat(eye)) {
                watched.inside += Distance(local, car.Bounds().ClosestPoint(local)) < NearPlaneReach(camera);
                watched.unseen += !SeesTheCar(camera);
            }
            const auto now = eyeAbout();
            const float step = std::min(Distance(now.first, last.first), Distance(now.second, last.second));
            // An ease between views moves the view by a twelfth of its way in a frame, the turning rig by less.
            watched.cuts += step > 0.2f * Length(now.first);
            last = now;
        }
        return watched;
    }
};

const Case kCases[] = {
    // Over the roof while it stands there, and down behind it as it drives off.
    {"WallBehind",
     [](CameraPlacement& stage) {
         stage.BackToTheWall(0.3f);
         RunSeconds(1);
         InputFeed::SetKey(Key::Up, true);
     }},
    {"LoosePropBehind",
     [](CameraPlacement& stage) {
         CarController& car = stage.car;
         car.Place({0, 0, 0}, 0, 0);
         Block("Crate", car.Object().PointToWorld({0, 0.5f, -car.Size() / 2 - 0.8f}), Vec3{1})
             .Add<RigidBody>()
             .SetMass(30);
         InputFeed::SetKey(Key::Down, true);
     }},
    {"PressOverhead",
     [](CameraPlacement& stage) {
         CarController& car = stage.car;
         car.Place({0, 0, 0}, 0, 0);
         RunSeconds(0.5);
         const float roof = car.Bounds().Transformed(car.Object().WorldMatrix()).max.y;
         // Its face 0.4 m over the roof.
         Block("PressMoving", {0, roof + 0.9f, 0}, {9, 1, 9}).Add<RigidBody>().SetKinematic(true);
     }},
    {"SlopeLeaningOverTheBack",
     [](CameraPlacement& stage) {
         stage.BackToTheWall(0.4f);
         // From the top of a low wall behind the car up over its back.
         Block("Ramp", {0, 3.6f, CameraPlacement::kWallZ - 1.5f}, {20, 0.3f, 4.1f}, AngleAxis(43, kRight));
     }},
    {"Wreck",
     [](CameraPlacement& stage) {
         CarController& car = stage.car;
         for (int crash = 0; crash < 4; ++crash) CameraPlacement::Crash(car, 25);
         stage.BackToTheWall(1);
         InputFeed::SetKey(Key::Down, true);
     }},
    {"Flip",
     [](CameraPlacement& stage) {
         CarController& car = stage.car;
         car.Place({0, 3, 0}, 0, 0);
         car.Object().SetRotation(AngleAxis(180, kForward));
     }},
    // Far, the driver's own, and back to the near view: slowly, then in quick presses.
    {"EachSwitchOfView",
     [](CameraPlacement& stage) {
         CarController& car = stage.car;
         car.Place({0, 0, 0}, 0, 0);
         InputFeed::SetKey(Key::Up, true);
         RunSeconds(2);
     },
     {0, 1, 2, 3.5, 3.6, 3.7},
     5},
    {"EachSwitchOfViewAgainstAWall", [](CameraPlacement& stage) { stage.BackToTheWall(0.5f); }, {1, 2, 3}, 4},
};

TEST_P(CameraPlacement, ShowsTheCarFromOutsideAndMovesSmoothly) {
    const Case& scene = GetParam();
    InputFeed::ReleaseAll();
    scene.setUp(*this);
    const Watched watched = Watch(scene);
    EXPECT_EQ(watched.inside, 0) << "frames of " << watched.frames;
    EXPECT_EQ(watched.unseen, 0) << "frames of " << watched.frames;
    // Into the driver's seat and out of it the view cuts, as it must: the seat is inside the car.
    const auto seatCuts = 2 * std::ssize(scene.viewSwitches) / 3;
    EXPECT_LE(watched.cuts, seatCuts) << "frames of " << watched.frames;
}

INSTANTIATE_TEST_SUITE_P(Cases, CameraPlacement, testing::ValuesIn(kCases),
                         [](const auto& info) { return info.param.name; });

}  // namespace
