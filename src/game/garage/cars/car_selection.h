#pragma once

#include <string>
#include <vector>

#include "engine/core/color.h"
#include "engine/render/camera.h"
#include "engine/ui/scroll_view.h"
#include "game/vehicle/data/car_so.h"

namespace game {

class CarController;
class CarMenuButton;
class MaterialSaver;

/// Keeps one of every car under its own object, shows the chosen one, and tells the menu and the next level which
/// that is.
class CarSelection final : public engine::Component {
public:
    enum class CarSize { None, Normal, Big, VeryBig };

    /// The distance from one button of the strip to the next.
    static constexpr float kButtonPitch = 339;
    /// The strip's pivot lies at the middle of the button with this index.
    static constexpr float kPivotIndex = 2.5f;

    static inline engine::Ref<CarSelection> instance;
    static inline engine::Event<const CarSO&> OnCarSelected;
    /// A car whose template came late has been built.
    static inline engine::Event<const CarSO&> OnCarInitComplete;
    static inline engine::Event<CarSize> OnCarSelectVeryBigCar;

    // Set by the template.
    engine::Ref<engine::Camera> camera;  ///< Its parent is the rig.
    std::vector<engine::Ref<CarMenuButton>> carButtons;
    engine::Ref<engine::ui::ScrollView> _scroll;
    std::vector<engine::Color> ColorsBodyCar;
    std::vector<std::string> bigCarNames{"ChryslerLim", "Hillux", "Cybertruck"};  ///< Parts of asset names.
    std::vector<std::string> veryBigCarNames{"Volvotruck"};
    /// Degrees by which the camera rig looks up, for a very big car and for any other. A very big car is seen through a
    /// wider lens, which drops it in the picture: the tilt must keep its wheels above the strip of cars.
    float veryBigCarTilt = -14.51f;
    float carTilt = -3.348f;

    std::vector<engine::Ref<CarController>> carsList;

    /// Null before the start.
    const CarSOPtr& SelectedCar() const { return _selectedCar; }
    /// The selected car as it stands in the garage.
    engine::Ref<CarController> ShownCar() const { return _buyCarController; }
    MaterialSaver& Paint() const;
    int GetSelectedCarIndex() const;

    void SelectCar(int carindex);
    /// A car whose template has not arrived is selected when it does.
    void SelectCar(const CarSOPtr& carSO);
    void UpdateCarButtons();

    bool IsBigCar(std::string_view name) const;
    bool IsVeryBigCar(std::string_view name) const;
    /// The rig's pitch that suits the selected car, in degrees.
    float CameraTilt() const;

    /// Paints the car in one of `ColorsBodyCar`, for good.
    void ChangeColor(int i);
    void OpenBattlePassCar(TypeCar type);
    void OpenPayCar(TypeCar type);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;

    void InitCars();
    void InitCar(const engine::Template& prefab);
    engine::Ref<CarController> FindCar(std::string_view assetName) const;
    CarSize SizeClass() const;

    void OnSelectCar();
    void SetSelectedButtonNCar();
    void EnableSelectedCar();
    void AimCamera();
    void ScrollToSelected(float seconds);
    void CarArrowUI_OnClick(bool forward, int index);
    void CarPrefabs_OnCarLoaded(const engine::Template& prefab);

    CarSOPtr _selectedCar;
    CarSOPtr _notDownloadSelectedCar;
    engine::Ref<CarMenuButton> _carMenuButton;
    engine::Ref<CarController> _buyCarController;
};

}  // namespace game
