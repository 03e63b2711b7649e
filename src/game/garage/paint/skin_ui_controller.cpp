/*
 * Keeps the record of bought skins and runs the skin tab for the car on show. A tapped skin goes
 * through SetSkin, which puts it on the car, stores it as the car's choice only when it is owned,
 * and sets the buy button to match. A purchase records the skin first and then runs SetSkin again,
 * which now finds it owned. _currenIndex ties the steps together: it names the skin that the buy
 * button sells and that closing the panel keeps or takes off.
 */
#include "game/garage/paint/skin_ui_controller.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/scene/scene_object.h"
#include "game/game_shell/data/data_saver.h"
#include "game/game_shell/data/record_fields.h"
#include "game/garage/paint/coloring.h"
#include "game/garage/paint/material_saver.h"
#include "game/vehicle/data/car_so.h"
#include "platform/storage/preferences.h"

namespace game {

using namespace engine;
using platform::Preferences;

void to_json(nlohmann::ordered_json& record, const TexturePriceHolder& skin) {
    const Color& color = skin._defaultColor;
    record = {{"_textureGlobalIndex", skin._textureGlobalIndex},
              {"_hide", skin._hide},
              {"_skinTxtr", nullptr},
              {"_skinIcon", nullptr},
              {"_defaultColor", {{"r", color.r}, {"g", color.g}, {"b", color.b}, {"a", color.a}}},
              {"_price", skin._price}};
}

// One more than the highest type value bounds the blocks: were that value 4, types would be 5, so
// 499 would pass and 500 would not.
bool IsSkinNumber(int index) {
    int types = 0;
    for (const auto& type : NamesOf(TypeCar{})) types = std::max(types, static_cast<int>(type.value) + 1);
    // The sign needs its own test, because integer division rounds toward zero: -1 / 100 is 0 and
    // would pass for the first block.
    return index >= 0 && index / kSkinsPerCar < types;
}

void from_json(const nlohmann::ordered_json& record, TexturePriceHolder& skin) {
    using Field = RecordField;
    const int index = Field::RequiredWholeNumber(record, "_textureGlobalIndex");
    // No number can stand in for one that names no skin: that would give away a skin that nobody paid for.
    if (!IsSkinNumber(index)) throw std::runtime_error{fmt::format("its _textureGlobalIndex {} names no skin", index)};
    // Only the index is ever read back: the rest, when it does not read, is not worth the skin.
    skin = {._textureGlobalIndex = index,
            ._hide = Field::LooseFlag(record, "_hide", false),
            ._price = Field::LooseWholeNumber(record, "_price", 0, 0)};
    // The skin is already complete with its default white, so a missing colour is accepted as it
    // is, and a bad one costs only the colour.
    const auto color = record.find("_defaultColor");
    if (color == record.end()) return;
    try {
        if (!color->is_object()) throw std::runtime_error{"it is no colour"};
        const Color read{Field::Number(*color, "r", 1), Field::Number(*color, "g", 1), Field::Number(*color, "b", 1),
                         Field::Number(*color, "a", 1)};
        // A paint colour has channels from 0 to 1; one beyond would be written back as it is, and mended again.
        for (const float channel : {read.r, read.g, read.b, read.a}) {
            if (channel < 0 || channel > 1) throw std::runtime_error{fmt::format("a channel holds {}", channel)};
        }
        skin._defaultColor = read;
    } catch (const std::exception& error) {
        RecordFile::Mend(
            fmt::format("the colour of skin {} is taken as white, since {}", skin._textureGlobalIndex, error.what()));
    }
}

// A hidden skin is owned whatever the record holds. When ReadFileList gives no list, every other
// skin counts as not owned, free ones included. Otherwise a price of 0 or an entry with the same
// _textureGlobalIndex is enough.
bool SkinUiController::IsSkinBought(const TexturePriceHolder& skin) {
    const auto bought = DataSaver<TexturePriceHolder>::ReadFileList(_boughtSkins);
    if (skin._hide || !bought) return skin._hide;
    return skin._price == 0 ||
           std::ranges::count(*bought, skin._textureGlobalIndex, &TexturePriceHolder::_textureGlobalIndex) > 0;
}

// Ownership is tested first, so a skin that is already owned gives true without a second entry in
// the list.
bool SkinUiController::BuySkin(const TexturePriceHolder& skin) {
    return IsSkinBought(skin) || DataSaver<TexturePriceHolder>::WriteFileAddToList(skin, _boughtSkins);
}

const SkinHolder* SkinUiController::Skins() const {
    const bool hasCar = _carSelection && _carSelection->ShownCar();
    return hasCar ? _skinHolderSO->Find(_carSelection->SelectedCar()->AssetName) : nullptr;
}

bool SkinUiController::IsOwned(int index) const {
    const TexturePriceHolder* const skin = Skin(index);
    return !skin || IsSkinBought(*skin);
}

int SkinUiController::SavedIndex() const {
    const bool hasCar = _carSelection && _carSelection->ShownCar();
    return hasCar ? Preferences::GetInt(MaterialSaver::SkinKey(_carSelection->SelectedCar()->AssetName), kNoSkin)
                  : kNoSkin;
}

// Also sets the buy button. A stored skin that is not owned becomes _currenIndex, so that
// BuySkinButton_OnClick can sell it without a tap. Skin(index) is not null there, since IsOwned is
// true for an index that names no skin.
int SkinUiController::GetSavedID() {
    const int index = SavedIndex();
    if (index == kNoSkin) {
        _buySkinButton->EnableButton(false);
    } else if (Skins()) {
        const bool owned = IsOwned(index);
        if (!owned) {
            _currenIndex = index;
            _buySkinButton->price->Show(Skin(index)->_price);
        }
        _buySkinButton->EnableButton(!owned);
    }
    return index;
}

bool SkinUiController::IsSavedSkinBought() {
    const int index = SavedIndex();
    if (index == kNoSkin) _buySkinButton->EnableButton(false);
    return index == kNoSkin || IsOwned(index);
}

// An index that names no skin, such as kNoSkin, counts as owned, so it stores kNoSkin and turns
// the buy button off. A skin that is not owned leaves the stored choice alone, and ResetSkin goes
// back to that.
void SkinUiController::SetSkin(int index, bool onclick) {
    if (!Skins()) return;
    const TexturePriceHolder* const skin = Skin(index);
    const bool owned = !skin || IsSkinBought(*skin);
    MaterialSaver& paint = _carSelection->Paint();
    paint.LoadTexture(index, Skins()->_carName, false, true);
    if (owned) MaterialSaver::SetTextureID(skin ? index : kNoSkin);
    if (onclick) _currenIndex = index;
    if (skin) {
        if (onclick) paint.SetColor(skin->_defaultColor);
        // at() throws when the car has more skins than the template has buttons.
        _skinButtons.at(index)->SetActivePriceHolder(!owned);
        _buySkinButton->price->Show(skin->_price);
    }
    _buySkinButton->EnableButton(!owned);
    OnShowSkinPreview.Raise(!owned);
}

void SkinUiController::OnEnable() {
    Listen(CarSelection::OnCarSelected, &SkinUiController::CarSelection_OnCarSelected);
    Listen(BuySkinButton::OnClick, &SkinUiController::BuySkinButton_OnClick);
    Listen(SkinButton::OnClick, &SkinUiController::SetSkin);
    Listen(SkinPanel::OnDisablePanel, &SkinUiController::SkinPanel_OnDisablePanel);
    SkinButton::OnEnableSkinButton = [this] { return GetSavedID(); };
    ColoringUiController::IsSelectedSkinBought = [this] { return IsSavedSkinBought(); };
}

// Both functions capture this, so they must not outlast the time the controller is enabled.
void SkinUiController::OnDisable() {
    SkinButton::OnEnableSkinButton = nullptr;
    ColoringUiController::IsSelectedSkinBought = nullptr;
}

void SkinUiController::CarSelection_OnCarSelected() {
    // An index tapped on the previous car could name a different skin of this one, and the buy
    // button would sell it.
    _currenIndex = kNoSkin;
    const bool hasSkins = Skins() != nullptr;
    _skinButton->SetActive(hasSkins);
    _noSkin->Object().SetActive(hasSkins);
    for (const Ref<SkinButton>& button : _skinButtons) {
        const TexturePriceHolder* const skin = Skin(button->_index);
        button->Object().SetActive(skin && !skin->_hide);
        if (!skin || skin->_hide) continue;
        if (skin->_price == 0) BuySkin(*skin);
        button->SetActivePriceHolder(skin->_price != 0 && !IsSkinBought(*skin));
        button->SetPrice(skin->_price);
        button->SetIcon(skin->_skinIcon);
    }
    OnSelectCarWithNoSkin.Raise(!hasSkins);
}

void SkinUiController::BuySkinButton_OnClick() {
    const TexturePriceHolder* const skin = Skin(_currenIndex);
    if (!skin || IsSkinBought(*skin)) return;
    if (!Bank::Buy(Currency::Dollars, skin->_price, [&] { return BuySkin(*skin); })) return;
    // The purchase is recorded inside Bank::Buy, so this call finds the skin owned and stores it
    // as the car's choice. Before that it would only be tried on.
    SetSkin(_currenIndex, true);
    _carSelection->Paint().SaveColor(skin->_defaultColor);
}

/// An owned skin keeps its colour, and one that was only tried on comes off again.
void SkinUiController::SkinPanel_OnDisablePanel() {
    // Cleared before ResetSkin runs, because GetSavedID may set it again to a stored skin that is
    // not owned.
    const TexturePriceHolder* const skin = Skin(std::exchange(_currenIndex, kNoSkin));
    if (!skin) return;
    MaterialSaver& paint = _carSelection->Paint();
    if (IsSkinBought(*skin)) return paint.SaveColor(skin->_defaultColor);
    ResetSkin();
    paint.SetColor(paint.TryGetColor().value_or(paint.GetColor()));
    _buySkinButton->EnableButton(false);
}

}  // namespace game
