#pragma once

#include "game/garage/cars/car_selection.h"
#include "game/garage/paint/skin_buttons.h"

namespace game {

/// The skin tab: tries skins on the selected car, sells them, and stores the choice of one that is owned.
class SkinUiController final : public engine::Component {
public:
    static constexpr const char* _boughtSkins = "BoughtSkins";

    /// True while a skin that is not owned is on show.
    static inline engine::Event<bool> OnShowSkinPreview;
    static inline engine::Event<bool> OnSelectCarWithNoSkin;

    // Set by the template.
    std::shared_ptr<const SkinHolderSO> _skinHolderSO;
    engine::Ref<SkinButton> _noSkin;
    std::vector<engine::Ref<SkinButton>> _skinButtons;  ///< One for each index.
    engine::Ref<CarSelection> _carSelection;
    engine::Ref<BuySkinButton> _buySkinButton;
    engine::Ref<engine::SceneObject> _skinButton;  ///< Opens the tab.

    static bool IsSkinBought(const TexturePriceHolder& skin);
    /// With `onclick`, the car also takes the colour that goes with the skin.
    void SetSkin(int index, bool onclick);
    /// Shows the stored skin again.
    void ResetSkin() { SetSkin(GetSavedID(), false); }
    /// The skin stored for the selected car, or none. A stored skin that is not owned (its record was lost) is on
    /// show, so the buy button offers it.
    int GetSavedID();

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnApplicationQuit() override { SkinPanel_OnDisablePanel(); }
    void CarSelection_OnCarSelected();
    void BuySkinButton_OnClick();
    void SkinPanel_OnDisablePanel();

    /// Records it as owned. False when the disk refuses.
    static bool BuySkin(const TexturePriceHolder& skin);
    /// Of the selected car; null when it has none.
    const SkinHolder* Skins() const;
    const TexturePriceHolder* Skin(int index) const { return Skins() ? Skins()->Skin(index) : nullptr; }
    /// True for an index that names no skin.
    bool IsOwned(int index) const;
    /// As stored for the selected car, with none for no choice.
    int SavedIndex() const;
    /// For the colouring screen: whether its action buttons may show.
    bool IsSavedSkinBought();

    int _currenIndex = kNoSkin;  ///< The skin that was tapped since the tab was opened.
};

}  // namespace game
