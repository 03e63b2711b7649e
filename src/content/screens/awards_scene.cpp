/*
 * Assembles the scene after a battle: a podium before a fixed camera, name plates for three
 * winners, a results table and a reward block. It only builds the widgets and connects them to the
 * game's components, which run the show. Plates, results and reward all start hidden. The Next
 * button closes the results panel, which holds a reference to the reward block, and the reward's
 * buttons either double the sum or leave for the menu.
 */
#include "content/screens/awards_scene.h"

#include "content/effects/battle_effects.h"
#include "content/props/podium.h"
#include "content/screens/balance_chip.h"
#include "content/screens/level/boards.h"
#include "content/sounds/game_sounds.h"
#include "engine/audio/audio_listener.h"
#include "engine/render/camera.h"
#include "game/battle/awards/awards_controller.h"
#include "game/battle/awards/rate_panel_loader.h"
#include "game/battle/awards/reward_panel.h"
#include "game/game_shell/scenes/load_level.h"
#include "game/game_shell/scenes/scene_loader.h"
#include "game/multiplayer/network_manager.h"

namespace content {

using namespace engine;
using namespace game;
using namespace theme;

namespace {

void AddCamera(Scene& scene) {
    SceneObject& eye = scene.Add("Main Camera", {15.5f, 4.2f, 0}, Euler(5.5f, -90, 0));
    eye.Add<Camera>().fieldOfView = 42;
    eye.Add<PostProcess>();
    eye.Add<AudioListener>();
}

// The plate starts hidden and its name empty; the AwardPanel put on it holds the label to fill.
AwardPanel& AddNamePlate(Node screen, Color medal, float height) {
    const auto plate = AddShape(screen, "Winner", kPanel, 18).Size(380, 84).At(kCenter, {0, height}).Slanted().Hidden();
    plate->borderWidth = 4;
    plate->borderColor = medal;
    auto& panel = plate.Add<AwardPanel>();
    panel._nameText = AddHeading(plate, "Name", "", 46).Fill({22, 0});
    return panel;
}

RewardPanel& AddReward(Node sheet) {
    const Node block = AddNode(sheet, "Reward").Size(1100, 520).At(kBottom, {0, 50}).Hidden();
    auto& reward = block.Add<RewardPanel>();
    const Node title =
        AddHeading(block, "Title", Localized("reward_title"), 48).Size(900, 70).At(kTop).Tint(kMuted).Hidden();
    const auto amount = AddRow(block, "Amount").Size(700, 220).At(kTop, {0, -90}).Hidden();
    AddIcon(amount, Icon::Dollar, 150);
    AddSoundOnEnable(amount.Object(), GameSounds::Get().coin);
    reward._txtReward = AddHeading(amount, "Sum", "", 160).Size(400, 200).Accent();

    // A row, so that GARAGE moves to the middle once the doubled reward is taken.
    const auto actions = AddRow(block, "Actions", 60).Size(1060, 120).At(kBottom, {0, 20}).Hidden();
    const auto twice = AddButton(actions, "Double", "", Tone::Good, Icon::Video).Size(500, 120);
    // The panel is captured by reference, which holds because the button sits inside the panel's
    // own block; the button is a handle and is captured by value.
    twice.OnClick([&reward, twice] { reward.ClickRewardButton(twice); });
    const auto take = AddButton(actions, "Take", AliasNames::GARAGE, Tone::Accent, Icon::Home).Size(500, 120);
    take.OnClick([&reward] {
        reward.ClosePanel();
        // The check comes after closing the panel and keeps a second press, or a load that has
        // already begun, from starting another.
        if (!SceneLoader::IsLoadingLevel()) SceneLoader::SwitchToScene(Scenes::Menu);
    });
    // Escape is Take's, and only while Take shows; the panel pays as the scene goes.
    actions.Add<SwitchBackToScene>().target_scene = Scenes::Menu;

    auto& reveal = block.Add<RewardBlock>();
    // Title, amount and actions are hidden one by one as well as with the block, so showing the
    // block alone reveals nothing; RewardBlock gets them in the order they are read.
    reveal._rewardPanelObjects = {title, amount, actions};
    // The Double button was made without a caption; its label is handed over here to be filled.
    reveal._getx2Text = LabelOf(twice);
    return reward;
}

Node AddResults(Node screen) {
    const Node root = AddNode(screen, "Results").Hidden();
    const Node sheet = AddPanel(AddSafeArea(root), "Sheet", kSheet).Size(1580, 930);
    AddHeading(sheet, "Title", Localized("results_title"), kTitleSize)
        .Size(900, 80)
        .At(kTopLeft, {44, -24})
        .Align(kMidLeft);
    AddBalanceChip(sheet, Currency::Dollars).At(kTopRight, {-40, -30});
    const auto table = AddColumn(sheet, "Table", 6).Size(1500, 650).At(kTop, {0, -120});
    AddResultsHeader(table);

    auto& results = sheet.Add<RatePanelLoader>();
    // The lines go into a column of their own below the header, so they can be added or cleared
    // without touching it.
    results._verticalPanel = AddColumn(table, "Lines", 6).Flex();
    results._horizontalPanel = ResultLineTemplate();
    results._playerLineColor = kOwnLineColor;
    results._rewardPanel = AddReward(sheet);
    // The same object as the panel above, held once as a component and once as an object.
    results._rewardBlock = results._rewardPanel->Object();

    const auto next = AddButton(sheet, "Next", AliasNames::NEXT).Size(460, 104).Inside(kBottom, 30);
    next.OnClick([&results, next] {
        // Hidden first, so it can't be pressed twice and doesn't lie under the reward, which takes
        // the same place at the bottom of the sheet.
        next.Hidden();
        results.ClosePanel();
    });
    return root;
}

}  // namespace

void BuildAwardsScene(Scene& scene) {
    AddCamera(scene);
    scene.Add("Network").Add<NetworkManager>();

    auto& awards = scene.Add("Awards").Add<AwardsController>();
    awards._spawnPoints = AddPodium(scene);
    const Node screen = AddScreen(scene, "Awards");
    // Listed from first place to third. The heights fall in the same order, so each plate sits
    // above its step of the podium.
    awards._awardPanels = {AddNamePlate(screen, kGold, 230), AddNamePlate(screen, kSilver, 175),
                           AddNamePlate(screen, kBronze, 140)};
    // Despite the field's name this is the root of the whole results screen, not the reward block
    // inside it.
    awards._rewardPanel = AddResults(screen);
}

}  // namespace content
