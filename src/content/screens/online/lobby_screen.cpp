/*
 * Builds the online lobby: the modes on the left and, on the right, either the maps of a random
 * match or a list of rooms. The LobbyController on the dialogue's root holds the choice and is
 * given the panels. Its OnClick event carries the map and mode, and the buttons, cards and rules
 * listen to it through FollowChoice to restyle themselves. Room rows are not built with the
 * screen: the object pool gets two build functions and makes the rows from them.
 */
#include "content/screens/online/lobby_screen.h"

#include "content/levels/level.h"
#include "content/levels/levels.h"
#include "content/screens/mode_cards.h"
#include "content/screens/online/online_dialogs.h"
#include "game/game_shell/pool/object_pool.h"
#include "game/multiplayer/lobby_controller.h"
#include "game/multiplayer/panels/room_item.h"
#include "game/multiplayer/room_extension.h"

namespace content {

using namespace engine;
using namespace game;
using namespace theme;

namespace {

constexpr float kModesWidth = 470;
constexpr float kRowGap = 10;

/// Calls `show` with the chosen map and mode, as the lobby opens and after each choice.
template <typename Show>
void FollowChoice(Node node, Show show) {
    // The listener is bound to the node's area. One node may have several, as in AddRules, where
    // the parent gets one for each mode.
    LobbyController::OnClick.Add(&node.Area(), std::move(show));
}

void AddModeButton(Node column, const ModeCard& card, bool isChosen) {
    const auto plate = AddButton(column, ToString(card.mode), Localized(card.title), Tone::Plain, card.icon).Flex();
    auto& button = plate.Add<CompetitionTypeMultiplayer>();
    button._competitionType = card.mode;
    button._image = plate.Object().Get<ui::Image>();
    button._defaultColor = kRaised;
    button._selectedColor = kAccent;
    // Gives the plate its first look directly. The label and icon have no such call and take their
    // tint from the listener below.
    button.SetSelected(isChosen);
    FollowChoice(plate, [plate, own = card.mode](Scenes, CompetitionType mode) {
        LabelOf(plate).Tint(mode == own ? kInk : kText);
        IconOf(plate).Tint(mode == own ? kInk : kText);
    });
}

void AddRules(Node parent) {
    // The rules lie on top of one another at the head of the page, and the listeners leave in
    // sight the one whose mode is chosen.
    for (const CompetitionType own : kWheelModes) {
        const Node rule = AddText(parent, "Rule", Localized(CardOf(own).rule), 34).Dock(kTop, 60).Align(kMidLeft);
        // Bound to the parent because the rule itself is what this listener hides.
        FollowChoice(parent, [rule, own](Scenes, CompetitionType mode) { rule.Hidden(mode != own); });
    }
}

void AddMapButton(Node row, const LevelInfo& level) {
    const auto card = AddShape(row, level.Name(), kRaised, kRadius).Size(0, 470).Flex();
    MakeButton(card).Add<SceneButtonMultiplayer>()._scene = level.scene;
    // The insets let 7 units of the card show around the picture, so tinting the card also draws a
    // border in that colour. The 92 at the bottom is the title's strip, which leaves the picture
    // 470 - 7 - 92 = 371 high.
    const auto picture = AddPicture(card, "Picture", LevelCard(level)).Fill({7, 7, 7, 92});
    picture->scaling = ui::Image::Scaling::Cover;
    picture->cornerRadius = kRadius - 6;
    const auto title = AddHeading(card, "Title", Localized(level.TitleKey())).Dock(kBottom, 92, {20, 0});

    // The widgets are captured by value, as the handler runs long after this function has
    // returned. A card that is not chosen also has its picture darkened.
    FollowChoice(card, [=, own = level.scene](Scenes scene, CompetitionType) {
        card.Tint(scene == own ? kAccent : kRaised);
        title.Tint(scene == own ? kInk : kText);
        picture.Tint(scene == own ? kWhite : kWhite.Shaded(0.55f));
    });
}

Node AddMatchPage(Node parent, const std::vector<Scenes>& maps) {
    const Node page = AddNode(parent, "Match").Fill({0, 84, 0, 0});
    const auto cards = AddRow(page, "Maps").Dock(kTop, 470);
    // A map is found by its name, and the result is dereferenced at once, so every map offered
    // here needs a level of that name.
    for (const Scenes map : maps) AddMapButton(cards, *FindLevel(ToString(map)));

    const auto foot = AddRow(page, "Foot").Dock(kBottom, 132);
    AddIcon(foot, Icon::Globe, 64).Tint(kMuted);
    AddText(foot, "About", Localized("online_match_about"), 30)
        .Size(0, 110)
        .Flex()
        .Wrapped()
        .Align(kMidLeft)
        .Tint(kMuted);
    const auto search = AddButton(foot, "Search", Localized("online_search"), Tone::Accent, Icon::Play).Size(540, 132);
    search.Add<MultiplayerEventButton>()._multiplayerEvent = MultiplayerEvent::JoinOrCreate;
    return page;
}

/// What both kinds of row have: a plate that takes the tap, the map, and a tag that says what a tap does.
RoomItem& MakeRoomRow(Node row, MultiplayerEvent event, Color color, Words action, Color actionColor) {
    // The list puts kRowGap between rows, so a row is made that much shorter and the step from one
    // to the next is exactly kRowPitch.
    const auto plate = Widget{row.Add<ui::Image>()}.Height(LobbyController::kRowPitch - kRowGap).Tint(color);
    plate->cornerRadius = kControlRadius;
    MakeButton(row)->pressedScale = 0.98f;

    // The item is made first because the event button keeps hold of it, to know which room a tap
    // is about.
    auto& item = row.Add<RoomItem>();
    auto& button = row.Add<MultiplayerEventButton>();
    button._multiplayerEvent = event;
    button._roomItem = item;
    // The columns are measured from the right edge: action 28 to 228, player count 244 to 328,
    // people icon 336 to 380, map 400 to 650. Widening one means moving those to its left, and the
    // name's inset of 670 too.
    item._roomSceneText = AddHeading(row, "Map", "", 32).Size(250, 60).At(kMidRight, {-400, 0}).Align(kMidLeft);
    AddHeading(row, "Action", std::move(action), 34)
        .Size(200, 60)
        .At(kMidRight, {-28, 0})
        .Align(kMidRight)
        .Tint(actionColor);
    return item;
}

Widget<ui::Label> AddRowName(Node row, Words words) {
    // The left inset of 96 clears the 44 wide icon that both kinds of row place at 28.
    return AddText(row, "Name", std::move(words), 34).Fill({96, 0, 670, 0}).Align(kMidLeft);
}

// Run by the pool for a new object, not for a particular room. The texts start empty and are
// reached through the RoomItem's fields.
void BuildRoomRow(SceneObject& object) {
    const Node row = Node{object}.Fill();
    const auto name = AddRowName(row, "");
    RoomItem& item = MakeRoomRow(row, MultiplayerEvent::Join, kRaised, AliasNames::JOIN, kAccent);
    item._roomNameText = name;
    item._lock = AddIcon(row, Icon::Lock, 44, "Lock").At(kMidLeft, {28, 0}).Accent();
    AddIcon(row, Icon::People, 44).At(kMidRight, {-336, 0}).Tint(kMuted);
    item._playerCountText = AddHeading(row, "Players", "", 34).Size(84, 60).At(kMidRight, {-244, 0});
}

// Its RoomItem has just the map text set; the name, lock and player count fields are left alone,
// since this row stands for no room yet.
void BuildCreateRow(SceneObject& object) {
    const Node row = Node{object}.Fill();
    AddRowName(row, Localized("online_new_room")).Tint(kMuted);
    MakeRoomRow(row, MultiplayerEvent::OpenCreateRoomPanel, kStripe, AliasNames::CREATE, kGood);
    AddIcon(row, Icon::Plus, 44).At(kMidLeft, {28, 0}).Tint(kGood);
}

void AddRoomList(Node parent, LobbyController& lobby) {
    // Takes the same area as the match page, so the two are alternatives and must not be shown
    // together.
    const auto list = AddScrollList(parent, "Rooms", ui::kVertical, kRowGap).Fill({0, 84, 0, 0});
    const Node rows = ItemsOf(list).Height(0);
    lobby._roomsPanel = list;
    lobby._roomItemRoot = rows;

    auto& pool = lobby.Object().Add<ObjectPool>();
    pool._pools = {{LobbyController::_roomItemPoolKey, {"Room", BuildRoomRow}, 0, rows},
                   {LobbyController::_roomItemCreateRoomPoolKey, {"Create", BuildCreateRow}, 0, rows}};
    lobby._pool = pool;
}

}  // namespace

Dialog AddLobbyScreen(Node parent) {
    const Dialog dialog = AddDialog(parent, "Lobby", Localized("online_title"), {1760, 940});
    // The header is measured from the right: the field covers 150 to 630, the icon 648 to 700, and
    // the title stops at 720.
    AddNicknameField(dialog.frame).Size(480, 80).At(kTopRight, {-150, -22});
    AddIcon(dialog.frame, Icon::Person, 52).At(kTopRight, {-648, -36}).Tint(kMuted);
    dialog.title.Dock(kTop, 124, {82, 0, 720, 0});

    auto& lobby = dialog.root.Add<LobbyController>();
    // These defaults come before the widgets because the loop below reads the mode to mark the
    // chosen button, and AddMatchPage reads the maps.
    lobby._multiplayerScenes = RoomExtension::OnlineLevels;
    lobby._selectedScene = Scenes::Arena;
    lobby._competitionType = CompetitionType::DeathMatch;

    const Node content = AddNode(dialog.body, "Content").Flex();
    const Node modes = AddColumn(content, "Modes").Dock(kMidLeft, kModesWidth);
    for (const CompetitionType mode : kWheelModes) AddModeButton(modes, CardOf(mode), mode == lobby._competitionType);

    const Node page = AddNode(content, "Page").Fill({kModesWidth + 48, 0, 0, 0});
    AddRules(page);
    // Despite the field's name, it is given the whole match page, not just the search button.
    lobby._searchRoomButton = AddMatchPage(page, lobby._multiplayerScenes);
    AddRoomList(page, lobby);
    return dialog;
}

}  // namespace content
