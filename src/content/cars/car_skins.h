#pragma once

#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/render/texture.h"

namespace content {

/// A livery that lies over a car's paint. Its textures cost nothing until they are drawn.
struct CarSkin {
    std::string name;
    engine::TexturePtr texture;  ///< For the paint material; the paint shows where it is clear.
    engine::TexturePtr swatch;   ///< A square of it over its paint, for a button.
    engine::Color paint;         ///< The colour it was designed for.
    int price = 0;               ///< In dollars.
};

/// The skins that the "look" of a car's sheet lists. Throws std::runtime_error for one that does not exist.
std::vector<CarSkin> CarSkins(const nlohmann::json& look);

}  // namespace content
