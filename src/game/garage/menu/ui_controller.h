#pragma once

#include <vector>

#include "engine/ui/control.h"
#include "game/garage/cars/car_selection.h"
#include "game/garage/menu/menu_tabs.h"

namespace game {

/// The menu's controller: it decides what the selected car offers, sells or lends it, and switches between the garage,
/// the level list and the online panels.
class UIController final : public engine::Component {
public:
    /// An advert for a car begins, and ends, watched or not.
    static inline engine::Event<> OnClickRewrd;
    static inline engine::Event<> OnRewardComplete;

    // Set by the template.
    engine::Ref<CarSelection> _carSelection;
    engine::Ref<engine::ui::Button> play;
    engine::Ref<engine::ui::Button> buy;
    engine::Ref<engine::ui::Button> buyOrAd;  ///< The offer for an advert, which holds the next two.
    engine::Ref<engine::ui::Button> reward;
    engine::Ref<engine::ui::Button> _noConnection;
    engine::Ref<engine::ui::Box> _carSettingsPanel;
    engine::Vec2 _defaultPosition, _bigCarPosition, _veryBigCarPosition;  ///< Of that panel, from its anchor.
    std::vector<engine::Ref<MenuCategoryButton>> _menuCategoryButtons;
    engine::Ref<engine::SceneObject> _carListMenu;   ///< The garage, with all its tabs.
    engine::Ref<engine::SceneObject> _settingsMenu;  ///< The bar above it.
    engine::Ref<engine::SceneObject> _levelList;
    engine::Ref<engine::SceneObject> _lobbyPanel;
    engine::Ref<engine::SceneObject> _roomPanel;
    engine::Ref<engine::SceneObject> _coloringButton;
    std::vector<CarSOPtr> _carToDisableColoringButton;

    /// The advert for the selected car has been watched.
    engine::Event<> OnCompleteAds;

    void SetActiveButtons(const CarSO& car);
    void SetButtonInteractive(bool flag);
    void EnablePlayButton();
    static bool IsFromDailyRewardGift(const CarSO& car);

    void OpenGarage() { ShowOnly(_carListMenu); }
    void OpenLevelPanel() { ShowOnly(_levelList); }
    /// Without a network it only says so.
    void OpenLobbyPanel();
    void OpenRoomPanel() { ShowOnly(_roomPanel); }

    /// Shows an advert, for which the selected car can be driven once.
    void ShowRew();

private:
    void OnEnable() override;
    /// Also tells the player what the start of the run found wrong, if anything.
    void OnStart() override;
    void OnDisable() override;
    void OnApplicationFocus(bool focused) override;

    void ShowOnly(engine::Ref<engine::SceneObject> panel);
    void RefreshButtons();
    void BuyCarButton_OnClick();
    /// False when the purchase cannot be stored.
    bool OpenCarDefineBuy();
    void OpenCarDefineReward();
    void CarSelection_OnCarSelected(const CarSO& car);
    void CarSelection_OnCarSelectVeryBigCar(CarSelection::CarSize size);
    void NetworkChecker_OnConnectionChanged();
    void MenuCategoryButton_OnClick(MenuCategoryButton& clicked);
    void AdsManager_OnRewardedComplete();

    bool _isRewardFromCarButton = false;
};

}  // namespace game
