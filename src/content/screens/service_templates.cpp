/*
 * Builds from code the objects that are asked for by name. A builder receives a bare object, grows
 * a tree of widgets on it and gives the parts to the component that the game drives.
 * RegisterServiceTemplates only ties names to these functions, so it must run before the first
 * such object is requested. The fade and the loading screen share one indicator, with 1 and 3 as
 * its loading time.
 */
#include "content/screens/service_templates.h"

#include "content/screens/house_adverts.h"
#include "content/screens/kit/kit.h"
#include "engine/scene/resources.h"
#include "game/framework/core/endless_rotation.h"
#include "game/framework/localization/fonts_controller.h"
#include "game/framework/views/service_fade.h"
#include "game/framework/views/service_message.h"
#include "game/framework/views/warning_panel.h"
#include "game/game_shell/connectivity/check_internet.h"
#include "game/game_shell/loading/loading_screen.h"
#include "game/game_shell/settings/volume.h"
#include "game/services/ads/ads_manager.h"

namespace content {

using namespace engine;
using namespace game;
using namespace theme;

namespace {

/// Over every screen of the game, and under the framework's panels.
constexpr int kLoadingScreenOrder = 30000;

/// A spinning wheel over a bar. It has no words, because it shows before any are loaded.
Node AddLoadingIndicator(Node parent, float seconds) {
    const Node indicator = AddNode(parent, "Indicator").Size(560, 240);
    AddIcon(indicator, Icon::Wheel, 128).At(kCenter, {0, 50}).Add<EndlessRotation>().speed = {0, 0, -9};
    auto& bar = indicator.Add<LoadingBar>();
    // The tint colours the track, because FillOf picks out the moving part only after it.
    bar.loadingSprite = FillOf(AddBar(indicator, "Bar").Size(560, 18).At(kCenter, {0, -60}).Tint(kRaised));
    bar.loadingText = AddHeading(indicator, "Percent", "", kBodySize).At(kBottom).Tint(kMuted);
    bar.loadingTime = seconds;
    return indicator;
}

void BuildFadeScreen(SceneObject& object) {
    const Node root = Node{object}.Fill();
    // The group starts at zero alpha, so the new fade is invisible. Its plate takes the pointer,
    // which keeps presses from the screens below. The indicator and the connection check start
    // hidden, and ServiceFade joins once these children exist.
    root.Add<ui::Group>().alpha = 0;
    Widget{root.Add<ui::Image>()}.Tint(kInk)->blocksPointer = true;
    AddLoadingIndicator(root, 1).Hidden();
    AddNode(root, "Connection").Hidden().Add<CheckInternet>();
    root.Add<ServiceFade>();
}

// Gives a panel its "Show" and "Hide" clips. The alpha goes to the root, so the dimming plate
// fades along, while the scale goes to the frame alone.
ui::Animator& AddPopAnimation(Node root, Node frame) {
    auto& group = root.Add<ui::Group>();
    // The group is held by reference. That holds because the clips live in an animator on the same
    // root as the group.
    const auto pose = [&group, frame](float shown, float scale) {
        group.alpha = shown;
        frame.Object().SetLocalScale(Vec3{scale});
    };
    auto& animator = root.Add<ui::Animator>();
    // Lets the panel open and close while the game's time is stopped.
    animator.unscaledTime = true;
    // The alpha is full halfway, after 0.11 s, while the frame still grows from 0.8. OutBack runs
    // past 1 before it settles, so the frame briefly exceeds its full size.
    animator.clips["Show"] = {0.22f, [=](float t) { pose(Clamp01(2 * t), 0.8f + 0.2f * Eased(Ease::OutBack, t)); }};
    animator.clips["Hide"] = {0.15f, [pose, &group](float t) {
                                  // Set from the first step of the clip, so a panel that is fading
                                  // out no longer takes presses.
                                  group.takesPointer = false;
                                  pose(1 - t, 1 - 0.1f * t);
                              }};
    return animator;
}

void BuildWarningPanel(SceneObject& object) {
    const Node root = Node{object}.Fill();
    root.Add<ui::Image>().color = kInk.WithAlpha(0.72f);
    // The height of 0 is only a start: the frame grows to fit its contents, which differ from one
    // message to the next.
    const Node frame = AddPanel(root, "Frame", kSheet).Size(920, 0).FitHeight();
    MakeColumn(frame, 36).Pad({64, 60})->stretchesAcross = false;

    // Fits the frame: 920 less a padding of 64 on both sides leaves 792. The column does not
    // stretch its items, so the wide ones must be given this width themselves.
    constexpr float kWidth = 790;
    auto& panel = root.Add<WarningPanel>();
    panel.animator = AddPopAnimation(root, frame);
    // The parts of the message start hidden, from here to the two buttons, so the panel has to
    // reveal those that a message uses.
    panel.tigle_text = AddHeading(frame, "Title", "", kTitleSize).Width(kWidth).Accent().Hidden();
    panel.image = AddPicture(frame, "Picture").Size(220, 220).Hidden();
    panel.warning_text = AddText(frame, "Message", "", 44).Width(kWidth).FitHeight().Wrapped().Hidden();
    panel.process_indicator = AddIcon(frame, Icon::Ring, 110, "Progress").Accent().Hidden();
    panel.process_indicator->fill = ui::Image::Fill::Radial;

    const Widget toggle = AddSwitch(frame, "Toggle").Width(kWidth).Hidden();
    // Moves the parts of the switch to the right end of the wide row. This must come before the
    // text is added, or the text would be docked there too. The text then keeps 140 free on the
    // right, 120 for the switch and 20 as a gap.
    for (const Ref<SceneObject>& look : toggle.Object().Children()) Node{*look}.Dock(kMidRight, 120);
    panel.toggle = toggle;
    panel.toggle_text = AddText(toggle, "Text", "").Fill({0, 0, 140, 0}).Align(kMidLeft);

    const Widget buttons = AddRow(frame, "Buttons", 40).Size(kWidth, 0).FitHeight();
    panel.cancel_button = AddIconButton(buttons, "Cancel", Icon::Close).Width(280).Hidden();
    panel.accept_button = AddIconButton(buttons, "Accept", Icon::Check, Tone::Accent).Width(280).Hidden();
}

void BuildServiceMessage(SceneObject& object) {
    const Node root = Node{object}.Size(1100, 130).At(kBottom);
    root.Add<ServiceMessage>().message = AddText(root, "Text", "", 38).Fill(kMargin).Outlined();
}

void BuildLoadingScreen(SceneObject& root) {
    const Node screen = MakeScreen(root, kLoadingScreenOrder).Hidden();
    AddDimmer(screen).Tint(kInk);
    AddHeading(screen, "Title", AliasNames::LOADING, kTitleSize).At(kCenter, {0, 200});
    AddLoadingIndicator(screen, 3);
    screen.Add<LoadingScreen>();
}

void BuildFonts(SceneObject& root) {
    auto& fonts = root.Add<FontsController>();
    fonts._defaultFont = kBodyFont;
    fonts._defaultLabelFont = kHeadingFont;
}

}  // namespace

void RegisterServiceTemplates() {
    Resources::RegisterTemplate("FadeScreen", BuildFadeScreen);
    Resources::RegisterTemplate(WarningPanel::kTemplate, BuildWarningPanel);
    Resources::RegisterTemplate(ServiceMessage::kTemplate, BuildServiceMessage);
    Resources::RegisterTemplate(LoadingScreen::_loadingScreenName, BuildLoadingScreen);
    Resources::RegisterTemplate(AdsManager::kScreenTemplate, BuildHouseAdverts);
    Resources::RegisterTemplate(FontsController::_goName, BuildFonts);
    Resources::RegisterTemplate(AudioBusManager::kTemplate, [](SceneObject& root) { root.Add<AudioBusManager>(); });
    // The sprite is given as a function, so it is made on request and not during registration.
    Resources::Register<const ui::Sprite>(WarningPanel::kNoConnectionSprite, [] { return SpriteOf(Icon::NoNetwork); });
}

}  // namespace content
