#pragma once

#include "engine/scene/component.h"

namespace game {

/// Shows the scene loader's progress on its own object while it is enabled.
class LoadProgressDisplay : public engine::Component {
    virtual void Show(float progress) = 0;
    virtual void ShowNothing() { Show(0); }
    void OnEnable() override;
};

/// As the fill of an image.
class LoadingIndicator : public LoadProgressDisplay {
    void Show(float progress) override;
};

/// As a percentage in a label.
class LoadingPercent : public LoadProgressDisplay {
    void Show(float progress) override;
    void ShowNothing() override;
};

/// As the right edge of a box.
class LoadingProgressRect : public LoadProgressDisplay {
    void Show(float progress) override;
};

}  // namespace game
