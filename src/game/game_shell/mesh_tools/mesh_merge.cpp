/*
 * Merges the items' meshes by grid cell, or redraws them with one shared atlas texture. The cell
 * path builds empty cells, sorts the items into them, then merges cell by cell. The atlas path
 * first checks that every item can be drawn, packs one picture for each mesh or sub-mesh, and
 * moves the texture coordinates into the places that the packing returns. Both check the vertex
 * limit before they merge, and switch the sources off rather than destroy them.
 */
#include "game/game_shell/mesh_tools/mesh_merge.h"

#include "engine/core/log.h"
#include "engine/scene/world.h"
#include "game/game_shell/extensions/set_active.h"

namespace game {

using namespace engine;

namespace {

// The bounds and log texts for one index width. The texts are format strings filled at run time:
// `overflow` takes the vertex count, the two kinds of advice take the count and then the suggested
// range.
struct VertexLimit {
    uint64_t most;
    float aim;  ///< What the advice on a cell's size aims at.
    const char* overflow;
    const char* tooManyAdvice;
    const char* fitsAdvice;
};

constexpr VertexLimit kShortIndices{
    65535, 64000, "Can't combine meshes with more than 65 536 vertices ! ({})",
    "The first cell has more than 65 536 vertices ({}), please lower the size to something like : {}",
    "The first cell has less than 65 536 vertices ({}), the best size will probably be : {}"};
constexpr VertexLimit kLongIndices{
    3'999'999'999, 4e9f, "Can't combine meshes with more than 4 000 000 000 vertices ! ({})",
    "The first cell has more than 4 000 000 000 vertices ({}), please lower the size to something like : {}",
    "The first cell has less than 4 000 000 000 vertices ({}), the best size will probably be : {}"};

// Dereferences the renderer directly, so the item must have one.
MeshRenderer& RendererOf(Ref<SceneObject> item) { return *item->Get<MeshRenderer>(); }

/// Logs the total at which they pass the limit.
bool Fit(const std::vector<Ref<SceneObject>>& items, const VertexLimit& limit) {
    // The sum has 64 bits so that large counts can't wrap before they are compared with the limit.
    for (uint64_t total = 0; const Ref<SceneObject>& item : items) {
        total += RendererOf(item).mesh->VertexCount();
        // A total equal to the limit still fits: with short indices 65535 passes and 65536 is
        // refused.
        if (total <= limit.most) continue;
        Log::Error("{}", fmt::format(fmt::runtime(limit.overflow), total));
        return false;
    }
    return true;
}

Bitmap DuplicateTextureWithMat(const MeshRenderer& renderer, size_t subMesh) {
    // Sub-meshes beyond the material list share its last material. The list must not be empty, or
    // the index would wrap around; ItemRenderers sees to that.
    const Material& mat = *renderer.materials[std::min(subMesh, renderer.materials.size() - 1)];
    // A material without a texture becomes a single pixel of its colour, so it can be packed like
    // the others.
    return mat.texture ? mat.texture->Pixels() : Bitmap{1, 1, mat.color};
}

// Takes the mesh by value, so the source keeps its own coordinates.
MeshData MappedInto(const Rect& place, MeshData mesh) {
    // Vertices that lack coordinates get the middle of the picture. In a place that runs from 0.5
    // to 1, that 0.5 becomes 0.75.
    mesh.uvs.resize(mesh.positions.size(), Vec2{0.5f});
    for (Vec2& uv : mesh.uvs) uv = place.min + (place.max - place.min) * uv;
    return mesh;
}

}  // namespace

bool MeshMerge::SetGroupedList() {
    groupedItems.clear();
    if (combineType == CombineType::Simple) {
        groupedItems.emplace_back();
        return true;
    }
    // With a range of zero, the loops below would never advance.
    if (range <= 0) {
        Log::Error("{}: a cell's range must be above 0", Object().Name());
        return false;
    }
    // Cells start at each multiple of the range below the grid's size, with z running fastest. A
    // range of 10 on a grid of 25 by 10 gives x = 0, 10, 20 and z = 0, so three cells with IDs 0
    // to 2.
    for (int x = 0; static_cast<float>(x) < gridMaxSize.x; x += range) {
        for (int z = 0; static_cast<float>(z) < gridMaxSize.y; z += range) {
            groupedItems.push_back({static_cast<int>(groupedItems.size()), {x, z}});
        }
    }
    return true;
}

void MeshMerge::GroupItems() {
    if (combineType == CombineType::Hex) return;
    // A cell holds both of its borders, so that an item on the grid's far edge has one too. An item on a border
    // between two cells joins the first of them only: merged into both, it would be drawn twice.
    const auto holds = [this](const CellData& cell, Vec2 place) {
        const Vec2 far = cell.cellOrigin + static_cast<float>(range);
        return glm::all(glm::greaterThanEqual(place, cell.cellOrigin)) && glm::all(glm::lessThanEqual(place, far));
    };
    for (const Ref<SceneObject>& item : items) {
        const Vec2 place{item->Position().x, item->Position().z};
        const auto cell = std::ranges::find_if(groupedItems, [&](const CellData& each) {
            return combineType == CombineType::Simple || holds(each, place);
        });
        // An item outside the grid joins no cell, and so is neither merged nor switched off.
        if (cell != groupedItems.end()) cell->cellItems.push_back(item);
    }
}

void MeshMerge::CombineMeshes() {
    if (!SetGroupedList()) return;
    GroupItems();
    for (const CellData& cell : groupedItems) {
        // Stops at the first cell that is too large; the cells before it stay merged.
        if (!CombineCell(cell)) return;
    }
}

bool MeshMerge::CombineCell(const CellData& cell) {
    Log::Info("{} is combining {} meshes ! ID : {}", Object().Name(), cell.cellItems.size(), cell.ID);
    // Comes before any item is switched off, so a refused cell keeps its items visible.
    if (!Fit(cell.cellItems, use32BitsBuffer ? kLongIndices : kShortIndices)) return false;

    MeshData merged;
    for (const Ref<SceneObject>& item : cell.cellItems) {
        // The tool's own object may be in the list, but switching it off would disable the tool as
        // well.
        if (item == &Object()) continue;
        const MeshData& source = RendererOf(item).mesh->Data();
        const size_t count = subMeshesType == SubMeshesType::UseOnlyTheFirst ? 1 : source.subMeshes.size();
        for (size_t i = 0; i < count; ++i) {
            // Kept apart, each source sub-mesh takes the next free index: two items with two
            // sub-meshes each fill 0 to 3. Otherwise everything goes into sub-mesh 0.
            const size_t into = subMeshesType == SubMeshesType::DontMergeThemTogether ? merged.subMeshes.size() : 0;
            merged.AppendSubMesh(source, i, item->WorldMatrix(), into);
        }
        item->SetActive(false);
    }
    AddMesh(World::Create(fmt::format("Cell_{}", cell.ID)), MakeMesh(std::move(merged)), material);
    return true;
}

void MeshMerge::Undo() { SetAllActive(items, true); }

void MeshMerge::CalculatePerfectCellSize() {
    if (!SetGroupedList() || groupedItems.empty()) return;
    GroupItems();
    uint64_t count = 0;
    for (const Ref<SceneObject>& item : groupedItems[0].cellItems) count += RendererOf(item).mesh->VertexCount();
    // Also keeps the division below from dividing by zero.
    if (count == 0) return Log::Error("The first cell is empty, so it tells nothing of the best size");

    const VertexLimit& limit = use32BitsBuffer ? kLongIndices : kShortIndices;
    // Scales the range in proportion to the vertices, then takes one off to stay under the aim.
    // With short indices, 32000 vertices at a range of 10 give 64000 / 32000 * 10 - 1 = 19.
    const int64_t advice = std::llrint(limit.aim / static_cast<float>(count) * static_cast<float>(range)) - 1;
    Log::Info("{}",
              fmt::format(fmt::runtime(count > limit.most ? limit.tooManyAdvice : limit.fitsAdvice), count, advice));
}

MeshMerge::Renderers MeshMerge::ItemRenderers() const {
    Renderers renderers;
    for (size_t i = 0; i < items.size(); ++i) {
        const Ref<MeshRenderer> renderer = items[i]->Get<MeshRenderer>();
        // A renderer without materials is reported as if the renderer itself were lacking.
        const char* const lacking = !renderer || renderer->materials.empty() ? "MeshRenderer"
                                    : !renderer->mesh                        ? "MeshFilter"
                                                                             : nullptr;
        // The loop goes on after a bad item, so that one run reports them all.
        if (lacking) {
            Log::Error("Item {0} in the list doesn't have any {1} on it. Remove it or add to it a {1}", i, lacking);
        } else {
            renderers.push_back(renderer);
        }
    }
    // All or nothing: a full result has the same order and length as `items`, and AtlasUVS relies
    // on that to pair them by index.
    return renderers.size() == items.size() ? renderers : Renderers{};
}

std::vector<Rect> MeshMerge::Pack(std::vector<Bitmap> pictures) {
    constexpr int kLargestAtlas = 8192;
    Atlas atlas = PackAtlas(std::move(pictures), kLargestAtlas);
    // Has to come before SetPixels, which is given the pixels by move.
    if (!path.empty()) atlas.pixels.SavePng(path / (atlasTexture->name + ".png"));
    atlasTexture->SetPixels(std::move(atlas.pixels));
    newMat->texture = atlasTexture;
    return atlas.places;
}

void MeshMerge::AtlasUVS() {
    const Renderers renderers = ItemRenderers();
    if (renderers.empty()) return;
    std::vector<Bitmap> pictures;
    // One picture for each item, taken from its first sub-mesh; the whole mesh is then mapped into
    // that place.
    for (const Ref<MeshRenderer>& renderer : renderers) pictures.push_back(DuplicateTextureWithMat(*renderer, 0));

    const std::vector<Rect> places = Pack(std::move(pictures));
    for (size_t i = 0; i < items.size(); ++i) {
        SceneObject& copy = World::Create(items[i]->Name() + "_Atlased", items[i]->Position(), items[i]->Rotation());
        // The copy is made without a parent, so the item's world scale serves as its local scale.
        copy.SetLocalScale(items[i]->WorldScale());
        AddMesh(copy, MakeMesh(MappedInto(places[i], renderers[i]->mesh->Data())), newMat);
    }
    SetAllActive(items, false);
}

void MeshMerge::AtlasAndCombine() {
    Renderers renderers = ItemRenderers();
    if (renderers.empty()) return;
    Log::Info("{} is combining {} meshes !", Object().Name(), renderers.size());
    // The atlas version uses the limit for short indices, whatever use32BitsBuffer says.
    if (!Fit(items, kShortIndices)) return;
    // Leaves out the tool's own renderer. From here on the list may be shorter than `items`, so
    // the loops below go through each renderer's own object.
    std::erase(renderers, Object().Get<MeshRenderer>());

    std::vector<Bitmap> pictures;
    for (const Ref<MeshRenderer>& renderer : renderers) {
        for (size_t i = 0; i < renderer->mesh->SubMeshCount(); ++i) {
            pictures.push_back(DuplicateTextureWithMat(*renderer, i));
        }
    }
    const std::vector<Rect> places = Pack(std::move(pictures));

    MeshData merged;
    // Walks renderers and sub-meshes in the same order as the loop that collected the pictures,
    // because `place` only moves forward. Renderers with two and one sub-meshes use places 0 and
    // 1, then 2.
    for (auto place = places.begin(); const Ref<MeshRenderer>& renderer : renderers) {
        for (size_t i = 0; i < renderer->mesh->SubMeshCount(); ++i) {
            merged.AppendSubMesh(MappedInto(*place++, renderer->mesh->Data()), i, renderer->Object().WorldMatrix(), 0);
        }
        renderer->Object().SetActive(false);
    }
    AddMesh(World::Create("Cell_Atlased"), MakeMesh(std::move(merged)), newMat);
}

}  // namespace game
