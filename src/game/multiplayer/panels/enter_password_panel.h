#pragma once

#include <string>

#include "engine/ui/input_field.h"

namespace game {

class LobbyController;

/// Asks for a room's password. Only the relay knows it, so a join is the way to check one. Its object is the panel.
class EnterPasswordPanel : public engine::Component {
public:
    /// With what the player takes for the correct one.
    static inline engine::Event<const std::string&> OnEnterCorrectPassword;

    // Set by the template.
    engine::Ref<LobbyController> _lobbyController;
    engine::Ref<engine::SceneObject> _passwordIsWrong;
    engine::Ref<engine::ui::InputField> _passwordInputField;
    engine::Ref<engine::ui::Button> _button;
    float _refreshTime = 2;  ///< Seconds between two looks at whether the room is still there.

    void ShowPanel(const std::string& roomName);
    void CheckPassword();
    void ShowRefusal() const;

private:
    void OnEnable() override;
    engine::Routine CloseWithRoom(std::string roomName);
};

}  // namespace game
