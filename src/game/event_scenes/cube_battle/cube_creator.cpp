/*
 * Finds items by a linear search, either by grid place or by the cube's identity.
 */
#include "game/event_scenes/cube_battle/cube_creator.h"

namespace game {

engine::Ref<CubeBase> CubeList::GetCube(int i, int j) const {
    const auto found =
        std::ranges::find_if(CubeItems, [&](const CubeListItem& item) { return item.I == i && item.J == j; });
    return found == CubeItems.end() ? nullptr : found->Cube;
}

const CubeListItem* CubeList::GetCubeListItem(const CubeBase& cube) const {
    const auto found = std::ranges::find_if(CubeItems, [&](const CubeListItem& item) { return item.Cube == &cube; });
    // Points into CubeItems, so it holds only until the vector changes or its list goes.
    return found == CubeItems.end() ? nullptr : &*found;
}

}  // namespace game
