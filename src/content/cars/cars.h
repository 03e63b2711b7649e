#pragma once

#include <string_view>

#include "engine/scene/template.h"

namespace game {
struct SkinHolderSO;
}

namespace content {

/// Registers the asset "Settings", the cars' layers and the driving keys.
void RegisterCars();

/// A whole car, named after its asset. Its origin is on the ground, and it has no driver. Throws for an unknown name.
const engine::Template& CarTemplate(std::string_view assetName);

/// Gives `object` the `CarSOHolder` with every car.
void AddCarHolder(engine::SceneObject& object);

/// The skins of every car.
std::shared_ptr<const game::SkinHolderSO> MakeSkinHolder();

/// For a level's pool "DamageText".
engine::Template DamageTextTemplate();

}  // namespace content
