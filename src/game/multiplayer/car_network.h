#pragma once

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
class CarNetwork : public engine::Component, public platform::Streamed {
public:
    static constexpr float DISTANCE_TO_TELEPORT = 10;  ///< Metres.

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
    void RaiseEventSender_OnGetEvent(EventType code, const platform::RoomEvent& event);

    engine::Ref<CarController> carController;
    engine::Ref<engine::RigidBody> rigidbody;
    engine::Ref<platform::NetworkView> networkView;

    engine::Vec3 netPosition;
    engine::Quat netRotation = engine::kNoRotation;
    float lastTimeNetUpdate = 0;  ///< Game time.
    float rateDiff = 0;           ///< Seconds between the last two records.
    bool isIdle = false;          ///< The controls were let go because the owner fell silent.
    bool isUpdate = true;
};

}  // namespace game
