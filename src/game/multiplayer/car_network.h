#pragma once

#include "engine/core/clock.h"
#include "game/multiplayer/event_type.h"
#include "platform/realtime/network_view.h"

namespace engine {
class RigidBody;
}

namespace game {

class CarController;

/// Keeps the copies of a car in step. Its owner streams the body's state and the driver's controls; everyone else
/// drives their copy with those controls and pulls it towards where the owner's must be by now. Dents are not sent:
/// every copy gets its own. Offline it removes itself and the car's view.
///
/// A copy does only what a car can do, whatever its owner claims: it goes no faster than the fastest car, its target
/// moves no further than that speed allows in the time since the last, and in the moments after it was put somewhere
/// rather than driven there it deals no hits. So damage comes only from driving. A respawn, the one way to put a car
/// somewhere, puts a wreck on a spawn point, and the copy is driven on from there.
class CarNetwork : public engine::Component, public platform::Streamed {
public:
    static constexpr float DISTANCE_TO_TELEPORT = 10;  ///< Metres.

    /// Whether this car is a copy that has just been put somewhere rather than driven there.
    static bool HasJustJumped(const engine::SceneObject& car);
    /// Whether this copy has been a wreck since it was last put back, as a car must be before its owner respawns it.
    bool IsDueToRespawn() const { return _isDueToRespawn; }

    platform::Payload WriteStream() override;
    void ReadStream(const platform::Payload& record, double sentAt) override;

    /// While the roster moves and repairs a remote car, nothing pulls at it.
    void CarManager_OnClientRespawn(CarController& car, bool isRespawning);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnPhysicsStep() override;
    void OnDisable() override;

    /// False, with a logged error, when the car cannot take part.
    bool NoteSerialisation();
    /// The claimed position, or as near to it as a car could have come from the last target since then.
    engine::Vec3 Reachable(engine::Vec3 claim);
    void NoteJump() { _jumpedAt = engine::Clock::Time(); }
    void NetworkManager_OnPlyerAdd(const platform::RoomPlayer& player);
    void RaiseEventSender_OnGetEvent(EventType code, const platform::RoomEvent& event);
    void CarHealth_OnDieCarControllerStatic(CarController& car);

    engine::Ref<CarController> carController;
    engine::Ref<engine::RigidBody> rigidbody;
    engine::Ref<platform::NetworkView> networkView;

    engine::Vec3 netPosition;
    engine::Quat netRotation = engine::kNoRotation;
    float lastTimeNetUpdate = 0;  ///< Game time.
    float rateDiff = 0;           ///< Seconds between the last two records.
    bool isIdle = false;          ///< The controls were let go because the owner fell silent.
    bool isUpdate = true;

    bool _hasTarget = false;  ///< The first word about where the car is may put it anywhere.
    float _reach = 0;         ///< Metres that the target may still move now.
    float _reachAt = 0;       ///< Game time when `_reach` was last counted.
    float _jumpedAt = -1e9f;  ///< Game time.
    /// Its owner's health brings a wreck back before the respawn puts it on its point, so death alone would not do.
    bool _isDueToRespawn = false;
};

}  // namespace game
