/*
 * Turns the touch of a tagged car or enemy into a win, a loss, another lap or a respawn. The
 * handlers filter by tag, and those that end a level swap the HUD for a result panel. The winning
 * paths also call UnLockLevel, which stores progress in the preferences.
 */
#include "game/event_scenes/goals/level_goals.h"

#include "engine/physics/contact.h"
#include "engine/scene/world.h"
#include "game/vehicle/vehicle_layers.h"
#include "platform/storage/preferences.h"

namespace game {

using namespace engine;
using platform::Preferences;

void UnLockLevel() {
    constexpr std::string_view kUnlockedLevelsKey = "levels";
    const int level = World::ActiveScene().BuildIndex();
    // The stored number only grows: finishing level 3 with 3 stored writes 4, and replaying level
    // 2 afterwards leaves the 4.
    if (level >= Preferences::GetInt(kUnlockedLevelsKey)) Preferences::SetInt(kUnlockedLevelsKey, level + 1);
}

void DeadZone::OnTriggerBegin(Collider& other) {
    if (!IsEnabled()) return;
    if (other.Object().HasTag(kCarTag)) {
        End(*LosePanel);
    } else if (other.Object().HasTag(kEnemyTag) && --CounterEnemyDeath <= 0) {
        End(*WinPanel);
        UnLockLevel();
    }
}

void DeadZone::End(SceneObject& panel) {
    // Whoever else falls in before the frame is over must not show the other panel too.
    SetEnabled(false);
    panel.SetActive(true);
    HUD_Panel->SetActive(false);
    Destroy(Object());
}

void FinishTrigger::OnTriggerBegin(Collider& other) {
    if (!other.Object().HasTag(kCarTag)) return;
    WinPanel->SetActive(true);
    HUD_Panel->SetActive(false);
    Destroy(Object(), 1);
    UnLockLevel();
}

void RoadTrigger::OnTriggerBegin(Collider& other) {
    if (!other.Object().HasTag(kCarTag)) return;
    Object().SetActive(false);
    // Each trigger counts its own passes. From 1, the first two passes leave 0 and -1 and switch
    // the other trigger on, and the third ends the level.
    if (CircleCounter >= 0) {
        otherTrigger->SetActive(true);
        --CircleCounter;
        return;
    }
    FinishPanel->SetActive(true);
    HUD->SetActive(false);
    Parking->SetActive(false);
    UnLockLevel();
}

void ObjectCollision::OnContactBegin(const Contact& contact) {
    if (!contact.otherObject->HasTag(kCarTag)) return;
    LoserPanel->SetActive(true);
    // The name means the field here, not the class. With that object off, driving on after the
    // loss cannot set it off.
    RoadTrigger->SetActive(false);
    HUD->SetActive(false);
}

void RespawnZone::OnTriggerBegin(Collider& other) {
    if (!other.Object().HasTag(kCarTag)) return;
    // The whole car goes, also when the collider sits on one of its parts.
    SceneObject& car = other.Body() ? other.Body()->Object() : other.Object();
    car.SetPosition(RespawnPoint->Position());
}

}  // namespace game
