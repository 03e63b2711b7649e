/*
 * Drops a mannequin's set when a piece is struck, and counts the sets struck by a car. The piece
 * raises a static event with its set's root; the pieces of that root turn their gravity on, and
 * the calculator records the root once. Its hits gather in a batch, and closed batches queue for
 * the pop-up.
 */
#include "game/event_scenes/mannequins/maneken_calculator.h"

#include "engine/core/clock.h"
#include "engine/physics/contact.h"
#include "engine/physics/rigid_body.h"
#include "game/event_scenes/effects/pop_up.h"
#include "game/vehicle/vehicle_layers.h"

namespace game {

using namespace engine;

void ManekenSceneDecoration::OnEnable() {
    Listen(OnCollision, [this](SceneObject& root, bool) {
        if (_root == &root) Object().Get<RigidBody>()->SetUsesGravity(true);
    });
}

void ManekenSceneDecoration::OnContactBegin(const Contact& contact) {
    // Gravity doubles as the mark of a fallen set: its pieces raise nothing more. A set felled by
    // another set is thus not counted when a car hits it later.
    if (Object().Get<RigidBody>()->UsesGravity() || !contact.otherObject) return;
    const bool byCar = contact.otherObject->HasTag(kCarTag);
    if (byCar || contact.otherObject->Get<ManekenSceneDecoration>()) OnCollision.Raise(*_root, byCar);
}

void ManekenCalculator::Count(SceneObject& root, bool byCar) {
    if (!byCar || std::ranges::count(_strikedMenekens, Ref{root}) > 0) return;
    _strikedMenekens.emplace_back(root);
    ++_collectedHits;
    // Each new hit restarts the wait. At 0.2 s, hits at 0, 0.15 and 0.3 s share one "+3".
    _timer = _timeBtwHit;
    OnManekenStrike.Raise();
}

void ManekenCalculator::OnFrame() {
    constexpr float kGrowSeconds = 0.25f;
    _txtHitted->SetText(std::to_string(strikedMenekensCount()));
    // The timer runs only while a batch is open, and closing the batch sets its count back to
    // zero.
    if (_collectedHits > 0 && (_timer -= Clock::Delta()) < 0) _hittedQueue.push_back(std::exchange(_collectedHits, 0));
    // A batch waits here until the previous pop-up has finished growing, so none is overwritten
    // midway.
    if (_hittedQueue.empty() || _scaleTween.IsAlive()) return;

    _txtHittedDummies->SetText(fmt::format("+{}", _hittedQueue.front()));
    _hittedQueue.pop_front();
    _scaleTween = PopUp(_txtHittedDummies->Object(), kGrowSeconds);
}

void ArrowHint::OnEnable() {
    Listen(ManekenCalculator::OnManekenStrike, [this] { Object().SetActive(false); });
}

void ArrowHint::OnStart() {
    Tween::MoveY(Object(), Object().Position().y + 2, 1).SetLoops(Tween::kForever, LoopMode::Yoyo);
}

}  // namespace game
