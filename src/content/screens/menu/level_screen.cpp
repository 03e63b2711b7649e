/*
 * Builds the level list: a sideways strip of cards, a wheel of battle modes that opens beside a
 * card, two buttons that jump to a group, and a header. AddLevelScreen puts the components on the
 * root first, because the card builders look them up there, then lays out the strip and works out
 * the scroll positions from the number of drives without bots. A pressed card is handled by
 * LevelList, and StartLevelButton leads on to the level or to the lobby. Cards, wheel, group
 * buttons and the back button all go into _notIgnorePointerObjects, where a new control belongs
 * too.
 */
#include "content/screens/menu/level_screen.h"

#include "content/levels/levels.h"
#include "content/screens/menu/menu_kit.h"
#include "content/screens/mode_cards.h"
#include "game/framework/localization/localization_manager.h"
#include "game/garage/levels/level_list.h"

namespace content {

using namespace engine;
using namespace game;
using namespace theme;

namespace {

constexpr Vec2 kCard{440, 560};
constexpr float kPictureHeight = 340;
// From one card's left edge to the next: 440 for the card and 40 for the gap. The scroll positions
// below are all multiples of it with a fixed shift.
constexpr float kPitch = 480;
constexpr float kStripMargin = 60;
constexpr CompetitionType kWheelModes[]{CompetitionType::Time, CompetitionType::DeathMatch,
                                        CompetitionType::TillNumberScore, CompetitionType::TillNumberKills};

/// What a card says.
struct CardFace {
    std::string name;
    ui::SpritePtr picture;
    std::string titleKey;
    std::string descriptionKey;
    Icon icon;
    Color color;
};

// Makes the part that local and online cards share; the caller sets what the card starts. The list
// must have its content, and its object a LoadLevel and an ObjectScaler, before the first call.
LevelButton& AddLevelCard(LevelList& list, const CardFace& face) {
    const Node card = MakeButton(AddCard(ItemsOf(Widget{*list._content}), face.name, kCard));
    card.Object().Get<ui::Button>()->pressedScale = 0.98f;
    const auto picture = AddShape(card, "Picture", kWhite, kControlRadius - 4).Dock(kTop, kPictureHeight, 8);
    picture->sprite = face.picture;
    picture->scaling = ui::Image::Scaling::Cover;
    AddHeading(card, "Title", Localized(face.titleKey), 44).Dock(kTop, 60, {26, kPictureHeight + 26}).Align(kMidLeft);
    // The right margin of 100 keeps the text off the "Go" plate, which takes 68 and an inset of
    // 20.
    AddText(card, "About", Localized(face.descriptionKey), 28)
        .Fill({26, kPictureHeight + 92, 100, 16})
        .Align(kTopLeft)
        .Wrapped()
        .Tint(kMuted);
    AddIcon(AddShape(card, "Kind", face.color, 32).Size(64, 64).Inside(kTopLeft, 22), face.icon, 40).Tint(kInk);

    auto& button = card.Add<LevelButton>();
    const Node corner = AddPlate(card, "Go", Tone::Accent).Size(68, 68).Inside(kBottomRight, 20);
    AddIcon(corner, Icon::Play, 36).Tint(kOnAccent);
    button._bottomCorner = corner;
    // Added last, so that it covers everything else on the card when it is shown.
    button._fade = AddShape(card, "Fade", kInk.WithAlpha(0.6f), kControlRadius).Hidden();
    button._loadLevel = list.Object().Get<LoadLevel>();
    list._notIgnorePointerObjects.push_back(card);
    list.Object().Get<ObjectScaler>()->_objects.push_back(card);
    return button;
}

void AddLocalCard(LevelList& list, const LevelInfo& level) {
    // An event shows the icon of its mode even if it has bots; the colour below goes by the bots
    // alone.
    const Icon icon = level.kind == LevelKind::Event ? CardOf(level.mode).icon
                      : level.HasBots()              ? Icon::Swords
                                                     : Icon::Flag;
    LevelButton& card = AddLevelCard(list, {level.Name(), LevelCard(level), level.TitleKey(), level.DescriptionKey(),
                                            icon, level.HasBots() ? kAccent : kGood});
    card._scene = level.scene;
    card._spawnBot = level.HasBots();
    // Only levels of the wheel kind count as battle scenes here. An event with bots stands among
    // the battles, but keeps its own mode.
    card._battleScene = level.kind == LevelKind::Wheel;
    card.competitionType = level.mode;
}

void AddOnlineCard(LevelList& list) {
    // The picture is borrowed from "Arena", so that level has to exist. The blue tint and the
    // globe set the card apart from the arena's own.
    LevelButton& card = AddLevelCard(
        list, {"Online", LevelCard(*FindLevel("Arena")), "online_title", "levels_about_online", Icon::People, kBoost});
    card._multiplayer = true;
    card._battleScene = false;
    // Found by the name that AddLevelCard gives it; the two must be changed together.
    const Widget picture{*card.Object().FindChild("Picture")->Get<ui::Image>()};
    AddIcon(picture.Tint(Color::Hex(0x2F6FD0)), Icon::Globe, 210);
}

/// The drives alone, then online play and the battles. Returns how many are alone.
int AddCards(LevelList& list) {
    // Counts the cards before the online one. As the levels are walked twice, their order in
    // Levels() matters only within a group, and the count is also the index of the first card of
    // the battle group.
    int alone = 0;
    for (const LevelInfo& level : Levels()) {
        if (level.HasBots()) continue;
        AddLocalCard(list, level);
        ++alone;
    }
    AddOnlineCard(list);
    for (const LevelInfo& level : Levels()) {
        if (level.HasBots()) AddLocalCard(list, level);
    }
    return alone;
}

Template ModeItem(CompetitionType mode) {
    // The mode is captured by value, because the template is run later, when AddModeWheel
    // instantiates it.
    return {ToString(mode), [mode](SceneObject& root) {
                const ModeCard& card = CardOf(mode);
                const Node item = MakeButton(Node{root}.Height(88));
                // Plate, lit plate, title and icon are added from back to front, so the lit plate
                // hides the plain one and not the words.
                AddPlate(item, "Plate", Tone::Plain).Fill();
                auto& look = item.Add<BattleModeScrollItem>();
                look._image = AddPlate(item, "Lit", Tone::Accent).Fill();
                look.label = AddHeading(item, "Title", Localized(card.title), 36).Fill({80, 0, 16, 0}).Outlined();
                auto& button = item.Add<BattleTypeButton>();
                button._competitionType = mode;
                button._image = AddIcon(item, card.icon, 52).Inside(kMidLeft, 20);
                button._selectedColor = kGood;
            }};
}

/// It stands to the right of whichever card is its parent.
Node AddModeWheel(Node parent) {
    // The panel is 390 wide and its right edge lies 400 beyond the card's, which leaves a gap of
    // 10 between them.
    const Node panel = AddPanel(parent, "Wheel", kSheet).Size(390, kCard.y).At(kMidRight, {400, 0}).Hidden();
    panel.Add<PointerClickHandler>();  // Or a tap between two modes would count as one on the card.
    AddHeading(panel, "Title", AliasNames::BATTLE_MODE, 34).Dock(kTop, 70, {16, 6}).Tint(kMuted);
    const auto rule = AddText(panel, "Rule", "", 22).Dock(kBottom, 80, {18, 8}).Wrapped().Tint(kMuted);
    // The event is shared by all wheels, so the panel is given as the owner. Every item must carry
    // a BattleTypeButton, as the handler reads the mode from it without a check.
    InfinityScroll::OnSelect.Add(&panel.Object(), [rule](SceneObject& item) {
        rule->SetText(LocalizationManager::GetString(CardOf(item.Get<BattleTypeButton>()->_competitionType).rule));
    });

    // The margins leave 70 for the title and 90 for the rule, which takes 80 and an inset of 8.
    const Widget view{AddNode(panel, "Modes").Fill({14, 70, 14, 90}).Add<ui::ScrollView>()};
    view.Add<ui::Mask>();
    view->endless = true;
    const auto items = AddColumn(view, "Items", 0).Dock(kTop, 0).FitHeight();
    view->content = items;
    auto& wheel = view.Add<InfinityScroll>();
    wheel._scrollRect = view;
    wheel.VLG = items;
    wheel.fadeDistance = 340;
    for (const CompetitionType mode : kWheelModes)
        wheel._itemArray.emplace_back(ModeItem(mode).Instantiate(items.Object()));
    return panel;
}

void AddGroupButton(Node row, LevelList& list, LevelGroup group, int firstCard) {
    const bool single = group == LevelGroup::Single;
    const Icon icon = single ? Icon::Flag : Icon::Swords;
    const Words caption = Localized(single ? "levels_single" : "levels_battle");
    const auto plate = AddShape(row, single ? "Single" : "Battle", kClear, kControlRadius).Size(400, 88);
    auto& button = MakeButton(plate).Add<LevelListNavigationButton>();
    button._levelGroup = group;
    // These are copied from the list, so the strip and the mode wheel must be set there before a
    // group button is made.
    button._content = list._content;
    button._battleTypePanel = list._levelTypePanel;
    button._enabledPanel = plate;
    button._defaultIcon = AddIconCaption(plate, icon, caption, kMuted);
    button._selectedIcon = AddIconCaption(plate, icon, caption, kAccent).Hidden();
    // With three drives alone the battle button gets 3, and 3 * -480 = -1440 is the list's
    // openingPosition too.
    button.siblingIndex = firstCard;
    button._offset = -kPitch;
    list._levelListNavigationButtons.emplace_back(button);
    list._notIgnorePointerObjects.push_back(plate);
}

void AddHeader(Node area, LevelList& list, UIController& menu) {
    const auto back = AddIconButton(area, "Back", Icon::Left).Inside(kTopLeft, 28);
    // Going back drops the chosen card before the garage opens, and the back key does the same as
    // the button.
    back.OnClick(&list, &LevelList::CloseSelection).OnClick(&menu, &UIController::OpenGarage).Add<BackKey>();
    list._notIgnorePointerObjects.push_back(back);
    AddHeading(area, "Title", AliasNames::SELECT_LEVEL, kTitleSize)
        .Size(900, 96)
        .At(kTopLeft, {150, -28})
        .Align(kMidLeft);
    const auto group = AddHeading(area, "Group", LevelList::SINGLE_HEADER, kTitleSize);
    group.Size(500, 96).At(kTopRight, {-48, -28}).Align(kMidRight).Accent();
    list._groupItemHeaderText = group;
}

}  // namespace

Node AddLevelScreen(Node screen, UIController& menu) {
    const Node root = AddDimmer(screen, "Levels").Tint(kInk.WithAlpha(0.86f)).Hidden();
    menu._levelList = root;
    root.Add<ObjectScaler>()._delay = 0.02f;
    auto& list = root.Add<LevelList>();
    // The start button is a child with nothing to see; the cards and the online path work through
    // it.
    auto& start = root.Object().AddChild("Start").Add<StartLevelButton>();
    start._loadLevel = root.Add<LoadLevel>();
    start.OnClickMultiplayer.Add(&list, &LevelList::CloseSelection);
    start.OnClickMultiplayer.Add(&menu, &UIController::OpenLobbyPanel);

    const Node area = AddSafeArea(root);
    // A height of 1.2 * 560 = 672 leaves 112 to spare, so a card that is scaled up a little isn't
    // cut off.
    const auto strip = AddScrollList(area, "Strip", ui::kHorizontal, kPitch - kCard.x).Height(kCard.y * 1.2f);
    const auto items = ItemsOf(strip).Pad({kStripMargin, 0});
    list._content = strip;
    list._contentOffset = -kPitch;
    // 960 - 480 - 60 - 220 = 200. Shifted by that, the first card has its centre at 60 + 220 + 200
    // = 480, one pitch left of the middle of a view 1920 wide, which leaves the space on its right
    // for the wheel. Each further card needs another -480.
    list._startOffset = 960 - kPitch - kStripMargin - kCard.x / 2;
    // As large as a card, so it can hold a card's place in the strip while the wheel is open.
    list._emptyItem = AddNode(items, "RoomForWheel").Size(kCard.x, kCard.y).Hidden();
    list._levelTypePanel = AddModeWheel(area);
    list._notIgnorePointerObjects.push_back(list._levelTypePanel);
    const int alone = AddCards(list);
    // Puts the online card at the left margin. With three drives alone its left edge is at 60 + 3
    // * 480 = 1500, and 1500 - 1440 = 60.
    list.openingPosition = -kPitch * static_cast<float>(alone);
    // The header turns when the gap before the first battle passes the middle of the view.
    list.battleGroupPosition = list.openingPosition + 960 - kStripMargin;

    AddHeader(area, list, menu);
    const Node groups = MakeRow(AddPanel(area, "Groups").Size(832, 108).Inside(kBottom, 28), 12);
    AddGroupButton(groups, list, LevelGroup::Single, 0);
    AddGroupButton(groups, list, LevelGroup::Battle, alone);

    // It sits on the screen, as the level list starts hidden. The card is found by its name, so
    // AddCards must have run and the level's name must match the scene's.
    auto& sorter = screen.Add<LevelMapSorter>();
    sorter._newPanel = items.Object().FindChild(ToString(Scenes::DriftTrack));
    sorter._objectScaler = root.Object().Get<ObjectScaler>();
    return root;
}

}  // namespace content
