/*
 * Builds the painting strip at the foot of the garage: a grid of plain colours and a row of skins,
 * with a column of two mode buttons to switch between them. The builders make nodes, add game
 * components and fill in their fields; what a tap does is left to those components. The palette
 * goes into the car selection's colour list, and the skin buttons into the SkinUiController. Both
 * _carSelection and _skinHolderSO of that controller must be set before AddPaintPage is called,
 * since they are read while the page is built.
 */
#include "content/screens/menu/garage_pages.h"

#include <algorithm>

#include "content/screens/menu/menu_kit.h"
#include "game/garage/paint/coloring.h"

namespace content {

using namespace engine;
using namespace game;
using namespace theme;

namespace {

constexpr uint32_t kPalette[]{
    0xE02424, 0xFF6A14, 0xFFC414, 0x9BD91E, 0x1FA84A, 0x14C4B4, 0x2FA4F5, 0x1C4FD6,
    0x7A35D9, 0xF548A8, 0xF4F4F2, 0x6B7280, 0x7A1220, 0x8A4A22, 0xD9BE85, 0x66763C,
    0x0F4A30, 0xA8E6CF, 0xA9D3F5, 0x16235C, 0x3A1A5C, 0xF7B2C4, 0xB4BBC7, 0x17181C,
};
constexpr float kModeWidth = 280;
constexpr float kPadding = 14;
constexpr float kItemHeight = kGarageStripHeight - 2 * kPadding;

Node AddPalette(Node parent, CarSelection& selection) {
    // Two cells and the gap of 12 between them add up to kItemHeight, so the grid is meant for two
    // rows. The 24 colours give 12 columns; with 25 the division would still give 12, and the last
    // swatch would start a third row.
    const auto palette = AddGrid(parent, "Colours", {106, (kItemHeight - 12) / 2}, 12);
    palette->columns = std::size(kPalette) / 2;
    for (const uint32_t rgb : kPalette) {
        // Taken before the colour is appended, so it is that colour's position in ColorsBodyCar.
        // If the list already holds entries, the numbering carries on after them.
        const int index = static_cast<int>(selection.ColorsBodyCar.size());
        const Color color = selection.ColorsBodyCar.emplace_back(Color::Hex(rgb));
        const auto plate = AddPlate(palette, std::to_string(index), Tone::Accent).Tint(color).Slanted();
        plate->shade = kWhite.Shaded(0.8f);
        auto& swatch = MakeButton(plate).Add<PaintSwatch>();
        swatch.index = index;
        const Node mark = AddShape(plate, "Mark", kInk.WithAlpha(0.8f), 24).Size(48, 48).Hidden();
        AddIcon(mark, Icon::Check, 32);
        swatch.mark = mark;
    }
    return palette;
}

// The kNoSkin card gets a cross and a caption, and its _iconImage and _priceHolder are not set
// here.
SkinButton& AddSkinButton(Node row, int index) {
    const Node card = MakeButton(AddCard(row, index == kNoSkin ? "None" : std::to_string(index), {260, kItemHeight}));
    auto& button = card.Add<SkinButton>();
    button._index = index;
    if (index == kNoSkin) {
        AddIcon(card, Icon::Close, 56).At(kCenter, {0, 22}).Tint(kMuted);
        AddHeading(card, "Caption", Localized("paint_no_skin"), 28).Width(230).At(kBottom, {0, 16});
    } else {
        button._iconImage = AddShape(card, "Swatch", kWhite, kControlRadius - 4).Fill(4);
        button._priceHolder = PriceOf(AddPriceTag(card, 140, 46).Inside(kBottomRight, 12));
    }
    button._frame = AddFrame(card, kControlRadius).Fill(-4);
    return button;
}

Node AddSkins(Node parent, SkinUiController& skins) {
    const auto row = AddRow(parent, "Skins", 26).Hidden();
    row.Add<SkinPanel>();
    skins._noSkin = AddSkinButton(row, kNoSkin);
    // The row is built once, with enough buttons for the car that has the most skins: cars with 3,
    // 7 and 5 give 7 buttons. With no skins at all, just the "None" card remains.
    size_t most = 0;
    for (const SkinHolder& car : skins._skinHolderSO->_skinHolders) most = std::max(most, car._skinsHolder.size());
    for (size_t i = 0; i < most; ++i) skins._skinButtons.emplace_back(AddSkinButton(row, static_cast<int>(i)));
    return row;
}

Node AddMode(Node column, std::string name, Icon icon, ColoringModeButton::ColoringButtonType type, Node panel) {
    // Made before the name is moved into the plate below.
    const Words caption = Localized("paint_" + name);
    const Node plate = MakeButton(AddPlate(column, std::move(name), Tone::Plain).Height(0).Flex());
    AddIconCaption(plate, icon, caption, kText, kBodySize);
    // A second plate with the same icon and caption covers the first, so the lit look is one node
    // to show or hide.
    const Node lit = AddPlate(plate, "On", Tone::Accent).Fill();
    AddIconCaption(lit, icon, caption, kOnAccent, kBodySize);
    auto& mode = plate.Add<ColoringModeButton>();
    mode._coloringButtonType = type;
    // The first state is read from the panel, so a panel that should start closed must be hidden
    // before this call, as AddSkins does.
    mode._isSelected = panel.Object().IsActive();
    mode._selectedSprite = lit;
    mode._panel = panel;
    return plate;
}

}  // namespace

Node AddPaintPage(Node parent, SkinUiController& skins) {
    using enum ColoringModeButton::ColoringButtonType;
    const Node page = AddPanel(parent, "Paint").Size(1780, kGarageStripHeight).At(kBottom).Hidden();
    auto& slide = page.Add<ColoringPanel>();
    slide._root = page;
    slide._topPos = kGarageFooter;
    slide._bottomPos = kGarageFooter - 60;

    // The left inset is 14 + 280 + 14 = 308, which clears the mode column and its padding.
    const Node choices = AddNode(page, "Choices").Fill({kModeWidth + 2 * kPadding, kPadding, kPadding, kPadding});
    const Node modes = AddColumn(page, "Modes", 12).Dock(kMidLeft, kModeWidth, kPadding);
    AddMode(modes, "Colour", Icon::Palette, Coloring, AddPalette(choices, *skins._carSelection));
    skins._skinButton = AddMode(modes, "Skin", Icon::Star, Skin, AddSkins(choices, skins));
    return page;
}

}  // namespace content
