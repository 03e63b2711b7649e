/*
 * Keeps a fixed table of layer names, where a name's position is its layer number.
 */
#include "engine/core/layers.h"

#include <algorithm>
#include <array>

namespace engine {
namespace {

std::array<std::string, kLayerCount> names{"Default", "", "Ignore Raycast", "", "", "UI"};

}  // namespace

void Layers::SetName(int layer, std::string name) { names.at(layer) = std::move(name); }

int Layers::Find(std::string_view name) {
    const auto found = std::ranges::find(names, name);
    // Unnamed layers hold empty strings, so an empty name would otherwise find layer 1.
    return name.empty() || found == names.end() ? -1 : static_cast<int>(found - names.begin());
}

}  // namespace engine
