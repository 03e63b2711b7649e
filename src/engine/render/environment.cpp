/*
 * Turns the sun's angles into a direction and holds the one shared environment, made at first use.
 */
#include "engine/render/environment.h"

namespace engine {

Vec3 Sun::Direction() const {
    const float up = glm::radians(elevation);
    const float yaw = glm::radians(azimuth);
    return {std::sin(yaw) * std::cos(up), std::sin(up), std::cos(yaw) * std::cos(up)};
}

Environment& Environment::Current() {
    static Environment current;
    return current;
}

}  // namespace engine
