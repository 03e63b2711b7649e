#pragma once

#include <gtest/gtest.h>

#include "engine/core/clock.h"
#include "engine/physics/contact.h"
#include "engine/physics/physics.h"
#include "tests/support/frames.h"
#include "tests/support/log_capture.h"
#include "tests/support/plain_car.h"

namespace test {

class PhysicsFixture : public testing::Test {
protected:
    static constexpr float kGravity = 9.81f;

    PhysicsFixture() {
        engine::Physics::Install();
        engine::World::RegisterScene("Empty", [](engine::Scene&) {});
    }
    ~PhysicsFixture() override { EXPECT_EQ(_log.errors, std::vector<std::string>{}); }

    static void Clear() { engine::World::LoadSceneNow("Empty"); }

    static engine::RigidBody& AddCrate(engine::Vec3 center, engine::Vec3 size = engine::Vec3(1), float mass = 1) {
        return AddBlock(center, size).Add<engine::RigidBody>().SetMass(mass);
    }

    /// Runs so long, calling `watch` after every frame.
    static void Watch(double seconds, const std::function<void()>& watch) {
        RunUntil([&] { return watch(), false; }, seconds);
    }

    LogCapture _log;
};

/// Writes down the notices that its object gets.
struct Witness : engine::Component {
    std::vector<engine::Contact> begun;
    std::string story;  ///< A letter for each run of like notices: Begin, Stay, End; small for triggers; J for a joint.

    void Note(char letter) {
        if (!story.ends_with(letter) || std::toupper(letter) != 'S') story += letter;
    }
    void OnContactBegin(const engine::Contact& contact) override { Note('B'), begun.push_back(contact); }
    void OnContactStay(const engine::Contact&) override { Note('S'); }
    void OnContactEnd(const engine::Contact&) override { Note('E'); }
    void OnTriggerBegin(engine::Collider&) override { Note('b'); }
    void OnTriggerStay(engine::Collider&) override { Note('s'); }
    void OnTriggerEnd(engine::Collider&) override { Note('e'); }
    void OnJointBreak(float) override { Note('J'); }
};

/// Calls a function before every physics step.
struct EachStep : engine::Component {
    std::function<void()> call;

    explicit EachStep(std::function<void()> function) : call(std::move(function)) {}
    void OnPhysicsStep() override { call(); }
};

}  // namespace test
