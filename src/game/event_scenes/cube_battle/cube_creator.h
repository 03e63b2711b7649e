#pragma once

#include <vector>

#include "game/event_scenes/cube_battle/cube_base.h"

namespace game {

struct CubeListItem {
    engine::Ref<CubeBase> Cube;
    int I = 0;
    int J = 0;
};

/// A grid of cubes, with one item for each place.
struct CubeList {
    std::vector<CubeListItem> CubeItems;
    int LengthI = 0;
    int LengthJ = 0;

    /// Empty for a place outside the grid.
    engine::Ref<CubeBase> GetCube(int i, int j) const;
    /// Null for a stranger.
    const CubeListItem* GetCubeListItem(const CubeBase& cube) const;
};

/// Holds a level's floor, and announces it when it starts.
class CubeCreator : public engine::Component {
public:
    static inline engine::Event<const CubeList&> OnStartCubeCrator;

    // Set by the template.
    CubeList _cubeList;

private:
    void OnStart() override { OnStartCubeCrator.Raise(_cubeList); }
};

}  // namespace game
