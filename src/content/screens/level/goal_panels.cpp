/*
 * Builds what a drive alone shows at its start, during it and at its end: the briefing, a tally,
 * and the win, lose and prize panels. An end panel is a hidden root with a sheet inside, hidden as
 * well. Whoever ends the drive shows the root; Verdict on it then takes the car from the player,
 * hides the HUD and shows the sheet, unless another verdict came first. The HUD must be complete
 * before a panel is added, with its pause panel and its list of things to hide.
 */
#include "content/screens/level/goal_panels.h"

#include "content/effects/battle_effects.h"
#include "content/screens/level/pause_screen.h"
#include "content/sounds/game_sounds.h"
#include "game/battle/awards/complete_buttle.h"
#include "game/battle/roster/car_manager.h"
#include "game/event_scenes/goals/level_goals.h"
#include "game/game_shell/scenes/scene_buttons.h"
#include "game/vehicle/drive/car_controller.h"

namespace content {

using namespace engine;
using namespace game;
using namespace theme;

namespace {

/// Takes the wheel once the drive is over.
class Valet : public Component, public HeldControl {
public:
    Valet() { _controls.handBrake = true; }
};

/// Ends the drive when its object is shown. The first verdict stands: the time may still run out behind a win.
class Verdict : public Component {
public:
    // The sheet inside the root, kept apart from it so that a late verdict can show its root and
    // still leave nothing to see.
    Ref<SceneObject> panel;
    std::vector<Ref<SceneObject>> hud;

private:
    void OnEnable() override {
        CarController& car = *CarManager::Player();
        // The Valet on the player's car marks the drive as over. If the time runs out after a win,
        // the losing root is shown too, but it stops here with its sheet still hidden.
        if (car.Object().Get<Valet>()) return;
        car.CarControl = car.Object().Add<Valet>();
        for (const Ref<SceneObject>& part : hud) part->SetActive(false);
        panel->SetActive(true);
    }
};

class Tally : public Component {
public:
    // Must be set before the first frame, since calling an empty function throws.
    std::function<std::string()> text;

private:
    void OnFrame() override { Object().Get<ui::Label>()->SetText(text()); }
};

struct VerdictPanel {
    Node root;
    Widget<ui::Stack> actions;
};

// The child named "Paused" has to exist already, as its place among the siblings is used for the
// new root.
VerdictPanel AddVerdictSheet(const Hud& hud, std::string name) {
    const Node root = AddNode(hud.screen, std::move(name)).Hidden();
    // Under the pause panel, which Escape still opens.
    root.Object().SetSiblingIndex(hud.screen.Object().FindChild("Paused")->SiblingIndex());
    const Node sheet = AddPanel(root, "Sheet", kSheet).Size(620, 0).FitHeight().At(kMidRight, {-110, 0}).Hidden();
    auto& verdict = root.Add<Verdict>();
    verdict.panel = sheet;
    // A copy of the list as it stands now; what is added to the ending's list later is not hidden
    // by this verdict.
    verdict.hud = hud.ending._goToDisable;
    return {root, MakeColumn(sheet, 22).Pad(48)};
}

// The column comes back with the emblem and the title in it, so the buttons a caller adds land
// below them.
VerdictPanel AddVerdictPanel(const Hud& hud, std::string name, const std::string& title, Icon icon, Color color) {
    const auto [root, column] = AddVerdictSheet(hud, std::move(name));
    AddIcon(AddNode(column, "Emblem").Height(140), icon, 140).Tint(color);
    AddHeading(column, "Title", Localized(title), 72).Height(110).Tint(color);
    return {root, column};
}

}  // namespace

Node AddWinPanel(const Hud& hud, const std::string& title, Scenes next) {
    const auto [root, actions] = AddVerdictPanel(hud, "Won", title, Icon::Trophy, kGold);
    // The fanfare hangs on the sheet's side and not on the root, so a win that comes after another
    // verdict makes no sound.
    AddSoundOnEnable(actions.Object(), GameSounds::Get().fanfare);
    AddButton(actions, "Next", Localized("next_level"), Tone::Accent, Icon::Play).Add<GoToSceneButton>().target = next;
    AddRestartButton(actions);
    AddGarageButton(actions);
    return root;
}

Node AddLosePanel(const Hud& hud, const std::string& title) {
    const auto [root, actions] = AddVerdictPanel(hud, "Lost", title, Icon::Skull, kDanger);
    AddRestartButton(actions, Tone::Accent);
    AddGarageButton(actions);
    return root;
}

PrizePanel AddPrizePanel(const Hud& hud, std::string name, Words title) {
    const auto [root, column] = AddVerdictSheet(hud, std::move(name));
    const auto heading = AddHeading(column, "Title", std::move(title), 64).Height(100).Accent();
    // Made before the buttons to hold its place above them; callers fill it afterwards.
    const auto prize = AddRow(column, "Prize", 14).Height(160);
    AddRestartButton(column, Tone::Accent);
    AddGarageButton(column);
    return {root, heading, prize};
}

void AddBriefing(const Hud& hud, const std::string& text) {
    // As a child of `play`, the plate is hidden whenever the rest of the driving HUD is.
    const Node plate = AddShape(hud.play, "Briefing", kPanel, 20).Size(1000, 62).At(kTop, {0, -138}).Slanted();
    AddHeading(plate, "Text", Localized(text), 34).Fill({40, 0});
    plate.Add<DestroyObject>().DestroyTime = 7;
}

void AddTally(const Hud& hud, Icon icon, std::function<std::string()> text) {
    // The column places the slot, so the shift of 10 downwards is given to the chip inside it.
    const Node slot = AddNode(hud.top, "Tally").Height(76);
    // The Tally goes on the label's own object, where it looks for the label in each frame.
    LabelOf(AddChip(slot, "Chip", icon, "").Size(240, 76).At(kCenter, {0, -10})).Add<Tally>().text = std::move(text);
}

}  // namespace content
