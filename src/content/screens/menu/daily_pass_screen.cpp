/*
 * Builds the daily pass as a dialogue with a grid of day cards, and the card in the garage that
 * opens it. The table of days drives everything: AddDay turns each entry into a cell and registers
 * it twice, as a button with the pass and as an item with the calendar. The dialogue starts
 * hidden, but the pass and the calendar sit on its parent and so stay active. AddDailyPass must
 * run first, as the opening card needs the pass to call and gives it the reminder dot.
 */
#include "content/screens/menu/daily_pass_screen.h"

#include "content/cars/car_sheet.h"
#include "content/screens/menu/menu_kit.h"
#include "game/garage/menu/menu_widgets.h"

namespace content {

using namespace engine;
using namespace game;
using namespace theme;

namespace {

/// Dollars, or else a car.
struct Day {
    // Stays 0 for a car; AddDay looks at `car` alone to tell the two kinds apart.
    int dollars = 0;
    const char* car = nullptr;
    BattlePassTypes passType = BattlePassTypes::empty;
};

// The order is the order of the days, since a day's number comes from its place here. A car's name
// must be one that CarSheetOf finds, because the result is dereferenced.
constexpr Day kDays[]{
    {200},
    {250},
    {0, "Eclipse", BattlePassTypes::Eclipse},
    {300},
    {0, "Lexus_es350", BattlePassTypes::Lexus},
    {400},
    {500},
    {0, "Hillux", BattlePassTypes::Hillux},
    {600},
    {700},
    {0, "Supra", BattlePassTypes::Supra},
    {800},
    {1000},
    {0, "Volvotruck", BattlePassTypes::VolvoTruck},
};
constexpr Vec2 kCell{222, 320};
constexpr float kFooter = 64;

Node AddFooter(Node card, std::string name, Tone tone) {
    return AddPlate(card, std::move(name), tone).Dock(kBottom, kFooter, 12);
}

/// The more it pays, the higher the pile.
void AddMoney(Node card, DailyRewardButton& day, int dollars) {
    constexpr Vec2 kPile[]{{0, 0}, {-42, -12}, {42, -12}, {-24, 24}, {24, 24}};
    // Counts down so that coin 0, the large one in the middle, is added last and lies in front.
    // 250 dollars give one coin, 300 give three (2, 1, 0) and 700 give five.
    for (int coin = dollars >= 700 ? 4 : dollars >= 300 ? 2 : 0; coin >= 0; --coin) {
        AddIcon(card, Icon::Dollar, coin == 0 ? 96 : 72).At(kCenter, kPile[coin] + Vec2{0, 32});
    }
    auto& money = card.Add<MoneyDailyReward>();
    money.moneyCount = dollars;
    money.moneyText = AddHeading(card, "Amount", "", 44).Width(200).At(kCenter, {0, -52});

    // It has the same place and size as the "Get" strip that AddDay adds later, so "Get" covers it
    // while both are shown.
    const Node twice = AddFooter(card, "Double", Tone::Good);
    AddIcon(twice, Icon::Video, 38).Inside(kMidLeft, 10).Tint(kInk);
    day.hasReward = true;
    day.openForRewardButton = twice;
    day.getx2Text = AddHeading(twice, "Caption", "", 32).Fill({54, 0, 10, 0}).Tint(kInk);
}

void AddCar(Widget<ui::Image> card, const CarSO& car) {
    card.Tint(Color::Hex(0x7A4FD6));
    card.Add<CarDailyReward>().car1 = car.TypeCar;
    AddPicture(card, "Car", car.Icon).Size(216, 122).At(kCenter, {0, 34});
    AddHeading(card, "Name", car.title, 38).Width(200).At(kCenter, {0, -52}).Accent();
}

void AddDay(Node grid, const Day& reward, ButtlePassPanel& pass, CalendarController& calendar) {
    // The number is read before this day joins the list: with no buttons yet the first cell is
    // "Day1".
    const Node cell = AddNode(grid, fmt::format("Day{}", pass.buttons.size() + 1));
    // Added to the cell before the card, so that it shines out from behind it.
    const Node glow = AddGlow(cell, kAccent);
    const auto card = AddCard(cell, "Claim", kCell);
    auto& day = card.Add<DailyRewardButton>();
    day.button = MakeButton(card);
    // A white tint leaves the colours as they are, so a day that can't be pressed doesn't turn
    // grey.
    day.button->disabledTint = kWhite;
    day.glowAnimation = glow;
    day.dayText = AddHeading(card, "Day", "", 34).Dock(kTop, 48, 12).Add<DailyPassHeader>();
    // AddMoney also sets up the doubling by advert; a car day gets none of it.
    reward.car ? AddCar(card, *CarSheetOf(reward.car).data) : AddMoney(card, day, reward.dollars);
    day.openButton = AddFooter(card, "Get", Tone::Accent);
    AddHeading(*day.openButton, "Caption", AliasNames::GET, 34).Fill({10, 0}).Tint(kOnAccent);

    // The veil comes after the card's contents to cover them, and the lock below comes after the
    // veil to stay clear of it.
    const Node claimed = AddShape(card, "Claimed", kInk.WithAlpha(0.6f), kControlRadius);
    AddIcon(claimed, Icon::Check, 56).Inside(kBottom, 16).Tint(kGood);
    day.imageBlockers = {claimed};
    pass.buttons.emplace_back(day);

    auto& item = cell.Add<CalendarItem>();
    item.passTypes = reward.passType;
    item.coinsForDay = reward.dollars;
    item.objectsOpensOff = {AddIcon(card, Icon::Lock, 40, "Lock").Inside(kBottom, 24).Tint(kMuted)};
    calendar.calendarItemList.emplace_back(item);
}

}  // namespace

ButtlePassPanel& AddDailyPass(Node screen) {
    const Node root = AddNode(screen, "DailyPass");
    auto& pass = root.Add<ButtlePassPanel>();
    auto& calendar = root.Add<CalendarController>();
    const Dialog dialog = AddDialog(root, "Dialog", AliasNames::DAILY_PASS, {1760, 880});
    // Only the dialogue is hidden. The components on `root` would stop with it if they sat inside.
    pass.panel = dialog.root.Hidden();
    dialog.root.Add<DailyPanelAnalytics>();
    dialog.close.OnClick([root = dialog.root] { root.Hidden(); }).Add<BackKey>();
    AddText(dialog.frame, "Hint", Localized("daily_hint"))
        .Size(800, 60)
        .At(kTopRight, {-150, -32})
        .Align(kMidRight)
        .Tint(kMuted);
    const auto grid = AddGrid(dialog.body, "Days", kCell, 18).Flex();
    // Fourteen days make seven columns in two rows: 7 * 222 + 6 * 18 = 1662 wide, inside the
    // dialogue's 1760. An odd number of days would start a third row.
    grid->columns = std::size(kDays) / 2;
    for (const Day& day : kDays) AddDay(grid, day, pass, calendar);
    return pass;
}

Node AddDailyPassButton(Node parent, ButtlePassPanel& pass) {
    const auto card = AddCard(parent, "OpenDailyPass", {380, 104}).Tint(Color::Hex(0x7A4FD6));
    card->shade = kWhite.Shaded(0.6f);
    MakeButton(card).OnClick(&pass, &ButtlePassPanel::ShowPanel);
    AddIcon(card, Icon::Gift, 68).Inside(kMidLeft, 20).Accent();
    AddHeading(card, "Caption", AliasNames::DAILY_PASS, 38).Fill({100, 0, 20, 0});
    const Node dot = AddShape(card, "Reminder", kDanger, 22).Size(44, 44).At(kTopRight, {12, 12});
    AddHeading(dot, "Mark", "!", 32).Fill();
    pass.reminder = dot;
    return card;
}

}  // namespace content
