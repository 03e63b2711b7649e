/*
 * Builds the settings menu of one car around two records: carSettings, which is edited, and
 * carSettingsStart, which resets go back to. InitMenu loads both and then creates the fields, each
 * with a Place that finds its value in either record. A change goes into carSettings at once, and
 * on to the car's engine and gearbox if no record was stored when the menu opened. The record's
 * file is written by a field's reset or an export, the preferences by those and by closing.
 * OpenCarConfig is the button that opens the menu for the player's car.
 */
#include "game/vehicle/tuning/car_settings_menu.h"

#include <nlohmann/json.hpp>

#include "game/battle/roster/car_manager.h"
#include "game/game_shell/data/data_saver.h"
#include "game/game_shell/ui/drag_n_drop_ui.h"
#include "game/garage/upgrades/car_upgrades.h"
#include "game/vehicle/data/car_so.h"
#include "game/vehicle/drive/car_controller.h"
#include "platform/storage/preferences.h"

namespace game {

using namespace engine;

namespace {

using Records = DataSaver<CarSettings>;

// A label with the member of Config that it shows, so that a block of fields can be written as a
// table.
template <typename Config>
struct Number {
    const char* name;
    float Config::* value;
};

/// The place of `value` in the record's `config`.
template <typename Config, typename T>
auto In(Config CarSettings::* config, T Config::* value) {
    // Gives a reference, so the same function both reads and writes, and works on the edited
    // record as well as on the start one.
    return [=](CarSettings& record) -> T& { return record.*config.*value; };
}

// The values that resets go back to. They are taken from the car once and then read from the file,
// so later changes to the car do not move them.
CarSettings StartRecordOf(CarController& car, const std::string& carName) {
    // The folder has to be there before WriteFile puts the first record into it.
    Records::CreateFolder("StartSettings");
    const std::string name = "StartSettings/" + carName + CarSettingsMenu::SAVE_KEY_STARTCONFIG;
    if (const std::optional<CarSettings> stored = Records::ReadFile(name)) return *stored;
    const CarSettings start = CarControllerExtention::GetCarSettingsFrom(car);
    Records::WriteFile(start, name);
    return start;
}

}  // namespace

// The first record of a car that has none stored. The start record does not pass through here, so
// it keeps the durability, pump-up and drive that were read from the car.
CarSettings CarSettingsMenu::GetCarSettingsFrom(CarController& car) {
    CarSettings record = CarControllerExtention::GetCarSettingsFrom(car);
    record.durability = record._wheelPumpUp = 0;
    record.FourWheelDrive = false;
    return record;
}

template <typename Field>
Field& CarSettingsMenu::CreateField(SceneObject& block, const Template& prefab, const std::string& name,
                                    Place<typename Field::ValueType> place) {
    Field& field = *prefab.Instantiate(block).Get<Field>();
    field.Object().SetName(name);
    field.fieldName->SetText(name);
    // Shown before the handler below is added, so the first display changes neither the record nor
    // the car.
    field.UpdateSettings(place(carSettings));
    field.OnValueChanged.Add(this, [this, place](const Field::ValueType& value) {
        // The record is updated first, because the car's copies are taken from it.
        place(carSettings) = value;
        // Engine and gearbox are copied whole whichever field has changed; friction and durability
        // are not handed over here.
        if (_editsCar)
            std::tie(carController->Engine, carController->Gearbox) = {carSettings.Engine, carSettings.Gearbox};
    });
    // Capturing the field by reference works because it names the component itself, not a local
    // copy.
    field.reset->OnClick.Add(this, [this, place, &field] { OnReset(field, place); });
    return field;
}

template <typename Field>
void CarSettingsMenu::OnReset(Field& field, const Place<typename Field::ValueType>& place) {
    // Shown first: the field reports the value, which also hands it to a car that is being edited before it is set up.
    field.UpdateSettings(place(carSettingsStart));
    // Sets the exact start value whatever the control has reported, and before the record is
    // written.
    place(carSettings) = place(carSettingsStart);
    // Writes the whole record, so edits made in other fields are stored along with this reset.
    WriteRecord();
    SaveSettings();
}

SliderField& CarSettingsMenu::CreateSliderField(SceneObject& parrent, const std::string& name, Place<float> parameter,
                                                float min, float max) {
    SliderField& field = CreateField<SliderField>(parrent, sliderField, name, parameter);
    // The range is known only now, after CreateField has shown the value in the template's range.
    // The value is therefore read from the record and set again.
    field.Init(min, max, parameter(carSettings));
    return field;
}

FloatField& CarSettingsMenu::CreateFloatField(SceneObject& parrent, const std::string& name, Place<float> parameter) {
    return CreateField<FloatField>(parrent, floatField, name, std::move(parameter));
}

BoolField& CarSettingsMenu::CreateBoolField(SceneObject& parrent, const std::string& name, Place<bool> parameter) {
    return CreateField<BoolField>(parrent, boolField, name, std::move(parameter));
}

ListField& CarSettingsMenu::CreateListField(SceneObject& parrent, const std::string& name,
                                            Place<std::vector<float>> parameteres) {
    ListField& field = CreateField<ListField>(parrent, listField, name, std::move(parameteres));
    // Cells created by CreateField call this only when their reset is clicked, so setting it
    // afterwards is soon enough.
    field.OnElementValueReset = [this](size_t index) { return OnListValueReset(index); };
    return field;
}

// Call once for a new menu: it adds its blocks without removing earlier ones. The name becomes
// part of the file names and the preferences key, so cars of the same name share their records.
void CarSettingsMenu::InitMenu(CarController& car, std::string name) {
    carController = car;
    carName = std::move(name);
    // Both records and _editsCar have to be set before the first field is created, since the
    // fields read and use them.
    carSettingsStart = StartRecordOf(car, carName);
    const std::optional<CarSettings> stored = Records::ReadFile(carName + SAVE_KEY_CONFIG);
    carSettings = stored ? *stored : GetCarSettingsFrom(car);
    // Decided once, at opening. A reset that writes the file does not change it until the menu is
    // opened again.
    _editsCar = !stored;
    panelName->SetText(carName + SAVE_KEY_CONFIG);

    // A bare pointer to member serves as the Place here, because durability lies directly in the
    // record.
    CreateSliderField(blockPrefab.Instantiate(contentParent), "Durability", &CarSettings::durability, 0, 1);
    AddEngineBlock();
    AddGearboxBlock();
    AddFrictionBlock("Front Wheel Forward Friction", &CarSettings::frontWheelsForwardFriction);
    AddFrictionBlock("Front Wheel Sideways Friction", &CarSettings::frontWheelsSidewaysFriction);
    AddFrictionBlock("Back Wheel Forward Friction", &CarSettings::backWheelsForwardFriction);
    AddFrictionBlock("Back Wheel Sideways Friction", &CarSettings::backWheelsSidewaysFriction);
}

void CarSettingsMenu::AddEngineBlock() {
    SceneObject& block = blockPrefab.Instantiate(contentParent);
    const auto add = [&](std::initializer_list<Number<EngineConfig>> numbers) {
        for (const auto& [name, value] : numbers) CreateFloatField(block, name, In(&CarSettings::Engine, value));
    };
    add({{"Max motor torque", &EngineConfig::MaxMotorTorque},
         {"Max RPM", &EngineConfig::MaxRPM},
         {"Min RPM", &EngineConfig::MinRPM},
         {"RPM Engine To RPM Wheels Fast", &EngineConfig::RPMEngineToRPMWheelsFast},
         {"RPM Engine To RPM Wheels Slow", &EngineConfig::RPMEngineToRPMWheelsSlow},
         {"Cut Off RPM", &EngineConfig::CutOffRPM},
         {"Target Cut Off RPM", &EngineConfig::TargetCutOffRPM},
         {"Cut Off Time", &EngineConfig::CutOffTime}});
    // Created between the two lists so that the switch stands ahead of the boost's numbers.
    CreateBoolField(block, "Enable Boost", In(&CarSettings::Engine, &EngineConfig::EnableBoost));
    add({{"Boost Amount", &EngineConfig::BoostAmount},
         {"Boost Additional Power", &EngineConfig::BoostAdditionalPower},
         {"RPM To Next Gear", &EngineConfig::RPMToNextGear},
         {"RPM To Prev Gear Diff", &EngineConfig::RPMToPrevGearDiff}});
}

void CarSettingsMenu::AddGearboxBlock() {
    SceneObject& block = blockPrefab.Instantiate(contentParent);
    const auto add = [&](const char* name, float GearboxConfig::* value) {
        CreateFloatField(block, name, In(&CarSettings::Gearbox, value));
    };
    add("Change Up Gear Time", &GearboxConfig::ChangeUpGearTime);
    add("Change Down Gear Time", &GearboxConfig::ChangeDownGearTime);
    // A list's own reset replaces all the ratios and writes the record; the reset of a single cell
    // only changes the edited record.
    CreateListField(block, "Gears ratio", In(&CarSettings::Gearbox, &GearboxConfig::GearsRatio));
    add("Main ratio", &GearboxConfig::MainRatio);
    add("Revers Gear Ratio", &GearboxConfig::ReversGearRatio);
}

float CarSettingsMenu::OnListValueReset(size_t index) const {
    const std::vector<float>& ratios = carSettingsStart.Gearbox.GearsRatio;
    // A cell added beyond the start list has no ratio to return to: with 5 at the start, the
    // sixth, index 5, resets to 0.
    return index < ratios.size() ? ratios[index] : 0;
}

void CarSettingsMenu::AddFrictionBlock(const std::string& name, WheelColliderConfig CarSettings::* curve) {
    // The endings begin with a space because they are joined to the block's name, as in "Front
    // Wheel Forward Friction Extremum Slip".
    constexpr Number<WheelColliderConfig> kNumbers[]{{" Extremum Value", &WheelColliderConfig::extremumValue},
                                                     {" Extremum Slip", &WheelColliderConfig::extremumSlip},
                                                     {" Asymptote Value", &WheelColliderConfig::asymptoteValue},
                                                     {" Asymptote Slip", &WheelColliderConfig::asymptoteSlip},
                                                     {" Stiffnes", &WheelColliderConfig::stiffness}};
    SceneObject& block = blockPrefab.Instantiate(contentParent);
    for (const auto& [ending, value] : kNumbers) CreateFloatField(block, name + ending, In(curve, value));
}

void CarSettingsMenu::WriteRecord() const { Records::WriteFile(carSettings, carName + SAVE_KEY_CONFIG); }

// Stores the record in the preferences, apart from the file that InitMenu reads, and sets the car
// up again.
void CarSettingsMenu::SaveSettings() {
    platform::Preferences::SetString(carName + SAVE_KEY, nlohmann::ordered_json(carSettings).dump());
    // The car may be gone while its menu is still open; the preferences are written all the same.
    if (carController) carController->InitCar();
}

// Unlike a plain Close, this also writes the file, so the next InitMenu finds a stored record.
void CarSettingsMenu::ExportSettings() {
    WriteRecord();
    Close();
}

void CarSettingsMenu::Close() {
    SaveSettings();
    Destroy(Object());
}

void OpenCarConfig::OnCreate() {
    // Kept for the static methods below, which need this object to have been created. It is set
    // even though the button then starts hidden.
    instance = this;
    Object().SetActive(false);
}

void OpenCarConfig::OnEnable() {
    DragNDropUI& dragNDropUI = *Object().Get<DragNDropUI>();
    // Off during a drag, so that letting the button go does not count as a tap on it.
    Listen(dragNDropUI.OnDragStart, [this] { Object().Get<ui::Button>()->interactable = false; });
    Listen(dragNDropUI.OnDragEnd, [this] { Object().Get<ui::Button>()->interactable = true; });
}

void OpenCarConfig::OpenCarSettings() {
    const Ref<CarController> car = CarManager::Player();
    // Without a player's car nothing opens.
    if (car) carSettingsPrefab.Instantiate().Get<CarSettingsMenu>()->InitMenu(*car, car->CarScriptableObject().name);
}

void OpenCarConfig::HideSettingsButton(ui::Box& parent) {
    // The toggle starts from the button's present state, so it agrees with the screen when the
    // panel is built.
    CanvasConstructor::AddToggle(parent, "CAR SETTINGS", instance->Object().IsActive(), &OpenCarConfig::OnToggleChange);
}

void OpenCarConfig::OnToggleChange(CanvasConstructor::ChangeToggle& /*toggle*/, bool isActive) {
    instance->Object().SetActive(isActive);
}

}  // namespace game
