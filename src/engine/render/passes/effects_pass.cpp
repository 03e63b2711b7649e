/*
 * Turns blob shadows, trails and particles into one stream of triangles, rebuilt for each view and
 * drawn in a single call. Particles first become sprites, which are thinned to a budget and sorted
 * before they join the stream. Colours are premultiplied by alpha, so one blend state serves both
 * light that adds and matter that covers. Nearly every shape ends in AddDisc; trails write their
 * own ribbons.
 */
#include "engine/render/passes/effects_pass.h"

#include "engine/core/clock.h"
#include "engine/render/gl/draw_state.h"

namespace engine {

namespace {

constexpr float kSparkExposure = 0.03f;  ///< Seconds of its flight that a spark's streak shows.

// With alpha 0, premultiplied blending keeps all of the background and adds this colour to it.
Vec4 Glowing(const Color& color) { return {color.Rgb() * color.a, 0}; }

Vec4 InSceneLight(const View& view, const Color& color) {
    const Vec3 light = view.environment.skyLight.Rgb() + view.environment.sun.color.Rgb() * 0.6f;
    return Vec4(color.Rgb() * light, 1) * color.a;
}

/// The share of the screen that a disc covers.
float CoverOf(const View& view, float radius, float depth) {
    // The radius is turned into pixels first. A disc of 100 pixels' radius covers 31416 of the
    // 2073600 pixels at 1920 x 1080, about 0.015.
    return std::min(kPi * Square(radius / view.MetresPerPixel(depth)) / static_cast<float>(view.size.x * view.size.y),
                    1.0f);
}

}  // namespace

void EffectsPass::Draw(const View& view) {
    _vertices.clear();
    _indices.clear();
    _sprites.clear();
    for (const BlobShadow* blob : BlobShadow::All()) AddBlob(view, *blob);
    for (const Trail* trail : Trail::All()) AddTrail(view, *trail);
    for (const ParticleSystem* system : ParticleSystem::All()) CollectSprites(view, *system);
    // Thinning leaves the sprites ordered by worth, so the sort by depth must come after it.
    // Blending needs the farthest first.
    ThinSprites(view);
    std::ranges::sort(_sprites, std::greater(), &Sprite::depth);
    for (const Sprite& sprite : _sprites) AddSprite(view, sprite);
    if (_indices.empty()) return;

    _shader.Use();
    gl::DrawState{.blend = gl::Blend::Premultiplied, .depthBias = -2}.Apply();
    _stream.Send(_vertices, _indices);
    _stream.Draw();
}

void EffectsPass::AddBlob(const View& view, const BlobShadow& blob) {
    const SceneObject& object = blob.Object();
    const bool hasRealShadow = view.HasShadows() && Distance(view.eye, object.Position()) < view.quality.shadowDistance;
    // Fades as the object tips over: an upward part of 0.75 halves it, and at 0.6 or less nothing
    // is drawn. It is weaker where a real shadow darkens the ground too.
    const float opacity = blob.opacity * InverseLerp(0.6f, 0.9f, object.Up().y) * (hasRealShadow ? 0.45f : 0.62f);
    if (opacity <= 0) return;
    AddDisc(object.Position() + object.Up() * 0.05f, object.Right() * (blob.size.x * 0.8f),
            object.Forward() * (blob.size.y * 0.7f), 8, 1.9f, {0, 0, 0, opacity});
}

void EffectsPass::AddTrail(const View& view, const Trail& trail) {
    const std::deque<Trail::Point>& points = trail.Points();
    for (size_t i = 0; i < points.size() && points.size() > 1; ++i) {
        const Trail::Point& point = points[i];
        // The direction runs from the previous point to the next, which smooths the bends. The
        // first and last points stand in for the neighbour they lack.
        const Vec3 along = points[std::min(i + 1, points.size() - 1)].position - points[i > 0 ? i - 1 : 0].position;
        // A flat trail keeps the up direction stored with each point; any other turns its broad
        // side to the eye.
        const Vec3 across =
            Normalized(Cross(trail.flat ? point.up : view.eye - point.position, along)) * (trail.width * 0.6f);
        const float life = 1 - (Clock::Time() - point.birth) / trail.lifetime;
        // The first point is fully transparent, so the ribbon has no hard end there. The others
        // hold their alpha until a third of their life is left: at a sixth they show half.
        const Color color = trail.color.WithAlpha(i > 0 ? trail.color.a * Clamp01(life * 3) : 0);
        const Vec4 shown = trail.glows ? Glowing(color) : InSceneLight(view, color);

        const auto left = static_cast<uint32_t>(_vertices.size());
        _vertices.push_back({point.position - across, {-1, 0}, 2.5f, shown});
        _vertices.push_back({point.position + across, {1, 0}, 2.5f, shown});
        // Joins this pair of vertices to the previous one. With `left` at 4 the triangles are 2,
        // 3, 5 and 2, 5, 4.
        if (i > 0) _indices.insert(_indices.end(), {left - 2, left - 1, left + 1, left - 2, left + 1, left});
    }
}

void EffectsPass::CollectSprites(const View& view, const ParticleSystem& system) {
    const ParticleSettings& settings = system.settings;
    const Vec3 forward = view.Forward();
    for (const Particle& particle : system.Particles()) {
        const float age = std::max(Clock::Time() - particle.birth, 0.0f);
        if (age >= particle.lifetime) continue;
        // An age of at least 0 and below the lifetime means the lifetime is positive, so this
        // division holds and gives 0 up to 1.
        const float spent = age / particle.lifetime;
        const Vec3 position = system.PositionAt(particle, age);
        // Growth is quick at first and then slows: halfway through life, 0.75 of it is done. Size
        // 0.5 with growth 3 then has a radius of 0.25 * 2.5 = 0.625.
        const float radius = particle.size / 2 * Lerp(1, settings.growth, spent * (2 - spent));
        if (!view.frustum.Touches(Bounds::Around(position, Vec3(2 * radius)))) continue;

        // Smoke swells in and thins out; the rest are whole until near their end. All fade as they reach the lens.
        const float depth = Dot(position - view.eye, forward);
        const bool puff = settings.look == ParticleLook::Puff;
        Color color = Lerp(particle.color, settings.endColor.value_or(particle.color), spent);
        color.a *= puff ? Clamp01(0.3f + spent * 8) * (1 - spent) : Clamp01((1 - spent) * 3);
        // A radius of 0.5 fades between depths 2 and 0.75. Whatever is nearer, or behind the eye,
        // falls to the test below, so the depths stored are positive.
        color.a *= InverseLerp(radius * 1.5f, radius * 4, depth);
        if (color.a < 0.01f) continue;

        const Vec3 motion = settings.look == ParticleLook::Spark
                                ? position - system.PositionAt(particle, std::max(age - kSparkExposure, 0.0f))
                                : Vec3{};
        // The seed sets both the starting turn and its speed: 0.5 gives 25 at birth and 32 a
        // second later.
        _sprites.push_back({settings.look, position, motion, color, radius, particle.seed * (50 + age * 14), depth});
    }
}

void EffectsPass::ThinSprites(const View& view) {
    // Filling pixels is what particles cost. Past the quality level's share, those that show least for it are dropped.
    float cover = 0;
    for (const Sprite& sprite : _sprites) cover += CoverOf(view, sprite.radius, sprite.depth);
    if (cover <= view.quality.particleCover) return;

    // Best value first, so that the cheapest loss is at the back. At equal alpha, radius 0.5 at
    // depth 10 scores 20 and radius 1 at depth 2 scores 2, so the latter goes first. One sprite is
    // kept whatever it covers.
    std::ranges::sort(_sprites, std::greater(),
                      [](const Sprite& sprite) { return sprite.color.a * sprite.depth / sprite.radius; });
    while (cover > view.quality.particleCover && _sprites.size() > 1) {
        cover -= CoverOf(view, _sprites.back().radius, _sprites.back().depth);
        _sprites.pop_back();
    }
}

void EffectsPass::AddSprite(const View& view, const Sprite& sprite) {
    const Vec3 right = view.rotation * kRight * sprite.radius;
    const Vec3 up = view.rotation * kUp * sprite.radius;
    switch (sprite.look) {
        case ParticleLook::Puff:
            return AddDisc(sprite.position, right, up, 6, 1.25f, InSceneLight(view, sprite.color), 0.16f);
        case ParticleLook::Glow: return AddDisc(sprite.position, right, up, 6, 1, Glowing(sprite.color));
        case ParticleLook::Spark: {
            // At least a pixel to either side, so that thin or distant sparks do not flicker out.
            const float radius = std::max(sprite.radius, view.MetresPerPixel(sprite.depth));
            const Vec3 across = Normalized(Cross(sprite.motion, view.eye - sprite.position)) * radius;
            // Half the streak plus a radius for its cap. The disc is centred half the motion back,
            // so its front reaches just past the particle.
            const Vec3 along = sprite.motion / 2.0f + Normalized(sprite.motion) * radius;
            // It covers a little as well, or it would be lost against a bright floor.
            const Vec4 color = Glowing(sprite.color) + Vec4(0, 0, 0, sprite.color.a * 0.6f);
            return AddDisc(sprite.position - sprite.motion / 2.0f, along, across, 4, 2, color);
        }
        case ParticleLook::Shard: {
            const Quat tumble = Euler(Vec3(41, 57, 23) * sprite.turn);
            // The brightness follows the way the shard faces, from 0.6 to 1.2, which makes it
            // glint as it tumbles.
            const Color glinting = sprite.color.Shaded(0.9f + 0.3f * (tumble * kForward).y);
            return AddDisc(sprite.position, tumble * kRight * sprite.radius, tumble * kUp * (sprite.radius * 0.6f), 3,
                           50, InSceneLight(view, glinting));
        }
    }
}

// Appends a flat polygon whose half axes are `x` and `y`; unequal ones stretch it into a streak or
// an oval. Each vertex also carries its place in units of those axes.
void EffectsPass::AddDisc(const Vec3& centre, const Vec3& x, const Vec3& y, int corners, float sharpness,
                          const Vec4& color, float topLight) {
    const auto first = static_cast<uint32_t>(_vertices.size());
    for (int corner = 0; corner < corners; ++corner) {
        const float angle = 2 * kPi * static_cast<float>(corner) / static_cast<float>(corners);
        const Vec2 place = Vec2(std::cos(angle), std::sin(angle)) * 1.08f;
        // Only the colour is shaded, not the alpha. For a puff's six corners and a `topLight` of
        // 0.16, the upper ones get about 1.15 times the colour and the lower ones 0.85.
        const Vec4 shaded(Vec3(color) * (1 + topLight * place.y), color.a);
        _vertices.push_back({centre + x * place.x + y * place.y, place, sharpness, shaded});
        // A fan round the first corner: six corners make four triangles, starting with 0, 1, 2 and
        // 0, 2, 3.
        if (corner >= 2) _indices.insert(_indices.end(), {first, first + corner - 1, first + corner});
    }
}

}  // namespace engine
