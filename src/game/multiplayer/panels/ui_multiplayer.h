#pragma once

#include <string>

#include "engine/ui/control.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/multiplayer/event_type.h"

namespace game {

class LobbyController;

/// The texts and buttons of the room panel: Start in free play and for the master of a match, and Ready in a match.
/// It stands outside the panel.
class UiMultiplayer : public engine::Component {
public:
    // Set by the template.
    engine::Ref<LobbyController> _lobbyController;
    engine::Ref<engine::ui::Button> _playButton;
    engine::Ref<engine::ui::Image> _buttonImage;
    engine::Ref<engine::ui::Label> _buttonText;
    engine::Ref<engine::ui::Button> _readyButton;
    engine::Ref<engine::ui::Image> _readyButtonImage;
    engine::Ref<engine::ui::Label> _readyButtonText;
    engine::Ref<engine::ui::Label> _roomHeader;
    engine::Ref<engine::ui::Label> _playerName;
    engine::Color _activeBttnColor{1, 0, 0, 1};
    engine::Color _inactiveBttnColor{0.5f, 0.5f, 0.5f, 1};
    engine::Event<> OnRoomConnectionFailed;

    static void SetActiveLoadingPanel(bool flag);
    void UpdatePlayerName() const;
    void UpdateRoomName() const;
    void SetActivePlayButton(bool isButtonActive) const;
    void SetActiveReadyButton(bool isButtonActive) const;

private:
    void OnEnable() override;
    /// Shows the ready button unless the chosen mode is free play. Returns whether it is.
    bool ShowReadyButtonOfMode() const;
};

/// Tells the room that the player is ready, once.
class ReadyButton : public engine::Component {
public:
    static inline engine::Event<EventType> OnReady;

    // Set by the template.
    EventType _eventType = EventType::PRESS_READY;
    engine::Ref<engine::ui::Button> _button;
    engine::Ref<engine::ui::Label> _readyButtonText;
    engine::Ref<engine::ui::Image> _readyButtonImage;

private:
    void OnEnable() override;
    void Press();
};

namespace multiplayer {

/// A seat of the room panel. The player's own is green.
class ConnectedPlayerLine : public engine::Component {
public:
    // Set by the template.
    engine::Ref<engine::ui::Label> m_PlayerNameText;
    engine::Ref<engine::ui::Image> _image;

    const std::string& PlayerName() const { return m_PlayerNameText->Text(); }
    void SetName(const std::string& playerName);
};

}  // namespace multiplayer
}  // namespace game
