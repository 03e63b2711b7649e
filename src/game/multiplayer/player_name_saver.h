#pragma once

#include <string>

#include "engine/scene/component.h"

namespace engine::ui {
class InputField;
}

namespace game {

/// The player's nickname, and the field in which they change it.
class PlayerNameSaver : public engine::Component {
public:
    static inline engine::Event<> OnChangeName;

    // Set by the template.
    engine::Ref<engine::ui::InputField> _inputField;
    int _characterLimit = 15;

    static std::string GetPlayerName();
    static void SetName(const std::string& name);
    /// Takes it without control characters, those that turn the direction of the text, and the blanks around it. A name
    /// with nothing else brings the old one back.
    void ChangeName(const std::string& typed);

private:
    void OnEnable() override;
};

}  // namespace game
