/*
 * Keeps the player's nickname in the preferences and ties it to an input field. Typed text is
 * cleaned, stored and then announced through OnChangeName, in that order, so a listener that reads
 * the name back gets the new one.
 */
#include "game/multiplayer/player_name_saver.h"

#include "engine/ui/input_field.h"
#include "game/game_shell/helpers/simple_camera_shake.h"
#include "game/multiplayer/room_nickname.h"
#include "platform/storage/preferences.h"

namespace game {
namespace {

/// Also the name of a player who has chosen none.
constexpr std::string_view _playerNameKey = "你";

}  // namespace

std::string PlayerNameSaver::GetPlayerName() {
    return platform::Preferences::GetString(_playerNameKey, _playerNameKey);
}

void PlayerNameSaver::SetName(const std::string& name) { platform::Preferences::SetString(_playerNameKey, name); }

void PlayerNameSaver::ChangeName(const std::string& typed) {
    // What others would be shown of it.
    const std::string name = RoomNickname::Cleaned(typed);
    // Input of which cleaning leaves nothing, such as blanks alone, stores nothing and raises no
    // event.
    if (name.empty()) return _inputField->SetTextSilently(GetPlayerName());
    // The field shows the name as it is stored.
    if (name != typed) _inputField->SetTextSilently(name);
    SetName(name);
    OnChangeName.Raise();
}

void PlayerNameSaver::OnEnable() {
    _inputField->characterLimit = _characterLimit;
    _inputField->SetTextSilently(GetPlayerName());
    Listen(_inputField->OnEndEdit, &PlayerNameSaver::ChangeName);
    Listen(SimpleCameraShake::OnStartRotateComplete, [this] { _inputField->Object().SetActive(true); });
}

}  // namespace game
