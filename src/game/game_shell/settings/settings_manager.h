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

    void SetQuality(int index);
    /// From the slider.
    void SetVolume();
    void ShowRateMe();

private:
    void OnCreate() override;
};

/// Opens the game's communities. One whose address is not set is left alone.
class MoreGames final : public engine::Component {
public:
    /// The channel in the device's language.
    void URL_Open();
    void Opendiskord();
};

/// Keeps the screen on.
class TurnOffSleep final : public engine::Component {
    void OnCreate() override;
};

/// Counts visits to its scene, and on the second asks for a rating.
class GoogleRateManager final : public engine::Component {
public:
    static constexpr const char* _numberOfVisitsKey = "NumberOfVisits";

    /// Raised at its start; true on the first visit.
    static inline engine::Event<bool> OnCheckFirstRun;

private:
    void OnStart() override;
};

}  // namespace game
