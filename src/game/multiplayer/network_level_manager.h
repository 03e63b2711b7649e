#pragma once

#include <string>

#include "engine/scene/scene_object.h"

namespace platform {
struct RoomEvent;
}

namespace game {

class CarController;
class CarManager;
class NicknameWarningLevel;

/// Brings the player into an online level: makes sure of the connection and of a nickname of their own, announces
/// their car, and hands the others' announcements to the roster.
class NetworkLevelManager : public engine::Component {
public:
    static inline engine::Event<> OnConnectedAndReady;

    // Set by the template.
    engine::Ref<CarManager> _carManager;
    engine::Ref<NicknameWarningLevel> _nicknameWarningLevel;
    engine::Ref<engine::SceneObject> _banner;  ///< Shown once the level is open. Optional.

    /// The announcement stays in the room's cache, for those who come later.
    engine::Routine SandSpawnEvent(engine::Ref<CarController> carController);

    void ChangeName(const std::string& newName);
    /// Adds a code to the player's nickname when another player has it too, and lets them choose another.
    void RenameToRandom();

    /// Closes the connection unless the player is in a room within `time`.
    void StartDisconnectTimer(float time);
    void StopDisconnectTimer() { timeoutCoroutine.Stop(); }

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override { StartRoutine(OpenLevel()); }
    engine::Routine OpenLevel();
    void OnEvent(const platform::RoomEvent& event);
    /// Hands another player's announcement of their car to the roster, which builds the car.
    void SpawnPlayerEventHandler(const platform::RoomEvent& event);

    engine::RoutineHandle timeoutCoroutine;
};

/// Marks a level as one that can be played online.
class NetworkLevelSpawnController : public engine::Component {};

}  // namespace game
