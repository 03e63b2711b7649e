#pragma once

#include <vector>

#include "engine/render/gl/shader.h"
#include "engine/render/gl/triangle_stream.h"
#include "engine/render/light.h"
#include "engine/render/particle_system.h"
#include "engine/render/passes/view.h"
#include "engine/render/trail.h"

namespace engine {

/// Draws the blob shadows, trails and particles of the running scenes, all in one go.
class EffectsPass {
public:
    void Draw(const View& view);

private:
    struct Vertex {
        Vec3 position;
        Vec2 place;       ///< The shape fades toward the unit circle.
        float sharpness;  ///< 1 fades all the way from the middle.
        Vec4 color;       ///< Premultiplied; with an alpha of 0 it only adds light.
    };

    /// A particle as it is now.
    struct Sprite {
        ParticleLook look;
        Vec3 position;
        Vec3 motion;  ///< Over the last moment.
        Color color;
        float radius;
        float turn;
        float depth;
    };

    void AddBlob(const View& view, const BlobShadow& blob);
    void AddTrail(const View& view, const Trail& trail);
    void CollectSprites(const View& view, const ParticleSystem& system);
    void ThinSprites(const View& view);
    void AddSprite(const View& view, const Sprite& sprite);
    /// A polygon of `corners` round the ellipse with those half axes.
    void AddDisc(const Vec3& centre, const Vec3& x, const Vec3& y, int corners, float sharpness, const Vec4& color,
                 float topLight = 0);

    gl::Shader _shader{"effects"};
    gl::TriangleStream _stream{3, 3, 4};
    std::vector<Vertex> _vertices;
    std::vector<uint32_t> _indices;
    std::vector<Sprite> _sprites;
};

}  // namespace engine
