/*
 * Carries an arrow along with the player's car, turned toward the nearest reachable pumpkin, and
 * puts pumpkins on the level's points. PumpkinSpawn owns the list and picks the target at the
 * start, after a pumpkin breaks and whenever the arrow's timer runs out; the arrow merely turns
 * toward the target it was last given. Spawn fills the list, while the pumpkins made in OnStart
 * stay out of it.
 */
#include "game/event_scenes/halloween/pumpkin_spawn.h"

#include "game/battle/roster/car_manager.h"
#include "game/game_shell/pool/object_pool.h"
#include "game/multiplayer/authority.h"
#include "game/vehicle/drive/car_controller.h"

namespace game::Vantor::Halloween {

using namespace engine;

void ArrowPointer::Timer_OnTimerUp() {
    _pumpkinSpawn->ShowArrowOnNearestPumpkin({});
    _timer->StartTimer();
}

void ArrowPointer::OnFrame() {
    constexpr float kTurnRate = 5;
    constexpr float kSteepestPitch = 20;
    SceneObject& arrow = Object();
    // While there is a car, each frame starts again from its position, which keeps the Move at the
    // end from adding up.
    if (const Ref<CarController> car = CarManager::Player()) arrow.SetPosition(car->Object().Position());
    if (!targetTransfrom) return;

    const Vec3 toTarget = targetTransfrom->Position() - arrow.Position() + LookRotation(arrow.Forward()) * offset;
    // Covers a share of the remaining angle: a frame of 0.02 s turns the arrow a tenth of the way,
    // so it slows as it nears the target.
    const Quat turned = Slerp(arrow.Rotation(), LookRotation(toTarget), Clock::Delta() * kTurnRate);
    const float yaw = EulerAngles(turned).y;
    // Keeps the heading but flattens the tilt to a ninth: 45 degrees off level become a pitch of
    // 5. Roll is dropped.
    arrow.SetRotation(Euler(kSteepestPitch * Angle(turned, Euler(0, yaw, 0)) / 180, yaw, 0));
    arrow.Move(LookRotation(arrow.Forward()) * offset);
}

void PumpkinSpawn::OnEnable() {
    Listen(Pumpkin::OnCollectPumpkin, [this](Pumpkin& broken) { ShowArrowOnNearestPumpkin(broken); });
}

void PumpkinSpawn::OnStart() {
    ShowArrowOnNearestPumpkin({});
    // Without the authority test, each machine in a room would create its own networked set on the
    // same points.
    if (!_spawnOnStart || !HasAuthority()) return;
    const std::string& tag = _pumpkinTags.at(0);
    for (const Ref<SceneObject>& point : _spawnPoints) {
        VarStatic::Multyplayer ? platform::NetworkView::CreateEverywhere(tag, point->Position())
                               : ObjectPool::instance->SpawnFromPool(tag, point->Position(), kNoRotation);
    }
}

void PumpkinSpawn::Spawn() {
    // The list is emptied before anything is destroyed. The parent goes, because the component
    // sits on the body inside it.
    for (const Ref<Pumpkin>& pumpkin : std::exchange(_spawnedPumpkins, {})) DestroyNow(pumpkin->Object().Parent());
    for (const Ref<SceneObject>& point : _spawnPoints) {
        SceneObject& instance = _pumkinPrefab.Instantiate(point->Position(), kNoRotation, Object());
        _spawnedPumpkins.push_back(instance.GetInChildren<Pumpkin>());
    }
}

bool PumpkinSpawn::IsWithinReach(const Pumpkin& pumpkin) const {
    const SceneObject& body = pumpkin.Object();
    // Height is measured from the parent, not the ground. With the limit at 2.5, a body 2.4 m up
    // counts and one at exactly 2.5 does not; one that has rolled below its parent always does.
    return body.Position().y - body.Parent()->Position().y < _reachHeight;
}

Ref<Pumpkin> PumpkinSpawn::FindNearestPumpkin() const {
    const Ref<CarController> car = CarManager::Player();
    if (!car) return {};
    const auto distance = [&](const Ref<Pumpkin>& pumpkin) {
        return Distance(pumpkin->Object().Position(), car->Object().Position());
    };
    Ref<Pumpkin> nearest;
    for (const Ref<Pumpkin>& pumpkin : _spawnedPumpkins) {
        // Reach is tested first, so a close pumpkin on a roof cannot hide a farther one that can
        // be hit. On equal distances the earlier in the list stays.
        if (IsWithinReach(*pumpkin) && (!nearest || distance(pumpkin) < distance(nearest))) nearest = pumpkin;
    }
    return nearest;
}

void PumpkinSpawn::ShowArrowOnNearestPumpkin(Ref<Pumpkin> pumpkin) {
    // Must come before the search: the pumpkin just broken is likely the nearest, and would be
    // chosen again.
    std::erase(_spawnedPumpkins, pumpkin);
    const Ref<Pumpkin> nearest = FindNearestPumpkin();
    _arrowPointer->SetTargetTransform(nearest ? &nearest->Object() : nullptr);
}

}  // namespace game::Vantor::Halloween
