#pragma once

#include <string>

#include "engine/ui/control.h"
#include "engine/ui/label.h"

namespace game {

class NetworckMenuEventHandler;
class NetworkLevelManager;

/// Says that the player's nickname is taken in the room, and stays until they settle on a free one. The panel holds a
/// PlayerNameSaver for that, and this component stands outside it.
class NicknameWarningBase : public engine::Component {
public:
    // Set by the template.
    engine::Ref<engine::SceneObject> _warningPanel;
    engine::Ref<engine::ui::Label> _warningText;
    engine::Ref<engine::ui::Button> _okButton;

    void ShowPanel(const std::string& newNickname, const std::string& oldNickname);

protected:
    void OnEnable() override;

private:
    virtual void ChangeName(const std::string& name) = 0;
    void Confirm();
    void SayTaken(const std::string& nickname) const;
};

/// In the menu's room.
class NicknameWarning final : public NicknameWarningBase {
public:
    // Set by the template.
    engine::Ref<NetworckMenuEventHandler> _handler;

private:
    void OnEnable() override;
    void ChangeName(const std::string& name) override;
};

class NicknameWarningLevel final : public NicknameWarningBase {
public:
    // Set by the template.
    engine::Ref<NetworkLevelManager> _handler;

private:
    void ChangeName(const std::string& name) override;
};

}  // namespace game
