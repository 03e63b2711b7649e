#pragma once

#include "engine/scene/scene_object.h"

/// The ends of the levels that have no battle. They know a car by the tag of the touching collider's own object.
namespace game {

/// Opens the level after the active scene in the level list, unless it is open already.
void UnLockLevel();

/// A pit: the player loses by falling in, and wins once enough enemies have.
class DeadZone : public engine::Component {
public:
    // Set by the template.
    engine::Ref<engine::SceneObject> WinPanel;
    engine::Ref<engine::SceneObject> LosePanel;
    engine::Ref<engine::SceneObject> HUD_Panel;
    int CounterEnemyDeath = 0;  ///< Enemies still to fall in.

private:
    void OnTriggerBegin(engine::Collider& other) override;
    void End(engine::SceneObject& panel);
};

class FinishTrigger : public engine::Component {
public:
    // Set by the template.
    engine::Ref<engine::SceneObject> WinPanel;
    engine::Ref<engine::SceneObject> HUD_Panel;

private:
    void OnTriggerBegin(engine::Collider& other) override;
};

/// One of two lap triggers that switch each other on, so that only whole laps count.
class RoadTrigger : public engine::Component {
public:
    // Set by the template.
    engine::Ref<engine::SceneObject> otherTrigger;
    int CircleCounter = 0;  ///< The level ends at its pass number `CircleCounter` + 2.
    engine::Ref<engine::SceneObject> FinishPanel;
    engine::Ref<engine::SceneObject> HUD;
    engine::Ref<engine::SceneObject> Parking;

private:
    void OnTriggerBegin(engine::Collider& other) override;
};

/// An obstacle that must not be touched.
class ObjectCollision : public engine::Component {
public:
    // Set by the template.
    engine::Ref<engine::SceneObject> LoserPanel;
    engine::Ref<engine::SceneObject> RoadTrigger;
    engine::Ref<engine::SceneObject> HUD;

private:
    void OnContactBegin(const engine::Contact& contact) override;
};

/// Puts a car that has left the course back on it, with the heading and speed it has.
class RespawnZone : public engine::Component {
public:
    // Set by the template.
    engine::Ref<engine::SceneObject> RespawnPoint;

private:
    void OnTriggerBegin(engine::Collider& other) override;
};

/// Its object goes when anything enters its trigger.
class DestroyTrigger : public engine::Component {
private:
    void OnTriggerBegin(engine::Collider&) override { engine::Destroy(Object()); }
};

class DestroyObject : public engine::Component {
public:
    // Set by the template.
    int DestroyTime = 5;  ///< Seconds from its start.

private:
    void OnStart() override { engine::Destroy(Object(), static_cast<float>(DestroyTime)); }
};

}  // namespace game
