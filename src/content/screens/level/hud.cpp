/*
 * Builds the screen of a level and wires it to the rules. Each helper makes one widget, adds the
 * component that runs it and returns it, and AddHud hands the results to the controller, the
 * driving controls and the ending. What belongs to the drive hangs under `play`, so that it can be
 * hidden at once; the wreck buttons and the pause button stand beside it. The order of calls
 * matters, because later children of the screen cover earlier ones and the ending lists objects
 * that must exist by then.
 */
#include "content/screens/level/hud.h"

#include "content/screens/balance_chip.h"
#include "content/screens/dashboard.h"
#include "content/screens/level/battle_panels.h"
#include "content/screens/level/boards.h"
#include "content/screens/level/key_list.h"
#include "content/screens/level/pause_screen.h"
#include "game/battle/awards/complete_buttle.h"
#include "game/battle/game_controller.h"
#include "game/battle/hud/death_buttons.h"
#include "game/battle/hud/hud_switches.h"
#include "game/battle/hud/pointers.h"
#include "game/battle/hud/repair_button.h"
#include "game/event_scenes/effects/slow_motion.h"
#include "game/game_shell/helpers/pulsating_helper.h"
#include "game/game_shell/var_static.h"
#include "game/vehicle/damage/car_health.h"
#include "game/vehicle/hud/driving_widgets.h"
#include "game/vehicle/player/mobile_ui.h"

namespace content {

using namespace engine;
using namespace game;
using namespace theme;

namespace {

CarHealth& AddHealth(Node parent) {
    const Node holder = AddNode(parent, "Health").Size(400, 76);
    const Node plate = AddShape(holder, "Plate", kPanel, 38);
    AddIcon(plate, Icon::Heart, 44).At(kMidLeft, {20, 0}).Tint(kDanger);

    // The component stands on the holder and its canvas is the plate inside, so hiding the plate
    // does not stop the component.
    auto& health = holder.Add<CarHealth>();
    health.healthCanvas = plate;
    // The bar runs from 76 to 272, and the percentage begins at 278, counted from the right edge
    // of the 400.
    health.healthImage = FillOf(AddBar(plate, "Bar").Size(196, 24).At(kMidLeft, {76, 0}));
    health.precentageText = AddHeading(plate, "Percent", "100%", 38).Size(108, 60).At(kMidRight, {-14, 0});
    health.changeColor = true;
    health.from = kGood;
    health.to = Color::Hex(0xFF2000);
    return health;
}

Node AddRepairButton(Node parent) {
    const Node holder = AddNode(parent, "RepairSlot").Size(190, 76);
    // Added before the button to lie behind it. The negative inset makes it stick out by 12 on
    // each side, so it is 214 by 100 round a button of 190 by 76.
    const auto glow = AddShape(holder, "Glow", kAccent, 30).Fill(-12);
    glow->softness = 16;
    auto& pulse = glow.Add<PulsatingHelper>();
    // The pulse starts whenever the glow is shown, so RepairButton has only to switch the glow.
    pulse.animateCondition = PulsatingHelper::AnimateType::OnEnable;
    pulse.useThisTransform = true;
    pulse.loops = -1;

    const auto button =
        AddButton(holder, "Repair", fmt::format("${}", GameController::kRepairCost), Tone::Glass, Icon::Wrench).Fill();
    LabelOf(button)->size = 32;
    // Hidden last, once the pulse is set up, and handed over in the same step.
    button.Add<RepairButton>()._glow = glow.Hidden();
    return holder;
}

Node AddSlowMotionButton(Node parent) {
    const auto button = AddIconButton(parent, "SlowMotion", Icon::Hourglass, Tone::Glass, 84);
    auto& slowMotion = button.Add<SlowMotion>();
    slowMotion.icon = IconOf(button);
    return button.OnClick(&slowMotion, &SlowMotion::ToogleTime);
}

Widget<ui::Label> AddTimer(Node parent) {
    // The slot is hidden, not the label that is returned. To show the time, switch on the label's
    // parent, or the plate and the text stay out of sight.
    const Node slot = AddNode(parent, "Timer").Height(84).Hidden();
    AddShape(slot, "Plate", kPanel, 20).Size(250, 84).Slanted();
    return AddHeading(slot, "Time", "", 56).Size(220, 76);
}

/// On a circle round the middle of the screen.
void AddGiftArrow(Node parent) {
    // The pivot has no size and the arrow stands 300 to its right, so turning the pivot carries
    // the arrow round a circle of that radius.
    const Node pivot = AddNode(parent, "GiftPointer").Size(0, 0);
    const Node arrow = AddNode(pivot, "Arrow").Size(110, 110).At(kCenter, {300, 0}).Hidden();
    AddIcon(arrow, Icon::Play, 100).Accent();
    pivot.Add<UIArrowHelper>()._arrowRect = arrow;
}

/// The keys, over the road on the right, below the buttons there, for a driver who has not learned them yet.
Node AddControlsCard(Node parent) {
    // At this scale the list is about 517 by 371. With 18 below it, it leaves some 66 of the
    // card's 455 for the title, which ends 58 from the top.
    constexpr float kScale = 0.68f;
    const auto card = AddPanel(parent, "ControlsCard").Size(560, 455).At(kTopRight, {-220, -240});
    AddHeading(card, "Title", Localized("keys_title"), 30).Size(380, 44).At(kTopLeft, {22, -14}).Align(kMidLeft);
    AddHeading(card, "Key", "F1", 30).Size(80, 44).At(kTopRight, {-22, -14}).Tint(kAccent);
    AddKeyList(card, kScale).At(kBottom, {0, 18});
    return card;
}

Node AddRespawnButton(Node parent) {
    const auto button = AddButton(parent, "Respawn", "", Tone::Good, Icon::Wrench).Size(700, 130).Hidden();
    auto& respawn = button.Add<RespawnButton>();
    respawn._button = button;
    // The component gets the label as well as the button, so it can set the caption itself.
    respawn._label = LabelOf(button);
    AddChip(button, "Price", Icon::Dollar, std::to_string(GameController::kRespawnCost)).Floating().At(kTop, {0, 84});
    return button;
}

Node AddDeathButtons(Node parent, GameController& controller) {
    // The three buttons share this one place and all start hidden, so they are meant to be shown
    // one at a time.
    const Node buttons = AddNode(parent, "Wrecked").Size(700, 130).At(kCenter, {0, 150});
    controller.rebornButton = AddRespawnButton(buttons);
    controller.restartButton = AddRestartButton(buttons, Tone::Accent).Size(520, 130).Hidden();

    const auto advert =
        AddButton(buttons, "MoneyForAdvert", AliasNames::GET_COIN, Tone::Good, Icon::Video).Size(700, 130).Hidden();
    // Read from the component, so that the chip shows the component's own figure and not a second
    // copy of it.
    const int reward = advert.Add<MoneyForRewardButton>()._reward;
    AddChip(advert, "Reward", Icon::Dollar, fmt::format("+{}", reward)).Floating().At(kTop, {0, 84});
    controller.moneyForRewardButton = advert;

    auto& swap = buttons.Add<RespawnController>();
    swap.moneyForRewardButton = advert;
    // One player cannot restart a room's battle.
    swap.restartButton = VarStatic::Multyplayer ? controller.rebornButton : controller.restartButton;
    return buttons;
}

}  // namespace

Hud AddHud(Scene& scene, GameController& controller) {
    const Node screen = AddScreen(scene, "Hud");
    const Node safe = AddSafeArea(screen);
    const Node play = AddNode(safe, "Play");

    const Node driving = AddNode(play, "Driving");
    MobileUI& controls = AddDrivingControls(driving.Object());
    // Only the driving part of `play` is given to the controller, so the controls can go while the
    // health and the boards stay.
    controller.controllPanel = driving;
    AddGiftArrow(driving);

    // Starts to the right of the pause button, which holds the top left corner. The width of 0
    // grows with the contents.
    const auto status = AddRow(play, "Status", 16)
                            .Size(0, kControlHeight)
                            .FitWidth()
                            .At(kTopLeft, {kMargin + kControlHeight + 16, -kMargin});
    controller.carHealthUI = AddHealth(status);
    auto& wreckSwitch = play.Add<OnEnableItemObjectsActivator>();
    // The three lists get the same single button, because the chain calls AddRepairButton once.
    // One object is thus both switched off and switched on again, in a room or alone.
    wreckSwitch._itemToDisable = wreckSwitch._itemToEnable =
        wreckSwitch._itemToEnableMultiplyer = {AddRepairButton(status)};
    controller._enableItemObjectsActivator = wreckSwitch;

    // The order of adding is the order on the screen: the timer, the goal, the time scale, and
    // below them whatever a level adds later, such as a tally.
    const auto top = AddColumn(play, "Top", 10).Size(340, 300).Inside(kTop);
    const auto timer = AddTimer(top);
    AddGoalChip(top);
    controller.TimeScaleText = AddText(top, "TimeScale", "").Outlined();

    const auto purse = AddRow(play, "Purse", 16).Size(0, kControlHeight).FitWidth().Inside(kTopRight);
    AddBalanceChip(purse, Currency::Dollars);
    // Holds two buttons of 84 with a gap of 14, which take 182 of the 200.
    const auto tools = AddColumn(play, "Tools", 14).Size(84, 200).At(kTopRight, {-kMargin, -150});
    controls._slowmoButton = AddSlowMotionButton(tools);
    controls._smallRatePanel = AddSmallBoard(screen, play).At(kTopLeft, {kMargin, -150});
    controls._ratePanel = AddStandings(screen, tools);
    // Escape stays the pause panel's.
    play.Add<Menu>().HelpUIParent = AddControlsCard(play).Hidden();

    const Node wrecked = AddDeathButtons(safe, controller);
    AddStartPanels(screen, play);
    const Node pause = AddIconButton(safe, "Pause", Icon::Pause, Tone::Glass).Inside(kTopLeft);
    auto& ending = screen.Add<CompleteButtle>();
    // The wreck buttons and the pause button are named apart from `play` because they are not
    // inside it. The verdict panels copy this list, so a new part of the HUD outside `play` has to
    // be added here to vanish at the end.
    ending._goToDisable = {play, wrecked, pause};
    ending._gameCompleteCanvas = AddEndPanel(screen, controller);
    // Comes after the end panel so that the pause panel lies above it. Verdict panels added later
    // look this one up and slip in beneath it.
    AddPauseScreen(screen, pause);
    // The values follow the order of the fields in Hud. The last two are bound as references to
    // components that live in the scene, not to locals.
    return {screen, play, top, purse, timer, controls, ending};
}

}  // namespace content
