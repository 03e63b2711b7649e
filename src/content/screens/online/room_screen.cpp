/*
 * Builds the room dialogue, with a poster of the coming match on the left and the seats over two
 * start buttons on the right, and hands its widgets to the flow handler and a UiMultiplayer.
 * AddRoomScreen ties those two together first, then AddStartButtons fills the button fields of the
 * UiMultiplayer. The poster reads the current room by itself when it is enabled. The header, the
 * player's own name and the seat lines are created empty here.
 */
#include "content/screens/online/room_screen.h"

#include "content/levels/levels.h"
#include "content/screens/mode_cards.h"
#include "game/framework/localization/localization_manager.h"
#include "game/multiplayer/lobby_controller.h"
#include "game/multiplayer/networck_menu_event_handler.h"
#include "game/multiplayer/network_manager.h"
#include "game/multiplayer/panels/ui_multiplayer.h"
#include "game/multiplayer/room_extension.h"
#include "platform/realtime/realtime.h"

namespace content {

using namespace engine;
using namespace game;
using namespace theme;

namespace {

// The width also places the right half: the side begins at 720 + 48 = 768, so a wider picture
// narrows the seats and buttons.
constexpr Vec2 kPicture{720, 405};
constexpr int kSeats = 4;

/// What the room is going to play.
class RoomPoster : public Component {
public:
    Ref<ui::Image> picture;
    Ref<ui::Label> map, mode, rule;

private:
    // Reads the room on enabling and not while the screen is built, so the poster shows the room
    // that is current at that moment. A map name that matches no level leaves the picture without
    // a sprite and the caption empty, while mode and rule still come from the card.
    void OnEnable() override {
        const platform::Room& room = platform::Realtime::Client().CurrentRoom();
        const LevelInfo* level = FindLevel(ToString(NetworkManager::RoomMap()));
        const ModeCard& card = CardOf(RoomExtension::GetMode(room));
        picture->sprite = level ? LevelCard(*level) : nullptr;
        map->SetText(level ? LocalizationManager::GetString(level->TitleKey()) : "");
        mode->SetText(LocalizationManager::GetString(card.title));
        rule->SetText(LocalizationManager::GetString(card.rule));
    }
};

void AddPoster(Node page) {
    const Node column = AddColumn(page, "Poster", 14).Dock(kMidLeft, kPicture.x);
    auto& poster = column.Add<RoomPoster>();
    const auto picture = AddPicture(column, "Picture").Height(kPicture.y);
    picture->scaling = ui::Image::Scaling::Cover;
    picture->cornerRadius = kRadius;
    poster.picture = picture;
    poster.map = AddHeading(picture, "Map", "", kTitleSize).Dock(kBottom, 100, {28, 0}).Align(kMidLeft).Outlined();
    poster.mode = AddHeading(column, "Mode", "", 48).Height(72).Align(kMidLeft).Accent();
    poster.rule = AddText(column, "Rule", "").Height(90).Align(kTopLeft).Wrapped().Tint(kMuted);
}

multiplayer::ConnectedPlayerLine& AddSeat(Node column) {
    const Node row = AddShape(column, "Seat", kStripe, kControlRadius).Height(92);
    auto& line = row.Add<multiplayer::ConnectedPlayerLine>();
    // The icon ends at 26 + 52 = 78, so the name's left inset of 102 leaves a gap of 24.
    line._image = AddIcon(row, Icon::Person, 52).At(kMidLeft, {26, 0});
    line.m_PlayerNameText = AddText(row, "Name", "", 38).Fill({102, 0, 26, 0}).Align(kMidLeft);
    return line;
}

/// Its plate is tinted by the game, from the accent to grey, and its caption must be read in both.
Widget<ui::Button> AddStartButton(Node parent, std::string name) {
    const auto button = AddButton(parent, std::move(name), "").Flex();
    button.Object().Get<ui::Image>()->shade = kWhite.Shaded(0.8f);
    // White here, so that disabling the button lays no second tint over the colour the game gives
    // the plate.
    button->disabledTint = kWhite;
    LabelOf(button).Tint(kInk);
    return button;
}

/// Side by side, for the master of a match has both.
void AddStartButtons(Node side, UiMultiplayer& ui, NetworckMenuEventHandler& flow) {
    ui._activeBttnColor = kAccent;
    ui._inactiveBttnColor = kMuted.Shaded(0.85f);
    const Node parent = AddRow(side, "Buttons").Dock(kBottom, 124);

    const auto start = AddStartButton(parent, "Start").OnClick(&flow, &NetworckMenuEventHandler::StartGame);
    ui._playButton = start;
    ui._buttonImage = start.Object().Get<ui::Image>();
    ui._buttonText = LabelOf(start);

    const auto button = AddStartButton(parent, "Ready");
    auto& ready = button.Add<ReadyButton>();
    // ReadyButton and the UiMultiplayer share one button, plate and caption, so a change made
    // through either shows on the same widget.
    ready._button = ui._readyButton = button;
    ready._readyButtonImage = ui._readyButtonImage = button.Object().Get<ui::Image>();
    ready._readyButtonText = ui._readyButtonText = LabelOf(button);
}

}  // namespace

Dialog AddRoomScreen(Node parent, NetworckMenuEventHandler& flow) {
    const Dialog dialog = AddDialog(parent, "Room", "", {1600, 820});
    auto& ui = parent.Add<UiMultiplayer>();
    flow._uiMultiplayer = ui;
    ui._lobbyController = flow._lobbyController;
    ui._roomHeader = dialog.title.Dock(kTop, 124, {82, 0, 640, 0});
    ui._playerName =
        AddText(dialog.frame, "OwnName", "").Size(470, 60).At(kTopRight, {-150, -32}).Align(kMidRight).Tint(kMuted);

    const Node page = AddNode(dialog.body, "Page").Flex();
    AddPoster(page);
    const Node side = AddNode(page, "Side").Fill({kPicture.x + 48, 0, 0, 0});
    const Node seats = AddColumn(side, "Seats", 12);
    // The lines are appended, so building this screen twice for one `flow` would add four more to
    // its list.
    for (int seat = 0; seat < kSeats; ++seat) flow._connectedPlayerLines.emplace_back(AddSeat(seats));
    AddStartButtons(side, ui, flow);
    return dialog;
}

}  // namespace content
