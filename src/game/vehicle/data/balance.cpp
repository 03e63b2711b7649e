/*
 * Loads the settings once and shares them; a failed load throws and leaves the next call to try
 * again.
 */
#include "game/vehicle/data/balance.h"

#include "engine/scene/resources.h"

namespace game {

Settings& B::Settings() {
    static std::shared_ptr<game::Settings> settings;
    if (!settings) settings = engine::Resources::Load<game::Settings>("Settings");
    if (!settings) throw std::logic_error("the data asset \"Settings\" is not registered");
    return *settings;
}

}  // namespace game
