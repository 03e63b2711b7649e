/*
 * Runs a routine that starts looping scale tweens on a list of objects and remembers the size each
 * had beforehand. StopHelp ends the routine and the tweens and restores those sizes, and StartHelp
 * calls it first, so that a restart does not take a half-swollen size for the resting one.
 */
#include "game/game_shell/helpers/pulsating_helper.h"

#include "engine/core/log.h"
#include "engine/tween/tween.h"

namespace game {

using namespace engine;

void PulsatingHelper::OnCreate() {
    // Must come before StartHelp, which refuses an empty list.
    if (useThisTransform) AddObject(Object());
    if (animateCondition == AnimateType::OnStart) StartHelp();
}

void PulsatingHelper::OnEnable() {
    if (animateCondition == AnimateType::OnEnable) StartHelp();
}

void PulsatingHelper::AddObjects(const std::vector<Ref<SceneObject>>& objects) {
    objectsToPulsate.insert(objectsToPulsate.end(), objects.begin(), objects.end());
}

void PulsatingHelper::StartHelp() {
    StopHelp();
    if (objectsToPulsate.empty()) return Log::Error("Hey! There is nothing to animate!");
    StartRoutine(Pulsate());
}

void PulsatingHelper::StopHelp() {
    StopAllRoutines();
    // The exchange empties the record, so a second stop has nothing to restore.
    for (const auto& [object, scale] : std::exchange(_startScaleOfObjects, {})) {
        if (!object) continue;
        Tween::KillAllOf(*object);
        object->SetLocalScale(Vec3{scale});
    }
}

Routine PulsatingHelper::Pulsate() {
    co_await RealSeconds(timeBeforeAnimationCycles);
    do {
        // Iterates over a copy, since objects may be added or removed while the routine waits
        // inside the loop.
        for (const Ref<SceneObject>& object : std::vector{objectsToPulsate}) {
            if (!object) continue;
            if (std::ranges::count(_startScaleOfObjects, object, &Resting::object) == 0) {
                _startScaleOfObjects.push_back({object, object->LocalScale().x});
            }
            Tween::Scale(*object, object->LocalScale() * scaleMultiplierAnimation, timeOfAnimation)
                .SetLoops(loops * 2, LoopMode::Yoyo)
                .SetEase(ease)
                .SetRealTime(independentOfTimeScale);
            if (delayBetweenObject) co_await RealSeconds(timeBetweenObject);
        }
        if (loops <= 0) {
            repeatAnimationsCycles = false;
            co_await NextFrame();
        }
        co_await RealSeconds(timeBetweenAnimationsCycles + timeOfAnimation * static_cast<float>(loops));
    } while (repeatAnimationsCycles);
    co_await NextFrame();
}

}  // namespace game
