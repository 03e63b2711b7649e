#pragma once

#include <vector>

#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"

namespace game {

/// The quality and master volume of the settings screen.
class SettingsManager final : public engine::Component {
public:
    static constexpr const char* kQualityKey = "SettedQuality";

    static inline engine::Event<> OnChangeQuality;

    // Set by the template.
    std::vector<engine::Ref<engine::ui::Toggle>> qualityButtons;  ///< One for each level.
    engine::Ref<engine::ui::Slider> audioVolume;                  ///< Optional.

    static void SetQuality(int index);
    /// From the slider.
    void SetVolume();
    void ShowRateMe();

private:
    void OnCreate() override;
};

/// Keeps the screen on.
class TurnOffSleep final : public engine::Component {
    void OnCreate() override;
};

}  // namespace game
