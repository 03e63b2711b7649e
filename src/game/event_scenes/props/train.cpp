/*
 * Spawns trains at a steady interval and drives each one at a constant velocity until its time is
 * up.
 */
#include "game/event_scenes/props/train.h"

#include "engine/scene/scene_object.h"

namespace game {

using namespace engine;

void Train::OnStart() { StartRoutine(RunTimetable()); }

Routine Train::RunTimetable() {
    constexpr size_t kTracks = 3;
    co_await Seconds(timeInvoke);
    // The index runs 0, 1, 2, 0, and both 2 and 0 are even, so two trains in a row come from the
    // right at each wrap.
    for (size_t i = 0;; i = (i + 1) % kTracks) {
        if (i % 2 == 0) {
            rTrain.Instantiate(rPos.at(i), Normalized(rTrainQ));
        } else {
            lTrain.Instantiate(lPos.at(i), Normalized(lTrainQ));
        }
        co_await Seconds(timeGo + timeInvoke);
    }
}

void TrainStart::OnStart() {
    if (!dir) StartRoutine(BlowHorn());
    Destroy(Object(), destroyTime);
}

// Setting the velocity anew on each step undoes whatever a collision took from it.
void TrainStart::OnPhysicsStep() { rg->SetVelocity(trainVector * (dir ? -speed : speed)); }

Routine TrainStart::BlowHorn() {
    while (true) {
        Horn->Play();
        co_await Seconds(hornTime);
    }
}

}  // namespace game
