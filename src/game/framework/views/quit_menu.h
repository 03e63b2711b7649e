#pragma once

#include "engine/input/keys.h"
#include "game/framework/views/warning_panel.h"

namespace game {

/// Asks whether to quit when the back key is pressed.
class QuitMenu final : public engine::Component {
public:
    // Set by the template.
    std::string localizationKey = "quit_dialogue";
    std::string defaultMessage = "Do you want to quit ?";

    /// Takes the question back when it is on screen already.
    void ShowQuitDialogue();
    void HideDialogue();

private:
    void OnEnable() override;

    engine::Ref<WarningPanel> panel;
};

}  // namespace game
