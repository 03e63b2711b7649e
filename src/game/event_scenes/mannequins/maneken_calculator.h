#pragma once

#include <deque>

#include "engine/scene/scene_object.h"
#include "engine/tween/tween.h"
#include "engine/ui/label.h"

namespace game {

/// One piece of a mannequin's set: a body without gravity. When a car or another set's piece touches any piece of a
/// set, they all drop.
class ManekenSceneDecoration : public engine::Component {
public:
    /// With the set's root, and whether it was a car.
    static inline engine::Event<engine::SceneObject&, bool> OnCollision;

    // Set by the template.
    engine::Ref<engine::SceneObject> _root;

private:
    void OnEnable() override;
    void OnContactBegin(const engine::Contact& contact) override;
};

/// Counts the mannequins that the car has hit. Hits that follow each other closely share one "+n" pop-up.
class ManekenCalculator : public engine::Component {
public:
    static inline engine::Event<> OnManekenStrike;

    // Set by the template.
    engine::Ref<engine::ui::Label> _txtHitted;         ///< The count.
    engine::Ref<engine::ui::Label> _txtHittedDummies;  ///< The pop-up.
    float _timeBtwHit = 0.2f;

    int strikedMenekensCount() const { return static_cast<int>(_strikedMenekens.size()); }

private:
    void OnEnable() override { Listen(ManekenSceneDecoration::OnCollision, &ManekenCalculator::Count); }
    void OnFrame() override;
    void Count(engine::SceneObject& root, bool byCar);

    std::vector<engine::Ref<engine::SceneObject>> _strikedMenekens;
    int _collectedHits = 0;  ///< In the batch that is still open.
    float _timer = 0;        ///< Seconds until that closes.
    std::deque<int> _hittedQueue;
    engine::Tween _scaleTween;
};

/// Bobs over the first mannequins until one is hit.
class ArrowHint : public engine::Component {
    void OnEnable() override;
    void OnStart() override;
};

}  // namespace game
