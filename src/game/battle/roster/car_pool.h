#pragma once

#include <map>
#include <string>

#include "game/battle/roster/car_manager.h"

namespace game {

/// Spare cars by model, kept switched off.
class CarPool : public engine::Component {
public:
    static inline engine::Ref<CarPool> instance;

    /// Makes so many spares of the car's model, unless the tag has a pool already.
    void AddObjToPool(const std::string& tag, const CarController& car, int size);
    /// A spare that is not dead, or else a new one. Nothing for a tag without a pool.
    engine::Ref<CarController> SpawnFromPool(const std::string& tag, engine::Ref<engine::SceneObject> root = {});
    engine::Ref<CarController> SpawnFromPool(const std::string& tag, engine::Vec3 position, engine::Quat rotation,
                                             engine::Ref<engine::SceneObject> root = {});

private:
    struct Pool {
        engine::Template _prefab;
        engine::Ref<engine::SceneObject> _root;
        CarList cars;

        CarController& Grow();
    };

    void OnCreate() override;

    std::map<std::string, Pool> _poolDictionary;
};

}  // namespace game
