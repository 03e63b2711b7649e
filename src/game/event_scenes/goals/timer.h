#pragma once

#include "engine/scene/scene_object.h"
#include "engine/ui/label.h"

namespace game {

/// A level's time limit.
class Timer : public engine::Component {
public:
    // Set by the template.
    float time = 0;  ///< Seconds.
    engine::Ref<engine::ui::Label> timerText;
    engine::Ref<engine::SceneObject> GameOverPanel;
    engine::Ref<engine::SceneObject> HUDPanel;

    float TimeLeft = 0;

private:
    void OnStart() override { TimeLeft = time; }
    void OnPhysicsStep() override;
};

}  // namespace game
