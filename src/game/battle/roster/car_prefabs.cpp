/*
 * Holds the list of templates that cars are built from. TryToAddCARToList fills it from the local
 * cars, and LoadedAsset adds each later arrival, sorts the list again, and reports progress before
 * it announces the template.
 */
#include "game/battle/roster/car_prefabs.h"

#include "game/game_shell/loading/loading_screen.h"
#include "game/vehicle/data/car_so.h"

namespace game {

using engine::Template;

// A reference to the loading bar's event, so raising it here reaches the listeners there.
engine::Event<int, int>& CarPrefabs::OnLoadBundle = LoadingBar::OnLoadBundle;

Template CarPrefabs::Find(std::string_view assetName) {
    const auto found = std::ranges::find(CarsPrefabsFromBundle, assetName, &Template::Name);
    return found == CarsPrefabsFromBundle.end() ? Template{} : *found;
}

bool CarPrefabs::IsCarLoad(const CarSO& carSO) {
    return std::ranges::any_of(CarsPrefabsFromBundle, [&](const Template& prefab) {
        // Looser than Find, which needs the exact name: a template "CLS_2" would count for "CLS".
        return prefab.Name().find(carSO.AssetName) != std::string::npos;
    });
}

void CarPrefabs::TryToAddCARToList() {
    if (const auto* cars = CarSOHolder::GetAllCarsSO()) _carScriptableObjecs = *cars;
    // A null list leaves the present one as it was.
    if (const auto* prefabs = CarSOHolder::GetLocalCarPrefabs()) CarsPrefabsFromBundle = *prefabs;
}

void CarPrefabs::SortPrefabsByLocalList() {
    // With no cars to sort by, the loop would drop every template.
    if (_carScriptableObjecs.empty()) return;
    std::vector<Template> sorted;
    for (const CarSOPtr& car : _carScriptableObjecs) {
        if (const Template prefab = Find(car->AssetName)) sorted.push_back(prefab);
    }
    CarsPrefabsFromBundle = std::move(sorted);
}

void CarPrefabs::LoadedAsset(const Template& asset) {
    if (!asset || std::ranges::count(CarsPrefabsFromBundle, asset) > 0) return;
    CarsPrefabsFromBundle.push_back(asset);
    SortPrefabsByLocalList();
    // Counts the arrivals accepted here, not the local templates.
    OnLoadBundle.Raise(++_countOfLoadedCars, static_cast<int>(_carScriptableObjecs.size()));
    OnCarLoaded.Raise(asset);
}

}  // namespace game
