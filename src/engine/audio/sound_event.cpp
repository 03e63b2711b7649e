#include "engine/audio/sound_event.h"

#include <algorithm>

namespace engine {

ParameterId SoundEvent::FindParameter(std::string_view parameter) const {
    const auto found = std::ranges::find(parameters, parameter);
    return found == parameters.end() ? 0 : static_cast<ParameterId>(found - parameters.begin()) + 1;
}

}  // namespace engine
