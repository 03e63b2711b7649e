/*
 * Collects a room's name and password from two input fields and hands both over when the button is
 * clicked. Typing and opening alike go through ChangeValue, which keeps the stored values and the
 * fields the same.
 */
#include "game/multiplayer/panels/create_room_panel.h"

#include "engine/scene/scene_object.h"
#include "game/multiplayer/network_manager.h"

namespace game {

void CreateRoomPanel::OnEnable() {
    Listen(_nameInputField->OnEndEdit, [this](const std::string& text) { ChangeValue(RoomValue::Name, text); });
    Listen(_passwordInputField->OnEndEdit, [this](const std::string& text) { ChangeValue(RoomValue::Password, text); });
    Listen(_confirmButton->OnClick, [this] { OnClick.Raise(_name, _password); });
    ChangeValue(RoomValue::Password, _defaultPassword);
}

void CreateRoomPanel::Show(const std::string& roomName) {
    Object().SetActive(true);
    ChangeValue(RoomValue::Name, roomName.empty() ? NetworkManager::GenerateName() : roomName);
}

void CreateRoomPanel::ChangeValue(RoomValue kind, const std::string& value) {
    if (kind == RoomValue::Name) {
        // If the name was "ROOM_120705" and the player empties the field, "ROOM_120705" is written
        // back into it.
        if (!value.empty()) _name = value;
        _nameInputField->SetTextSilently(_name);
    } else if (kind == RoomValue::Password) {
        _password = value;
        _passwordInputField->SetTextSilently(_password);
    }
}

}  // namespace game
