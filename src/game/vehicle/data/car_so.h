#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/scene_object.h"
#include "game/game_shell/bank.h"

namespace engine::ui {
struct Sprite;
}

namespace game {

class DetachableObject;

/// A value's name is a preference key.
// clang-format off
enum class TypeCar {
    None = -1,
    vaz2109, vaz2114, priora, vazPolice, volga, bmwM5, mercedes221, mercedesCls, bmw760, DodgeRam,
    MersedesGL, Urus, Bentley, Chrysler, bmwX5, Camry, Focus3, merceresW210, mustang, nissanSkyline,
    Lexus, VolvoTruck, Supra, Eclipse, Hillux, TwoTwoOne, ChryslerLim, CLS, Gelik, Cybertruck,
    Katafalk, DodgeB1953, MadTruck, Kamikazi1, Kamikazi2, Kamikazi3, MX5,
};
// clang-format on
std::span<const EnumName<TypeCar>> NamesOf(TypeCar);

/// How a car is unlocked.
enum class AccessType { Free = 0, Rewarded = 1, Buy = 3 };
std::span<const EnumName<AccessType>> NamesOf(AccessType);

/// What the game knows of a car without building it.
struct CarSO {
    std::string name;       ///< Of the asset itself; it names the car's settings record.
    std::string title;      ///< What the player reads.
    std::string AssetName;  ///< The car's key in every other record, preference and message, and its template's name.
    game::TypeCar TypeCar = game::TypeCar::Focus3;
    AccessType AssesType = AccessType::Free;
    game::Currency Currency = game::Currency::None;
    std::shared_ptr<const engine::ui::Sprite> Icon;
    std::shared_ptr<const engine::ui::Sprite> SilhuetteIcon;
    int Price = 500;
};

using CarSOPtr = std::shared_ptr<const CarSO>;

/// Holds every car's data and template. The first one lasts for the run.
class CarSOHolder : public engine::Component {
public:
    // Set by the template.
    std::vector<engine::Template> _localCarPrefabs;
    std::vector<CarSOPtr> _allCarsList;

    /// Null while there is no holder.
    static const std::vector<CarSOPtr>* GetAllCarsSO() { return _instance ? &_instance->_allCarsList : nullptr; }
    static const std::vector<engine::Template>* GetLocalCarPrefabs() {
        return _instance ? &_instance->_localCarPrefabs : nullptr;
    }

private:
    void OnCreate() override;
    void OnStart() override;

    static inline engine::Ref<CarSOHolder> _instance;
};

/// On a car: how the garage opens its bonnet. Poses are local, rotations in Euler degrees.
class CarDetailHolder : public engine::Component {
public:
    // Set by the template.
    engine::Ref<DetachableObject> Hood;
    engine::Vec3 OpenPos;
    engine::Vec3 OpenRotation;
    engine::Vec3 CameraOffset{0.2f, 0.4f, 1};  ///< A third of the way from the bonnet's object to the camera.

    engine::Vec3 ClosePos() const { return _closePos; }
    engine::Vec3 CloseRotation() const { return _closeRotation; }

private:
    void OnStart() override;

    engine::Vec3 _closePos;
    engine::Vec3 _closeRotation;
};

}  // namespace game
