#pragma once

#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/template.h"

namespace game {

/// The timetable: trains come from the right, the left and the right again, each on its own track.
class Train : public engine::Component {
public:
    // Set by the template.
    engine::Template rTrain;
    engine::Template lTrain;
    std::vector<engine::Vec3> rPos;  ///< Entries 0 and 2 are used.
    std::vector<engine::Vec3> lPos;  ///< Entry 1 is used.
    float timeInvoke = 10;           ///< Seconds to the first train.
    float timeGo = 0;                ///< Added to `timeInvoke` between two trains.
    engine::Quat rTrainQ = engine::kNoRotation;
    engine::Quat lTrainQ{0, 0, 1, 0};  ///< Half a turn.

private:
    void OnStart() override;
    engine::Routine RunTimetable();
};

/// One train, which nothing slows down.
class TrainStart : public engine::Component {
public:
    // Set by the template.
    float speed = 0;
    engine::Ref<engine::RigidBody> rg;  ///< Dynamic.
    engine::Ref<engine::AudioSource> Horn;
    bool dir = false;  ///< Runs against `trainVector`, and without its horn.
    engine::Vec3 trainVector = engine::kForward;
    float destroyTime = 37;
    float hornTime = 12;

private:
    void OnStart() override;
    void OnPhysicsStep() override;
    engine::Routine BlowHorn();
};

}  // namespace game
