/*
 * Fills the garage's first page with a strip of car cards, two arrows and a preview picture.
 * AddCarStrip makes a card for each entry of CarSheets and hands the buttons to CarSelection in
 * the same order. Each button holds its car and its lock, tick and frame, so the selection can
 * work on buttons alone.
 */
#include "content/screens/menu/garage_pages.h"

#include "content/cars/car_sheet.h"
#include "content/screens/menu/menu_kit.h"
#include "game/garage/cars/car_buttons.h"

namespace content {

using namespace engine;
using namespace game;
using namespace theme;

namespace {

constexpr float kCardGap = 16;

/// What it takes to get the car.
Node AddLock(Node card, const CarSO& car) {
    const Node lock = AddNode(card, "Locked");
    if (car.AssesType == AccessType::Rewarded) {
        AddIcon(AddShape(lock, "Advert", kGood, 20).Size(72, 40).Inside(kBottomRight, 10), Icon::Video, 32).Tint(kInk);
    } else {
        PriceOf(AddPriceTag(lock, 126, 40).Inside(kBottomRight, 10)).Show(car.Price, car.Currency);
    }
    AddIcon(lock, Icon::Lock, 32).Inside(kTopRight, 14).Tint(kMuted);
    return lock;
}

CarMenuButton& AddCarCard(Node strip, const CarSOPtr& car) {
    // A card and a gap make up one kButtonPitch together, so another gap changes the card's width
    // and not the step from car to car.
    const Node card =
        MakeButton(AddCard(strip, car->title, {CarSelection::kButtonPitch - kCardGap, kGarageStripHeight}));
    AddPicture(card, "Car", car->Icon).Size(256, 144).At(kTop, {0, 2});
    AddHeading(card, "Name", car->title, 30).Size(168, 40).At(kBottomLeft, {16, 10}).Align(kMidLeft);
    auto& button = card.Add<CarMenuButton>();
    button._carSO = car;
    button.lockedIcon = AddLock(card, *car);
    button.unlockedIcon = AddIcon(card, Icon::Check, 36, "Owned").Inside(kBottomRight, 14).Tint(kGood);
    button.selectedIcon = AddFrame(card, kControlRadius);
    return button;
}

void AddCarStrip(Node page, CarSelection& selection) {
    const auto strip =
        AddScrollList(page, "Strip", ui::kHorizontal, kCardGap).Dock(kBottom, kGarageStripHeight, {0, kGarageFooter});
    const auto items = ItemsOf(strip).Pad({kMargin, 0});
    for (const CarSheet& sheet : CarSheets()) selection.carButtons.emplace_back(AddCarCard(items, sheet.data));

    // From the left end of the strip to the middle of the gap after that many cards. No gap
    // follows the last card, so the full width takes off the half gap that span leaves in.
    const auto span = [](float buttons) { return kMargin + buttons * CarSelection::kButtonPitch - kCardGap / 2; };
    const float width = span(static_cast<float>(CarSheets().size())) + kMargin - kCardGap / 2;
    // The extra half button moves the end of the span to the centre of card kPivotIndex, counted
    // from 0. For index 2 it is kMargin + 2.5 pitches - 8, which is two pitches and half a card
    // past the margin. With both anchors in the middle, position 0 then centres that card in the
    // view.
    items.Area().SetAnchors(kBottom, kTop).SetPivot({span(CarSelection::kPivotIndex + 0.5f) / width, 0.5f});
    selection._scroll = strip;
}

}  // namespace

Node AddCarsPage(Node parent, CarSelection& selection) {
    const Node page = AddNode(parent, "Cars");
    AddCarStrip(page, selection);
    for (const bool forward : {false, true}) {
        AddIconButton(page, forward ? "NextCar" : "PreviousCar", forward ? Icon::Right : Icon::Left, Tone::Glass)
            .At(forward ? kBottomRight : kBottomLeft,
                {forward ? -kMargin : kMargin, kGarageFooter + kGarageStripHeight + kGap})
            .Add<CarArrowUI>()
            ._isForward = forward;
    }
    const auto preview = AddPicture(page, "Preview").Size(640, 360).At(kCenter, {0, 100});
    page.Add<DownloadPreview>()._spriteRenderer = preview;
    return page;
}

}  // namespace content
