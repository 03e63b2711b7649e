/*
 * Builds two views of the chosen car's characteristics: a small panel of ratings, and the tuning
 * page where upgrades are bought. Both walk the same table, so a new entry there adds a row to
 * each. Each view adds a CarSetiingsUIHolder of its own to the rules object and collects its bars
 * in it. The CarSettingsUIController is given the ratings panel's bars and the tuning page's
 * upgrade buttons. The car's name reaches both panels through CarSelection::OnCarSelected.
 */
#include "content/screens/menu/garage_pages.h"

#include "content/screens/menu/menu_kit.h"

namespace content {

using namespace engine;
using namespace game;
using namespace theme;

namespace {

// The name serves both as a node name and as the end of a text key: "Engine" is looked up as
// "tune_Engine". Renaming an entry therefore means renaming its key in the tables too.
struct Characteristic {
    CarCharacteristicType type;
    const char* name;
    Icon icon;

    Words Title() const { return Localized(std::string{"tune_"} + name); }
};

constexpr Characteristic kCharacteristics[]{
    {CarCharacteristicType::Engine, "Engine", Icon::Engine},
    {CarCharacteristicType::MaxSpeed, "MaxSpeed", Icon::Gauge},
    {CarCharacteristicType::Transmission, "Transmission", Icon::Settings},
    {CarCharacteristicType::Nitro, "Nitro", Icon::Flame},
    {CarCharacteristicType::Control, "Control", Icon::SteeringWheel},
    {CarCharacteristicType::Durability, "Durability", Icon::Shield},
};

// Width kept free at the right end of an upgrade row for the buy button. The plate beside it stops
// 12 units short of that, 232 from the row's edge.
constexpr float kOfferWidth = 220;

/// With `showsNext`, the next level's gain shows beyond the fill.
Node AddRatingBar(Node parent, CarSetiingsUIHolder& holder, CarCharacteristicType type, bool showsNext) {
    const Node bar = AddBar(parent, "Bar").Tint(kHairline);
    auto& rating = bar.Add<CarSettingsUI>();
    rating._carCharacteristic = type;
    rating._sliderImage = FillOf(bar);
    if (showsNext) {
        rating._sliderNextValueImage = AddShape(bar, "Next", kGood, kRadius).Fill(3);
        // Put first among the bar's children so that the fill is drawn over it, leaving in sight
        // just the part that reaches past the fill.
        rating._sliderNextValueImage->Object().SetAsFirstSibling();
    }
    holder._carSettingsUIs.emplace_back(rating);
    return bar;
}

Widget<ui::Image> AddRowPlate(Node row, Icon icon, Words title) {
    const auto plate = AddShape(row, "Show", kStripe, kControlRadius).Fill({0, 0, kOfferWidth + 12, 0});
    AddIcon(plate, icon, 56).Inside(kMidLeft, 16);
    AddHeading(plate, "Title", std::move(title), 30).Size(290, 40).At(kMidLeft, {88, 15}).Align(kMidLeft);
    return plate;
}

// The row has two separate buttons: the plate, which stands for the category, and the buy button
// beside it. Both carry the same characteristic, as does the rating bar on the plate.
void AddUpgradeRow(Node list, const Characteristic& part, CarSettingsUIController& tuning, CarSetiingsUIHolder& bars) {
    const Node row = AddNode(list, part.name).Height(0).Flex();
    const Node plate = MakeButton(AddRowPlate(row, part.icon, part.Title()));
    AddRatingBar(plate, bars, part.type, true).Size(400, 20).At(kMidLeft, {88, -20});
    auto& category = plate.Add<PumpUpCategoryButton>();
    category._characteristic = part.type;
    const auto frame = AddFrame(plate, kControlRadius);
    frame->borderWidth = 3;
    category.highlight = frame;

    // Lies in the same space as the buy button and is added before it, so it is covered for as
    // long as the button is shown.
    AddHeading(row, "Maxed", Localized("tune_maxed"), 36).Dock(kMidRight, kOfferWidth).Accent();
    const auto buy = MakeButton(AddPlate(row, "Buy", Tone::Good).Dock(kMidRight, kOfferWidth));
    buy->disabledTint = kWhite.Shaded(0.5f);
    // Buying also raises the category event with this row's type, apart from what CarPumpButton
    // does with the same button.
    buy.OnClick([type = part.type] { PumpUpCategoryButton::OnClick.Raise(type); });
    AddIcon(buy, Icon::Plus, 40).Inside(kMidLeft, 12).Tint(kInk);

    auto& upgrade = row.Add<CarPumpButton>();
    upgrade._characteristic = part.type;
    upgrade._button = buy;
    upgrade._priceText = PriceOf(AddPriceTag(buy, 146, 56).Inside(kMidRight, 12));
    upgrade._progressText =
        AddHeading(plate, "Level", "", 28).Size(108, 40).At(kMidLeft, {380, 15}).Align(kMidRight).Tint(kMuted);
    tuning._carPumpButtons.emplace_back(upgrade);
}

void AddFourWheelDriveRow(Node list, CarSelection& selection) {
    const Node row = AddNode(list, "FourWheelDrive").Height(0).Flex();
    // Fill() replaces the inset that AddRowPlate leaves for a buy button, so this plate runs under
    // the switch and the price as well.
    const Node plate = AddRowPlate(row, Icon::FourWheelDrive, Localized("tune_FourWheelDrive")).Fill();
    // With no rating bar beneath it, the title moves from 15 units above the middle to the middle
    // itself.
    LabelOf(plate).Size(330, 40).At(kMidLeft, {88, 0});
    auto& offer = row.Add<ToggleUI>();
    offer._carSelection = selection;
    offer._toggle = AddSwitch(row, "Switch").Inside(kMidRight, 14);
    offer._priceImg = PriceOf(AddPriceTag(row, 146, 56).At(kMidRight, {-150, 0}));
    // Shares its spot with the price tag, {-150, 0} from the right, so the two would overlap if
    // shown together.
    offer.standardNote = AddText(row, "Standard", Localized("tune_standard"), kSmallSize)
                             .Width(160)
                             .At(kMidRight, {-150, 0})
                             .Align(kMidRight)
                             .Tint(kMuted);
}

/// Shows the chosen car's name.
void AddCarTitle(Node panel, SceneObject& rules) {
    const auto title = AddHeading(panel, "Name", "", 52).Height(64).Align(kMidLeft).Accent();
    // The title is empty until the event brings a car. The listener belongs to the rules object,
    // not to the panel that shows the name.
    CarSelection::OnCarSelected.Add(&rules, [title](const CarSO& car) { title->SetText(car.title); });
}

}  // namespace

Node AddCarRatings(Node parent, SceneObject& rules, CarSettingsUIController& tuning) {
    const Node panel = AddPanel(parent, "Ratings", kPanel.WithAlpha(0.94f)).Size(470, 372).At(kTopLeft);
    // The height is nearly used up: 28 of padding, 64 for the name, six rows of 39 and six gaps of
    // 6 make 362 of 372. A seventh row needs 45 more, so the panel would have to grow.
    MakeColumn(panel, 6).Pad({24, 14});
    AddCarTitle(panel, rules);
    auto& bars = rules.Add<CarSetiingsUIHolder>();
    for (const Characteristic& part : kCharacteristics) {
        const auto row = AddRow(panel, part.name, 10).Height(39);
        AddIcon(row, part.icon, 30).Tint(kMuted);
        AddHeading(row, "Title", part.Title(), 22).Width(174).Align(kMidLeft);
        AddRatingBar(row, bars, part.type, false).Size(0, 18).Flex();
    }
    // Handed over after the loop, when the holder has the bars of all the rows.
    tuning._carSettingsUI = bars._carSettingsUIs;
    return panel;
}

Node AddTuningPage(Node parent, SceneObject& rules, CarSettingsUIController& tuning) {
    const Node page = AddNode(parent, "Tuning").Hidden();
    const Node panel =
        AddPanel(page, "Upgrades", kPanel.WithAlpha(0.94f)).Size(780, 704).At(kTopLeft, {kMargin, -kGarageHeader});
    // The seven rows share what the name leaves: 704 - 32 - 64 - 70 = 538, or about 77 units each.
    MakeColumn(panel, 10).Pad({20, 16});
    AddCarTitle(panel, rules);
    auto& bars = rules.Add<CarSetiingsUIHolder>();
    for (const Characteristic& part : kCharacteristics) AddUpgradeRow(panel, part, tuning, bars);
    // The selection is dereferenced here, so the controller must have it before the page is built.
    AddFourWheelDriveRow(panel, *tuning.carSelection);
    return page;
}

}  // namespace content
