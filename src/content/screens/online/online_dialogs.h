#pragma once

#include "content/screens/kit/kit.h"

namespace game {
class CreateRoomPanel;
class EnterPasswordPanel;
class LobbyController;
class NicknameWarningBase;
}  // namespace game

/// The small dialogues of online play. All start closed.
namespace content {

game::CreateRoomPanel& AddCreateRoomDialog(Node parent);
game::EnterPasswordPanel& AddPasswordDialog(Node parent, game::LobbyController& lobby);
void AddNicknameDialog(Node parent, game::NicknameWarningBase& warning);
void AddErrorDialog(Node parent);
/// Says, over the level, that the game is finding its way back into the room after losing the connection.
Node AddRejoinNotice(Node parent);

/// Shows the player's nickname, and saves what is typed.
Widget<ui::InputField> AddNicknameField(Node parent);

}  // namespace content
