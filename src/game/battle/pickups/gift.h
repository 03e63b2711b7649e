#pragma once

#include <vector>

#include "engine/scene/scene_object.h"

namespace engine {
class RigidBody;
}

namespace platform {
struct RoomEvent;
}

namespace game {

class CarController;
class ObjectPool;

/// A prize that falls from the sky. It is solid until it lands, and from then on a trigger.
class Gift : public engine::Component {
public:
    static inline engine::Event<CarController&, Gift&> OnCollectItem;

private:
    void OnEnable() override;
    void OnContactBegin(const engine::Contact& contact) override;
    void OnTriggerBegin(engine::Collider& other) override;
    void OnEvent(const platform::RoomEvent& event);
    void SetGrounded(bool grounded);
    /// Tells the others that this gift has been taken.
    static void SandEvent();
    void Collect(CarController& car);

    bool _isGrounded = false;
};

/// Keeps one gift on the field from the start of the battle. Online the master chooses where.
class GiftSpawner : public engine::Component {
public:
    /// With the gift's body and the point that it falls on.
    static inline engine::Event<engine::RigidBody&, engine::SceneObject&> OnAppear;

    // Set by the template.
    engine::Ref<ObjectPool> _pool;
    std::vector<engine::Ref<engine::SceneObject>> _giftSpawnPoints;  ///< The room knows them by their index.

private:
    void OnEnable() override;
    void StartBattleCountdown_OnCountdownEnd() { ChoosePoint(); }                       ///< The first gift.
    void Gift_OnCollectItem(CarController& /*car*/, Gift& /*gift*/) { ChoosePoint(); }  ///< The next one.
    void ChoosePoint();
    /// Tells the others where the next gift falls.
    static void SandSpawnEvent(int index);
    void OnEvent(const platform::RoomEvent& event);
    engine::Routine SpawnGift(int pointIndex);
};

}  // namespace game
