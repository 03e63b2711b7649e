#include "game/battle/roster/spawn_point.h"

#include "engine/core/clock.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "game/event_scenes/block_crash/press.h"
#include "game/vehicle/vehicle_layers.h"

namespace game {

using namespace engine;

void SpawnPoint::OnCreate() { Object().Add<BoxCollider>(_boxColliderSize).SetTrigger(true); }

void SpawnPoint::SetBusy(bool busy) {
    _isBuisy = busy;
    _timer = 0;
    OnSetBuisy.Raise();
}

bool SpawnPoint::IsSafePosition() const { return !_cube || _cube->IsSafeState(); }

float SpawnPoint::SecondsBeforeCrush() const {
    return IsSafePosition() ? std::numeric_limits<float>::infinity() : PressRoot::SecondsBeforeBlow(*_cube);
}

Vec3 SpawnPoint::GetPoint() {
    SetBusy(true);
    return Object().Position();
}

bool SpawnPoint::IsVehileInTrigger(const Collider& collider) {
    return collider.Body() && collider.Body()->Object().HasTag(kCarTag);
}

void SpawnPoint::OnTriggerBegin(Collider& other) {
    if (IsVehileInTrigger(other)) _carsInside.emplace_back(other);
}

void SpawnPoint::OnFrame() {
    // A door that has come off inside the box is no car any more.
    std::erase_if(_carsInside, [](Ref<Collider> collider) { return !collider || !IsVehileInTrigger(*collider); });
    if (_isBuisy && _timer < _isBuisyTimer) {
        _timer += Clock::Delta();
    } else if (_isBuisy == _carsInside.empty()) {
        SetBusy(!_isBuisy);
    }
}

}  // namespace game
