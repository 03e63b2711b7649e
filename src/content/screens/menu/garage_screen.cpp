/*
 * Puts together the garage: the pages, the tabs under them and the action button in the corner.
 * AddGarageScreen first adds the rule components to the menu's object, then builds the pages and
 * tabs and links each into those components, so that the rules do the switching and the nodes here
 * stay passive. The menu's car selection must be set before the call, since the pages and the
 * skins take it from there. The action corner holds two groups, one for the car and one for the
 * skin on trial.
 */
#include "content/screens/menu/garage_screen.h"

#include "content/screens/menu/garage_pages.h"
#include "content/screens/menu/menu_kit.h"
#include "game/game_shell/save_manager.h"
#include "game/garage/cars/car_buttons.h"
#include "game/garage/menu/menu_widgets.h"
#include "game/garage/paint/coloring.h"
#include "game/services/analytics/player_statistic_analytics.h"

namespace content {

using namespace engine;
using namespace game;
using namespace theme;

namespace {

constexpr Vec2 kActionSize{480, 116};

MenuCategoryButton& AddTab(Node row, UIController& menu, MenuCategory category, std::string name, Icon icon,
                           Words caption) {
    constexpr float kSunk = 60;
    const Node tab = MakeButton(AddNode(row, std::move(name)).Size(340, 136));
    // The plate is 104 + 60 = 164 high in a tab of 136, so part of it always lies outside, where
    // the mask on the row of tabs cuts it off. The spare depth keeps its lower edge out of sight
    // when it is moved up.
    const Node plate = AddPlate(tab, "Plate", Tone::Plain).Size(340, 104 + kSunk).At(kBottom);
    // The caption keeps to the upper 104 units, clear of the sunk part. On the lit plate it gets
    // 20 more, which puts its centre 10 lower, at 62 instead of 52 from the top.
    AddIconCaption(plate, icon, caption, kText).Fill({0, 0, 0, kSunk});
    const Node lit = AddPlate(plate, "On", Tone::Accent).Fill();
    AddIconCaption(lit, icon, caption, kOnAccent).Fill({0, 0, 0, kSunk - 20});
    auto& button = tab.Add<MenuCategoryButton>();
    button._menuCategory = category;
    button._selectedSprite = lit;
    button._rectTransformChildButton = plate;
    button._topPos = -32;
    menu._menuCategoryButtons.emplace_back(button);
    return button;
}

Widget<ui::Button> AddBuyButton(Node parent, std::string name) {
    const auto button = AddButton(parent, std::move(name), AliasNames::BUY, Tone::Good).Fill();
    // The price tag takes 210 and its inset 30, so 250 leaves 10 between the caption and the tag.
    LabelOf(button).Fill({24, 0, 250, 0})->size = 52;
    AddPriceTag(button, 210, 72).Inside(kMidRight, 30);
    return button;
}

void AddCarActions(Node actions, UIController& menu) {
    const auto play = AddButton(actions, "Play", AliasNames::PLAY, Tone::Accent, Icon::Play).Fill();
    // Both handlers belong to the one press: the first reports it, the second opens the levels.
    play.OnClick(PlayerStatisticAnalytics::HitPlaySendAnalytic).OnClick(&menu, &UIController::OpenLevelPanel);
    LabelOf(play)->size = 72;
    IconOf(play).Size(68, 68).At(kMidLeft, {52, 0});
    menu.play = play;

    const auto buy = AddBuyButton(actions, "BuyCar").Hidden();
    buy.Add<BuyCarButton>()._priceText = PriceOf(buy);
    menu.buy = buy;

    // The offer is one node for the menu to show or hide. Inside it the advert button and the
    // notice of no connection fill the same space, and the notice starts hidden.
    const auto offer = MakeButton(AddNode(actions, "Offer")).Hidden();
    menu.buyOrAd = offer;
    const auto watch = AddButton(offer, "WatchForCar", AliasNames::CAR_FOR_AD, Tone::Good, Icon::Video).Fill();
    watch.OnClick(&menu, &UIController::ShowRew).Add<MenuCarRewardButton>();
    menu.reward = watch;
    menu._noConnection =
        AddButton(offer, "NoConnection", Localized("garage_no_connection"), Tone::Plain, Icon::NoNetwork)
            .Fill()
            .Hidden();
}

/// One button at a time: play, buy the car, watch an advert for it, or buy the skin that it is trying on.
void AddActions(Node garage, UIController& menu, SkinUiController& skins, ColoringUiController& coloring) {
    const Node corner =
        AddNode(garage, "Action").Size(kActionSize.x, kActionSize.y).At(kBottomRight, {-kMargin - 8, 26});
    auto& glow = corner.Add<MenuGlowController>();
    // AddGlow sets an opacity of its own, so the Tint after it is what brings this glow down to
    // 0.35. Both glows come before the buttons to lie behind them.
    glow._startButtonGlow = AddGlow(corner, kWhite.WithAlpha(0.5f)).Tint(kAccent.WithAlpha(0.35f));
    glow._buySkinButtonGlow = AddGlow(corner, kGood).Hidden();
    // The car's buttons share one parent, which the paint and skin rules get as _actionButtons.
    // They can take the whole group away and bring it back without knowing which of its buttons is
    // showing.
    const Node actions = AddNode(corner, "Car");
    AddCarActions(actions, menu);
    coloring._actionButtons = actions;

    const Node buySkin = AddBuyButton(corner, "BuySkin").Hidden();
    skins._buySkinButton = buySkin.Add<BuySkinButton>();
    skins._buySkinButton->_actionButtons = actions;
    skins._buySkinButton->price = PriceOf(buySkin);
}

}  // namespace

Node AddGarageScreen(Node area, UIController& menu, CarSettingsUIController& tuning) {
    SceneObject& rules = menu.Object();
    auto& pages = rules.Add<MenuPages>();
    auto& coloring = rules.Add<ColoringUiController>();
    auto& skins = rules.Add<SkinUiController>();
    // The save manager must already exist when the menu is built.
    skins._skinHolderSO = SaveManager::instance->skinHolderSO;
    skins._carSelection = menu._carSelection;

    const Node garage = AddNode(area, "Garage");
    menu._carListMenu = garage;
    const Node carPanel = AddNode(garage, "Pages");
    coloring._carPanel = carPanel;
    const Node cars = AddCarsPage(carPanel, *menu._carSelection);
    pages.carsPage = cars;
    pages.tuningPage = AddTuningPage(carPanel, rules, tuning);
    menu._carSettingsPanel = AddCarRatings(cars, rules, tuning);
    // One position for every size of car, so the ratings stay where they are when a bigger car is
    // chosen.
    menu._defaultPosition = menu._bigCarPosition = menu._veryBigCarPosition = {kMargin, -kGarageHeader};
    // It hangs on the garage and not on "Pages", so it can be seen while the paint rules have that
    // node hidden.
    const Node paint = AddPaintPage(garage, skins);

    const auto tabs = AddRow(garage, "Tabs", 14).Size(0, 136).FitWidth().At(kBottomLeft, {kMargin, 0});
    tabs.Add<ui::Mask>();
    pages.carsTab = AddTab(tabs, menu, MenuCategory::Vehcile, "Cars", Icon::Car, AliasNames::CARS);
    pages.carsTab->_activeOnStart = true;
    AddTab(tabs, menu, MenuCategory::Tune, "Tuning", Icon::Wrench, Localized("garage_tuning"));
    menu._coloringButton =
        AddTab(tabs, menu, MenuCategory::Shop, "Paint", Icon::Paint, Localized("garage_paint")).Object();
    // The paint tab has two components on one object: the MenuCategoryButton from AddTab and this
    // one, which knows the panel to open.
    auto& paintTab = menu._coloringButton->Add<ColoringButton>();
    paintTab._buttonType = ButtonType::Color;
    paintTab._coloringPanel = paint;
    coloring._coloringButtons = {paintTab};

    AddActions(garage, menu, skins, coloring);
    // The column is a child of the cars page, so its cards go out of sight with that page.
    return AddColumn(cars, "Banners", 16).Size(380, 400).At(kTopRight, {-kMargin, -kGarageHeader - 8});
}

}  // namespace content
