#pragma once

#include <string>

#include "engine/ui/input_field.h"

namespace game {

/// Asks for a new room's name and password. Its object is the panel.
class CreateRoomPanel : public engine::Component {
public:
    enum class RoomValue { None, Name, Password };

    /// With the name and the password.
    static inline engine::Event<const std::string&, const std::string&> OnClick;

    // Set by the template.
    engine::Ref<engine::ui::InputField> _nameInputField;
    engine::Ref<engine::ui::InputField> _passwordInputField;
    engine::Ref<engine::ui::Button> _confirmButton;
    std::string _defaultPassword;  ///< What each opening starts from.

    /// Makes up a name when none is given.
    void Show(const std::string& roomName);
    /// An empty name brings the old one back; an empty password stays.
    void ChangeValue(RoomValue kind, const std::string& value);

    const std::string& GetRoomName() const { return _name; }
    const std::string& Password() const { return _password; }

private:
    void OnEnable() override;

    std::string _name;
    std::string _password;
};

}  // namespace game
