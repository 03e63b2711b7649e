#pragma once

#include "engine/scene/component.h"
#include "engine/ui/image.h"

namespace game {

/// The slow-motion switch of a level. It outlasts a pause, and ends with the level.
class SlowMotion : public engine::Component {
public:
    // Set by the template.
    engine::Ref<engine::ui::Image> icon;

    static bool IsSlowMoOn() { return toggle; }
    void ToogleTime();

private:
    void OnCreate() override;
    void OnDestroy() override;
    void OnPause(bool paused);
    static void ApplyTimeScale();

    static inline bool toggle = false;
};

}  // namespace game
