/*
 * Builds the small dialogues of online play, for creating a room, entering a password, choosing
 * another nickname and reporting an error, along with the nickname field and the rejoin notice.
 * AddSmallDialog gives the four dialogues a common width, a close button that hides them and a
 * hidden start. Each function then adds or receives the game component in charge and fills in its
 * widgets. Showing a dialogue, and most of what its confirm button does, is left to that
 * component.
 */
#include "content/screens/online/online_dialogs.h"

#include "game/multiplayer/lobby_controller.h"
#include "game/multiplayer/panels/create_room_panel.h"
#include "game/multiplayer/panels/enter_password_panel.h"
#include "game/multiplayer/panels/error_panel.h"
#include "game/multiplayer/panels/nickname_warning.h"
#include "game/multiplayer/player_name_saver.h"

namespace content {

using namespace engine;
using namespace game;
using namespace theme;

namespace {

constexpr float kWidth = 940;
// Limits the fields made by AddEntry, which are the room name and the passwords. The nickname
// field is made elsewhere and does not get this limit.
constexpr size_t kLongestEntry = 24;

Dialog AddSmallDialog(Node parent, std::string name, Words title, float height) {
    const Dialog dialog = AddDialog(parent, std::move(name), std::move(title), {kWidth, height});
    // Copies the root node into the handler, since the Dialog is a local that is gone by the time
    // of a tap. Closing hides the dialogue and keeps it for the next time.
    dialog.close.OnClick([root = dialog.root] { root.Hidden(); });
    dialog.root.Hidden();
    return dialog;
}

Widget<ui::InputField> AddEntry(Node column, std::string name, Words caption, Words placeholder = {}) {
    AddText(column, "Caption", std::move(caption), kSmallSize + 2).Align(kMidLeft).Tint(kMuted);
    const auto field = AddField(column, std::move(name), std::move(placeholder));
    field->characterLimit = kLongestEntry;
    return field;
}

Widget<ui::Button> AddConfirmButton(const Dialog& dialog, Words words) {
    // Placed on the frame and not in the body, so it stays at the bottom whatever the body holds.
    // It takes up the lowest 44 + 104 = 148 units, which the dialogue's height must allow for.
    return AddButton(dialog.frame, "Confirm", std::move(words)).Size(460, 104).Inside(kBottom, 44);
}

}  // namespace

CreateRoomPanel& AddCreateRoomDialog(Node parent) {
    const Dialog dialog = AddSmallDialog(parent, "CreateRoom", Localized("online_create_title"), 670);
    auto& panel = dialog.root.Add<CreateRoomPanel>();
    panel._nameInputField = AddEntry(dialog.body, "RoomName", Localized("online_room_name"));
    panel._passwordInputField =
        AddEntry(dialog.body, "Password", AliasNames::PASSWORD, Localized("online_no_password"));
    panel._passwordInputField->masked = true;
    // Given to the panel without a handler; the same goes for the password and nickname dialogues.
    panel._confirmButton = AddConfirmButton(dialog, AliasNames::CREATE);
    return panel;
}

EnterPasswordPanel& AddPasswordDialog(Node parent, LobbyController& lobby) {
    const Dialog dialog = AddSmallDialog(parent, "EnterPassword", AliasNames::PASSWORD, 560);
    auto& panel = dialog.root.Add<EnterPasswordPanel>();
    panel._lobbyController = lobby;
    panel._passwordInputField = AddEntry(dialog.body, "Password", Localized("online_password_about"));
    panel._passwordInputField->masked = true;
    // Submitting the field checks the password without a tap on the confirm button. The panel owns
    // the listener that refers to it.
    panel._passwordInputField->OnSubmit.Add(&panel, [&panel] { panel.CheckPassword(); });
    panel._passwordIsWrong = AddHeading(dialog.body, "Wrong", AliasNames::WRONG_PASSWORD, 34).Tint(kDanger);
    panel._button = AddConfirmButton(dialog, AliasNames::JOIN);
    return panel;
}

void AddNicknameDialog(Node parent, NicknameWarningBase& warning) {
    const Dialog dialog = AddSmallDialog(parent, "NicknameTaken", AliasNames::NAME, 610);
    // Takes away the close button that AddSmallDialog has just wired, which leaves OK as the
    // button to answer with.
    dialog.close.Hidden();
    warning._warningPanel = dialog.root;
    warning._warningText = AddText(dialog.body, "Message", "", 38).Height(80).Wrapped().Align(kMidLeft);
    AddText(dialog.body, "Caption", Localized("online_other_name"), kSmallSize + 2).Align(kMidLeft).Tint(kMuted);
    AddNicknameField(dialog.body);
    warning._okButton = AddConfirmButton(dialog, "OK");
}

void AddErrorDialog(Node parent) {
    // Sits on the parent and not on the dialogue's root, which starts hidden. The create and
    // password panels, by contrast, sit on their own roots.
    auto& panel = parent.Add<ErrorPanel>();
    const Dialog dialog = AddSmallDialog(parent, "Error", AliasNames::ERROR, 540);
    const Node row = AddRow(dialog.body, "Row", 36).Height(190);
    AddIcon(row, Icon::Hazard, 130).Tint(kDanger);
    panel._errorPanel = dialog.root;
    panel._errorMassageTxt = AddText(row, "Message", "", 38).Size(0, 190).Flex().Wrapped().Align(kMidLeft);
    AddConfirmButton(dialog, "OK").OnClick(ErrorPanel::Hide);
}

Widget<ui::InputField> AddNicknameField(Node parent) {
    const auto field = AddField(parent, "Nickname", AliasNames::NAME);
    // Each field gets its own PlayerNameSaver, so the one in the lobby and the one in the nickname
    // dialogue both work by themselves.
    field.Add<PlayerNameSaver>()._inputField = field;
    return field;
}

Node AddRejoinNotice(Node parent) {
    const auto notice = AddShape(parent, "RejoinNotice", kPanel, 16).Size(1000, 90).At(kTop, {0, -160}).Hidden();
    AddHeading(notice, "Text", Localized("Rejoining"), 34).Fill({24, 0});
    return notice;
}

}  // namespace content
