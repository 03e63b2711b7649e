/*
 * Gives each car its own material and fills it from the stored colour and skin. OnCreate must run
 * first, because it builds the preference key and the private copy that the other methods use.
 * Painting and storing are separate steps: SetColor and SetTexture change only the material, while
 * SaveColor and SetTextureID change only the preferences. Skins are looked up by the car's asset
 * name in the holder that SaveManager carries.
 */
#include "game/garage/paint/material_saver.h"

#include "engine/core/random.h"
#include "engine/render/quality.h"
#include "game/battle/game_controller.h"
#include "game/game_shell/helpers/color_utils.h"
#include "game/game_shell/save_manager.h"
#include "game/game_shell/settings/settings_manager.h"
#include "game/game_shell/var_static.h"
#include "game/garage/paint/skin_holder.h"
#include "game/vehicle/data/car_so.h"
#include "game/vehicle/drive/car_controller.h"
#include "platform/storage/preferences.h"

namespace game {

using namespace engine;
using platform::Preferences;

namespace {

const SkinHolder* SkinsOf(const std::string& carName) {
    const Ref<SaveManager> saves = SaveManager::instance;
    // Null covers a missing save manager, a missing holder and a car without an entry, so callers
    // need one check.
    return saves && saves->skinHolderSO ? saves->skinHolderSO->Find(carName) : nullptr;
}

int StoredSkin(const std::string& carName) {
    const SkinHolder* const skins = SkinsOf(carName);
    // A player who never chose a skin gets the car's default, or kNoSkin if the car has no skins.
    return Preferences::GetInt(MaterialSaver::SkinKey(carName), skins ? skins->_defautSkin : kNoSkin);
}

}  // namespace

void MaterialSaver::OnCreate() {
    // An asset named "Truck" gets the key "Truck_COLOR".
    saveKey = fmt::format("{}_{}", AssetName(), ColorID);
    // The old pointer is kept to find the slots that use it. Without a copy, painting one car
    // would recolour everything that shares the material.
    const MaterialPtr shared = std::exchange(carMaterial, MakeMaterial(*carMaterial));
    for (const Ref<MeshRenderer>& renderer : colorRenderer)
        std::ranges::replace(renderer->materials, shared, carMaterial);
}

void MaterialSaver::OnEnable() {
    if (const std::optional<Color> stored = TryGetColor()) {
        SetColor(*stored);
    } else {
        // The first time, the template's colour is stored, so that TryGetColor has an answer from
        // then on.
        SaveColor(GetColor());
    }
    // The index was just read from the preferences and the colour is already set, so neither needs
    // doing again.
    LoadTexture(StoredSkin(AssetName()), AssetName(), false, false);
    Listen(SettingsManager::OnChangeQuality, &MaterialSaver::FollowQuality);
    // The event reports only later changes, so the present level is applied by hand.
    FollowQuality();
}

void MaterialSaver::OnStart() {
    const Ref<GameController> level = GameController::Instance;
    const SkinHolder* const skins = SkinsOf(AssetName());
    // Only an offline level's other cars go on to a random skin. The player's own car keeps the
    // stored one.
    if (!level || VarStatic::Multyplayer || level->PlayerCarController == Object().Get<CarController>() || !skins)
        return;
    const TexturePriceHolder* const skin =
        skins->Skin(Random::Int(kNoSkin, static_cast<int>(skins->_skinsHolder.size())));
    // Only the material changes, so the random pick never replaces the player's stored choice.
    SetTexture(skin ? skin->_skinTxtr : nullptr);
}

int MaterialSaver::TextureID() {
    return SaveManager::instance ? StoredSkin(SaveManager::instance->currentCarName) : kNoSkin;
}

void MaterialSaver::SetTextureID(int index) {
    // The key comes from the current car in the save, the same one that TextureID reads.
    Preferences::SetInt(SkinKey(SaveManager::instance->currentCarName), index);
}

void MaterialSaver::LoadTexture(int indexTexture, const std::string& carAssetName, bool saveId, bool applySavedColor) {
    const SkinHolder* const skins = SkinsOf(carAssetName);
    // A valid skin returns early, so applySavedColor matters only for the fallback below, which in
    // turn stores no index.
    if (const TexturePriceHolder* skin = skins ? skins->Skin(indexTexture) : nullptr) {
        SetTexture(skin->_skinTxtr);
        if (saveId) SetTextureID(indexTexture);
        return;
    }
    const TexturePriceHolder* const standard = skins ? skins->Skin(skins->_defautSkin) : nullptr;
    SetTexture(standard ? standard->_skinTxtr : nullptr);
    // With no stored colour the material keeps the one it has.
    if (applySavedColor) SetColor(TryGetColor().value_or(GetColor()));
}

void MaterialSaver::SetColor(int colorCode) { SetColor(ColorUtils::DecodeSDR_RGBA(colorCode)); }

void MaterialSaver::SaveColor(Color color) const { Preferences::SetInt(saveKey, ColorUtils::EncodeSDR_RGBA(color)); }

int MaterialSaver::GetColorEncode() const { return ColorUtils::EncodeSDR_RGBA(GetColor()); }

std::optional<Color> MaterialSaver::TryGetColor() const {
    if (!Preferences::Has(saveKey)) return std::nullopt;
    return ColorUtils::DecodeSDR_RGBA(Preferences::GetInt(saveKey));
}

void MaterialSaver::FollowQuality() {
    constexpr int kFirstGlossyLevel = 2;
    // With the default smoothness, level 1 gives 0 and level 2 gives 0.95.
    carMaterial->smoothness = Quality::Level() >= kFirstGlossyLevel ? _currentSmoothness : 0;
}

const std::string& MaterialSaver::AssetName() const {
    return Object().Get<CarController>()->CarScriptableObject().AssetName;
}

}  // namespace game
