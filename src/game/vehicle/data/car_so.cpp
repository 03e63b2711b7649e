/*
 * Supplies the names of two enums, the shared car holder and the shut pose of a bonnet. Creating a
 * holder fills the static `_instance` that the header's getters read, so they give null until
 * then. The bonnet's pose is read later, when its component starts.
 */
#include "game/vehicle/data/car_so.h"

#include "engine/scene/world.h"
#include "game/battle/roster/car_prefabs.h"
#include "game/vehicle/damage/detachable_object.h"

namespace game {

// The argument only picks the overload. The table is static, so the span stays valid after the
// return.
std::span<const EnumName<TypeCar>> NamesOf(TypeCar) {
    using enum TypeCar;
    static constexpr EnumName<TypeCar> kNames[]{
        {None, "None"},
        {vaz2109, "vaz2109"},
        {vaz2114, "vaz2114"},
        {priora, "priora"},
        {vazPolice, "vazPolice"},
        {volga, "volga"},
        {bmwM5, "bmwM5"},
        {mercedes221, "mercedes221"},
        {mercedesCls, "mercedesCls"},
        {bmw760, "bmw760"},
        {DodgeRam, "DodgeRam"},
        {MersedesGL, "MersedesGL"},
        {Urus, "Urus"},
        {Bentley, "Bentley"},
        {Chrysler, "Chrysler"},
        {bmwX5, "bmwX5"},
        {Camry, "Camry"},
        {Focus3, "Focus3"},
        {merceresW210, "merceresW210"},
        {mustang, "mustang"},
        {nissanSkyline, "nissanSkyline"},
        {Lexus, "Lexus"},
        {VolvoTruck, "VolvoTruck"},
        {Supra, "Supra"},
        {Eclipse, "Eclipse"},
        {Hillux, "Hillux"},
        {TwoTwoOne, "TwoTwoOne"},
        {ChryslerLim, "ChryslerLim"},
        {CLS, "CLS"},
        {Gelik, "Gelik"},
        {Cybertruck, "Cybertruck"},
        {Katafalk, "Katafalk"},
        {DodgeB1953, "DodgeB1953"},
        {MadTruck, "MadTruck"},
        {Kamikazi1, "Kamikazi1"},
        {Kamikazi2, "Kamikazi2"},
        {Kamikazi3, "Kamikazi3"},
        {MX5, "MX5"},
    };
    return kNames;
}

std::span<const EnumName<AccessType>> NamesOf(AccessType) {
    using enum AccessType;
    // The values have a gap, `Buy` being 3, so each is paired with its name rather than used as an
    // index.
    static constexpr EnumName<AccessType> kNames[]{{Free, "Free"}, {Rewarded, "Rewarded"}, {Buy, "Buy"}};
    return kNames;
}

void CarSOHolder::OnCreate() {
    // A later holder changes nothing here: the getters go on serving the first one's lists.
    if (_instance) return;
    _instance = this;
    engine::World::Keep(Object());
}

void CarSOHolder::OnStart() { CarPrefabs::TryToAddCARToList(); }

void CarDetailHolder::OnStart() {
    // The bonnet has to be shut at this moment, as its present pose is taken for the closed one.
    if (!Hood) return;
    _closePos = Hood->Object().LocalPosition();
    _closeRotation = Hood->Object().LocalEulerAngles();
}

}  // namespace game
