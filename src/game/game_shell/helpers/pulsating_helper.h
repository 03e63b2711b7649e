#pragma once

#include <vector>

#include "engine/scene/scene_object.h"
#include "engine/tween/ease.h"

namespace game {

/// Makes objects swell and shrink, to draw the eye. Its waits are in real time.
class PulsatingHelper : public engine::Component {
public:
    enum class AnimateType { OnStart, OnEnable, None };

    // Set by the template.
    AnimateType animateCondition = AnimateType::OnStart;
    bool useThisTransform = false;
    std::vector<engine::Ref<engine::SceneObject>> objectsToPulsate;
    bool delayBetweenObject = false;
    float timeBetweenObject = 0;
    bool repeatAnimationsCycles = false;
    float timeBetweenAnimationsCycles = 0;
    float timeBeforeAnimationCycles = 0;
    bool independentOfTimeScale = false;
    float scaleMultiplierAnimation = 1.1f;
    float timeOfAnimation = 0.5f;  ///< Of one way.
    int loops = 1;                 ///< Pulses in a cycle; a negative count never ends.
    engine::Ease ease = engine::Ease::InOutSine;

    void StartHelp();
    /// Puts the objects back to their size.
    void StopHelp();

    void AddObject(engine::Ref<engine::SceneObject> object) { objectsToPulsate.push_back(object); }
    void AddObjects(const std::vector<engine::Ref<engine::SceneObject>>& objects);
    void RemoveObject(engine::Ref<engine::SceneObject> object) { std::erase(objectsToPulsate, object); }
    void ClearObjects() { objectsToPulsate.clear(); }

private:
    struct Resting {
        engine::Ref<engine::SceneObject> object;
        float scale;
    };

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override { StopHelp(); }
    engine::Routine Pulsate();

    std::vector<Resting> _startScaleOfObjects;  ///< Of those that have pulsed since the start.
};

}  // namespace game
