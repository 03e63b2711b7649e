#pragma once

#include <array>
#include <climits>
#include <functional>
#include <vector>

#include "engine/render/gl/mesh_buffers.h"
#include "engine/render/passes/scenery.h"
#include "engine/render/renderer.h"

namespace engine {

/// The sub-meshes of one pass. It sorts them, and draws each run of equal ones as instances of one mesh.
class MeshQueue {
public:
    /// Indices into the scenery's lamps, counting from 1; 0 for none.
    using LampSet = std::array<uint16_t, 4>;

    /// What the instances of one draw share, in the order by which draws are sorted.
    struct Key {
        int renderOrder = 0;
        bool seeThrough = false;
        float depth = 0;
        unsigned variant = 0;
        const Material* material = nullptr;
        LampSet lamps{};
        bool mirrored = false;
        const Mesh* mesh = nullptr;
        size_t subMesh = 0;
        int level = 0;

        auto operator<=>(const Key&) const = default;
    };

    void Clear();
    /// Fills in the key's mesh, mirroring and level. `allowedError` is in metres.
    void Add(Key key, const SceneryItem& item, float allowedError);
    /// Once all are added.
    void Sort();
    /// Draws on, up to and including that render order. `prepare` sets the program and state for each draw.
    void DrawThrough(int renderOrder, const std::function<void(const Key&)>& prepare, DrawCounts& counts);

private:
    struct Entry {
        Key key;
        const SceneryItem* item;
    };

    std::vector<Entry> _entries;
    std::vector<gl::Instance> _instances;
    gl::Buffer _instanceBuffer;
    size_t _next = 0;
};

}  // namespace engine
