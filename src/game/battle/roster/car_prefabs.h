#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/event.h"
#include "engine/scene/template.h"

namespace game {

struct CarSO;

/// Every car that can be built. A template's name is its car's asset name.
class CarPrefabs {
public:
    static inline std::vector<engine::Template> CarsPrefabsFromBundle;
    /// In the garage's order.
    static inline std::vector<std::shared_ptr<const CarSO>> _carScriptableObjecs;

    /// A template has arrived after the start.
    static inline engine::Event<const engine::Template&> OnCarLoaded;
    /// With how many have, and how many cars there are.
    static engine::Event<int, int>& OnLoadBundle;

    /// Empty for a name that is no car's.
    static engine::Template Find(std::string_view assetName);
    /// Whether some template's name contains the car's.
    static bool IsCarLoad(const CarSO& carSO);

    /// Takes the cars that ship with the game.
    static void TryToAddCARToList();
    /// Puts the templates in the garage's order, and drops those of no car.
    static void SortPrefabsByLocalList();
    static void LoadedAsset(const engine::Template& asset);

private:
    static inline int _countOfLoadedCars = 0;
};

}  // namespace game
