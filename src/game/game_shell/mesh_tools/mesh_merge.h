#pragma once

#include <array>
#include <filesystem>

#include "engine/render/atlas.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/texture.h"

namespace game {

struct CellData {
    int ID = 0;
    engine::Vec2 cellOrigin;  ///< Its least x and z.
    std::vector<engine::Ref<engine::SceneObject>> cellItems;
};

/// A level builder's tool: merges many still meshes into few, by the cells of a grid, and their textures into one.
/// What it makes stands at the origin and holds the sources where they stood.
class MeshMerge final : public engine::Component {
public:
    enum class CombineType { Cube = 0, Hex = 1, Simple = 2 };
    enum class SubMeshesType { MergeSubmeshesTogether = 0, DontMergeThemTogether = 1, UseOnlyTheFirst = 2 };

    // Set by the template.
    engine::MaterialPtr material;
    CombineType combineType = CombineType::Simple;  ///< Hexagons take no objects.
    SubMeshesType subMeshesType = SubMeshesType::MergeSubmeshesTogether;
    bool use32BitsBuffer = false;
    // Only an editor draws the grid, with these three.
    engine::MeshPtr mesh;                 ///< A hexagon.
    std::array<engine::Color, 2> colors;  ///< For every other cell.
    engine::Vec3 gridOffset;
    int range = 0;             ///< A cell's edge, in metres.
    engine::Vec2 gridMaxSize;  ///< Along x and z, from the origin.
    engine::TexturePtr atlasTexture;
    std::filesystem::path path;  ///< A folder for a PNG file of the atlas. Optional.
    engine::MaterialPtr newMat;  ///< Is given the atlas.
    std::vector<engine::Ref<engine::SceneObject>> items;

    std::vector<CellData> groupedItems;

    /// An object "Cell_" + ID for each cell, in place of its items.
    void CombineMeshes();
    /// Shows the items again.
    void Undo();
    /// Logs the range that would just fill the first cell.
    void CalculatePerfectCellSize();
    /// A copy of each item that uses the atlas, in its place.
    void AtlasUVS();
    /// One object "Cell_Atlased" in place of them all.
    void AtlasAndCombine();

private:
    using Renderers = std::vector<engine::Ref<engine::MeshRenderer>>;

    bool SetGroupedList();
    void GroupItems();
    bool CombineCell(const CellData& cell);
    /// Empty, and logged, when an item has nothing to draw.
    Renderers ItemRenderers() const;
    std::vector<engine::Rect> Pack(std::vector<engine::Bitmap> pictures);
};

}  // namespace game
