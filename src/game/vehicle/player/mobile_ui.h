/*
 * Gives the driving code one place to reach the level's touch controls. Buttons that are held are
 * polled through the static getters, which read the current Instance. Buttons that are tapped are
 * reached through Instance, and the code that needs them adds its own click handlers. The object's
 * start settles which panels the mode shows.
 */
#pragma once

#include <vector>

#include "game/game_shell/competition_type.h"
#include "game/vehicle/singleton.h"

namespace engine::ui {
class Button;
}

namespace game {

class CustomButton;

/// The level's on-screen controls. Any of them may be left out.
class MobileUI : public Singleton<MobileUI> {
public:
    // Set by the template.
    engine::Ref<CustomButton> LeftButton, RightButton, AccelerometrButton, BrakeButton, BoostButton, HandBrakeButton;
    engine::Ref<engine::ui::Button> LeftTurnButton, RightTurnButton, AlarmButton, LightsButton, TrailerButton;
    engine::Ref<engine::ui::Button> ResetCarButton, ChangeViewButton;
    /// For a screen that wires them itself: nothing of the driving code binds them.
    engine::Ref<engine::ui::Button> RepairButton, RestartSceneButton, SelectNextCarButton;
    engine::Ref<engine::SceneObject> _ratePanel, _smallRatePanel, _slowmoButton;
    // Modes in which _ratePanel stays hidden; _smallRatePanel does not consult this list.
    std::vector<CompetitionType> competitionTypesToHideRatePanel = {CompetitionType::None, CompetitionType::Sandbox,
                                                                    CompetitionType::Halloween};

    static bool LeftButtonPressed() { return IsPressed(&MobileUI::LeftButton); }
    static bool RightButtonPressed() { return IsPressed(&MobileUI::RightButton); }
    static bool AccelerometrButtonPressed() { return IsPressed(&MobileUI::AccelerometrButton); }
    static bool BrakeButtonPressed() { return IsPressed(&MobileUI::BrakeButton); }
    static bool BoostButtonPressed() { return IsPressed(&MobileUI::BoostButton); }
    static bool HandBrakeButtonPressed() { return IsPressed(&MobileUI::HandBrakeButton); }

    void DoCooldownForResetButton(float time);

private:
    // The pointer to member lets one check of the screen and the button serve the getters; if
    // either is missing, the button reads as not pressed.
    static bool IsPressed(engine::Ref<CustomButton> MobileUI::* button);
    void OnStart() override;
};

}  // namespace game
