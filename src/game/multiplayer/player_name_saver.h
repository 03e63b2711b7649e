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
    /// An empty name brings the old one back.
    void ChangeName(const std::string& name);

private:
    void OnEnable() override;
};

}  // namespace game
