/*
 * Builds a hidden card for the event that opens the level list when pressed, and hands it with a
 * timer to the component that decides about showing it.
 */
#include "content/screens/menu/event_banner.h"

#include "game/event_scenes/halloween/event_panels.h"

namespace content {

using namespace engine;
using namespace game;

void AddEventBanner(Node column, UIController& menu) {
    constexpr int kMinutesBetweenShowings = 5;
    const auto card = AddPanel(column, "EventBanner", Color::Hex(0x3C1E6E, 0.94f)).Height(196).Hidden();
    MakeButton(card).OnClick(&menu, &UIController::OpenLevelPanel);
    AddHeading(card, "Title", Localized("halloween_title"), 40).Size(340, 54).At(kTop, {0, -12}).Accent();
    AddIcon(card, Icon::Pumpkin, 108).At(kBottomLeft, {14, 16}).Turn(8);
    AddHeading(card, "Call", AliasNames::HalloweenText, 28).Size(232, 40).At(kTopRight, {-16, -70}).Align(kMidLeft);
    AddText(card, "Prize", AliasNames::HalloweenText1, 24)
        .Size(232, 68)
        .At(kTopRight, {-16, -110})
        .Align(kTopLeft)
        .Wrapped()
        .Tint(Color::Hex(0xD8C8F8));

    // The timer and the banner's rules go on the menu's object, because the card itself starts
    // hidden and is inactive until they show it. The timer's key must stay its own, or it would
    // share its stored time with another.
    auto& timer = menu.Object().Add<Tools::Timer>();
    timer._diffMinutes = kMinutesBetweenShowings;
    timer.PP_KEY = "LAST_HALLOWEEN_BANNER";
    auto& banner = menu.Object().Add<Vantor::Halloween::MenuHalloweenBanner>();
    banner._banner = card;
    banner._timer = timer;
}

}  // namespace content
