#pragma once

#include "game/framework/views/canvas_constructor.h"
#include "game/vehicle/data/car_settings.h"
#include "game/vehicle/tuning/car_settings_fields.h"

namespace game {

class CarController;

/// A tester's editor of a car's settings record. While the car has no stored record, changes to its engine and gearbox
/// act on it at once; a stored one is only edited.
class CarSettingsMenu final : public engine::Component {
public:
    static constexpr const char* SAVE_KEY = "SETTTINGS";
    static constexpr const char* SAVE_KEY_CONFIG = "_CONFIG";
    static constexpr const char* SAVE_KEY_STARTCONFIG = "_STARTCONFIG";

    // Set by the template.
    engine::Ref<engine::ui::Label> panelName;
    engine::Ref<engine::SceneObject> contentParent;
    engine::Template blockPrefab, floatField, boolField, listField, sliderField;

    void InitMenu(CarController& car, std::string name);
    /// The car as it stands, without what the garage sells.
    static CarSettings GetCarSettingsFrom(CarController& car);
    /// Keeps a copy in the preferences, and sets the car up anew.
    void SaveSettings();
    /// Stores the record, and closes.
    void ExportSettings();
    void Close();

private:
    /// Where a value stands in a record.
    template <typename T>
    using Place = std::function<T&(CarSettings&)>;

    SliderField& CreateSliderField(engine::SceneObject& parrent, const std::string& name, Place<float> parameter,
                                   float min, float max);
    FloatField& CreateFloatField(engine::SceneObject& parrent, const std::string& name, Place<float> parameter);
    BoolField& CreateBoolField(engine::SceneObject& parrent, const std::string& name, Place<bool> parameter);
    ListField& CreateListField(engine::SceneObject& parrent, const std::string& name,
                               Place<std::vector<float>> parameteres);
    void AddEngineBlock();
    void AddGearboxBlock();
    float OnListValueReset(size_t index) const;
    void AddFrictionBlock(const std::string& name, WheelColliderConfig CarSettings::* curve);
    template <typename Field>
    Field& CreateField(engine::SceneObject& block, const engine::Template& prefab, const std::string& name,
                       Place<typename Field::ValueType> place);
    /// Puts the field's value back to the start record's, and stores and applies the record.
    template <typename Field>
    void OnReset(Field& field, const Place<typename Field::ValueType>& place);
    void WriteRecord() const;

    CarSettings carSettings;
    CarSettings carSettingsStart;  ///< The car as it was when the menu first opened for it: what a reset goes back to.
    engine::Ref<CarController> carController;
    std::string carName;
    bool _editsCar = false;
};

/// The small button, which a finger can carry about, that opens the menu for the player's car.
class OpenCarConfig final : public engine::Component {
public:
    static inline engine::Ref<OpenCarConfig> instance;

    // Set by the template.
    engine::Template carSettingsPrefab;

    void OpenCarSettings();
    /// Its toggle in the hidden menu.
    static void HideSettingsButton(engine::ui::Box& parent);
    static void OnToggleChange(CanvasConstructor::ChangeToggle& toggle, bool isActive);

private:
    void OnCreate() override;
    void OnEnable() override;
};

}  // namespace game
