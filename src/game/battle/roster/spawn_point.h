#pragma once

#include <vector>

#include "engine/scene/scene_object.h"

namespace game {

class CubeBase;

/// A place for a car to appear, with a trigger box round it. Once it is handed out or driven through, it stays busy
/// for some seconds, and for as long as a car is inside.
class SpawnPoint : public engine::Component {
public:
    /// Whenever any point becomes busy or free.
    static inline engine::Event<> OnSetBuisy;

    // Set by the template.
    engine::Ref<CubeBase> _cube;  ///< The floor cube that it stands on, if any.
    engine::Vec3 _boxColliderSize{3.52f, 5.34f, 4.81f};
    float _isBuisyTimer = 3;

    bool IsBusy() const { return _isBuisy; }
    void SetBusy(bool busy);
    bool IsSafePosition() const;
    bool IsAvailable() const { return !_isBuisy && IsSafePosition(); }
    /// Before a press comes down on its cube; endless on a safe cube, or on one with no press over it.
    float SecondsBeforeCrush() const;
    /// Hands it out.
    engine::Vec3 GetPoint();

    static bool IsVehileInTrigger(const engine::Collider& collider);

private:
    void OnCreate() override;
    void OnFrame() override;
    void OnTriggerBegin(engine::Collider& other) override;
    void OnTriggerEnd(engine::Collider& other) override { std::erase(_carsInside, &other); }

    std::vector<engine::Ref<engine::Collider>> _carsInside;
    bool _isBuisy = false;
    float _timer = 0;
};

}  // namespace game
