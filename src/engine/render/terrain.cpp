/*
 * Turns height samples into drawable chunks of land, each with three meshes that take samples in
 * strides of 1, 2 and 4. Chunks cuts the land into squares and BuildChunk measures how far each
 * stride strays from the heights, then has BuildGrid make the meshes. Both Chunks and BaseMaterial
 * keep their first result in the Terrain, so later changes to the data, the layer colours or the
 * material do not reach what is already built.
 */
#include "engine/render/terrain.h"

#include "engine/render/texture.h"

namespace engine {

namespace {

constexpr int kChunkCells = 24;

/// The samples from `first` to `last`, both included, in strides of `step`.
std::vector<int> Strides(int first, int last, int step) {
    // The last sample is added whatever the stride, so each level ends exactly on the chunk's
    // border: 0 to 10 by 4 gives 0, 4, 8, 10.
    std::vector<int> samples;
    for (int sample = first; sample < last; sample += step) samples.push_back(sample);
    samples.push_back(last);
    return samples;
}

Color ColorAt(const TerrainData& data, const std::vector<Color>& layerColors, IVec2 sample) {
    // Heights and layers have grids of their own. With 65 height samples and 32 layer cells,
    // sample 32 falls in cell 16, and sample 64 would fall in cell 32, so it is held to 31.
    const IVec2 cell = glm::min(sample * data.LayerResolution() / (data.Resolution() - 1), data.LayerResolution() - 1);
    Vec4 sum(0);
    for (int layer = 0; layer < std::min<int>(data.LayerCount(), std::ssize(layerColors)); ++layer)
        sum += Vec4(layerColors[layer].Rgb(), 1) * data.LayerWeight(cell.x, cell.y, layer);
    // The fourth component has summed the weights, so dividing by it gives a mean even if they do
    // not add up to 1. Where no layer has weight the land is white.
    return sum.w > 0 ? Color{sum.r / sum.w, sum.g / sum.w, sum.b / sum.w} : kWhite;
}

/// How far a grid with that step passes by the samples between its own.
float ErrorOf(const TerrainData& data, IVec2 first, IVec2 last, int step) {
    float worst = 0;
    for (int z = first.y; z <= last.y; ++z) {
        for (int x = first.x; x <= last.x; ++x) {
            const IVec2 low = first + (IVec2(x, z) - first) / step * step;
            // The last cell may be narrower than the step, as its far side stops at the chunk's
            // border. On the border itself low and high can coincide; the divisor of 1 then keeps
            // t at 0.
            const IVec2 high = glm::min(low + step, last);
            const Vec2 t = Vec2(IVec2(x, z) - low) / Vec2(glm::max(high - low, 1));
            const float height = Lerp(Lerp(data.Height(low.x, low.y), data.Height(high.x, low.y), t.x),
                                      Lerp(data.Height(low.x, high.y), data.Height(high.x, high.y), t.x), t.y);
            worst = std::max(worst, std::abs(height - data.Height(x, z)));
        }
    }
    return worst;
}

/// The grid is ringed by a second copy of its edge, `skirt` lower, which hides the cracks toward a coarser neighbour.
MeshPtr BuildGrid(const Terrain& terrain, std::vector<int> columns, std::vector<int> rows, float skirt) {
    // Doubling the first and last entries makes room for the skirt: columns 0, 1, 2 become 0, 0,
    // 1, 2, 2. The outer copies keep their x and z and are merely lowered, so the skirt hangs
    // straight down.
    for (std::vector<int>* samples : {&columns, &rows}) {
        samples->insert(samples->begin(), int{samples->front()});
        samples->push_back(int{samples->back()});
    }
    const auto width = static_cast<uint32_t>(columns.size());
    MeshData mesh{.subMeshes = {{}}};
    for (uint32_t row = 0; row < rows.size(); ++row) {
        for (uint32_t column = 0; column < width; ++column) {
            const bool onSkirt = row == 0 || column == 0 || row + 1 == rows.size() || column + 1 == width;
            const Vec3 point = terrain.data->SamplePoint(columns[column], rows[row]);
            mesh.positions.push_back(onSkirt ? point - kUp * skirt : point);
            mesh.normals.push_back(terrain.data->SampleNormal(columns[column], rows[row]));
            mesh.uvs.emplace_back(point.x, point.z);
            mesh.colors.push_back(ColorAt(*terrain.data, terrain.layerColors, {columns[column], rows[row]}));
            // Each vertex past the first row and column closes the cell behind it. In a grid 5
            // wide, the vertex at row 1, column 1 has far 6 and near 1, which gives the triangles
            // 0, 5, 1 and 1, 5, 6.
            if (row == 0 || column == 0) continue;
            const uint32_t far = row * width + column;
            const uint32_t near = far - width;
            mesh.subMeshes[0].insert(mesh.subMeshes[0].end(), {near - 1, far - 1, near, near, far - 1, far});
        }
    }
    return MakeMesh(std::move(mesh), "Terrain");
}

Terrain::Chunk BuildChunk(const Terrain& terrain, IVec2 first, IVec2 last) {
    Terrain::Chunk chunk;
    // The errors come first because the skirts of all three levels are as deep as the coarsest
    // one's error, and a little more.
    for (size_t level = 0; level < chunk.errors.size(); ++level)
        chunk.errors[level] = ErrorOf(*terrain.data, first, last, 1 << level);
    for (size_t level = 0; level < chunk.meshes.size(); ++level) {
        chunk.meshes[level] = BuildGrid(terrain, Strides(first.x, last.x, 1 << level),
                                        Strides(first.y, last.y, 1 << level), chunk.errors.back() + 0.05f);
    }
    return chunk;
}

Color MeanColor(Bitmap pixels) {
    while (pixels.Width() > 1 && pixels.Height() > 1) pixels = pixels.Halved();
    return pixels.Bytes().empty() ? kWhite : pixels.Get(0, 0);
}

}  // namespace

const std::vector<Terrain::Chunk>& Terrain::Chunks() {
    if (!_chunks.empty() || !data) return _chunks;
    const int last = data->Resolution() - 1;
    // Neighbouring chunks share their border samples. With 65 samples a side, chunks start at 0,
    // 24 and 48, and the last covers just 16 cells.
    for (int z = 0; z < last; z += kChunkCells) {
        for (int x = 0; x < last; x += kChunkCells)
            _chunks.push_back(BuildChunk(*this, {x, z}, glm::min(IVec2(x, z) + kChunkCells, last)));
    }
    return _chunks;
}

const MaterialPtr& Terrain::BaseMaterial() {
    if (!material || !material->texture) return material;
    if (!_baseMaterial) {
        _baseMaterial = MakeMaterial(*material);
        // Reading the pixels runs the texture's painter if it has not run yet.
        _baseMaterial->color = material->color * MeanColor(material->texture->Pixels());
        _baseMaterial->texture = nullptr;
    }
    return _baseMaterial;
}

}  // namespace engine
