/*
 * Draws the sky as a half dome of directions around the eye, with optional clouds and stars. The
 * constructor sends the dome once and hands over the painter of the cloud texture; Draw then only
 * picks the shader variant and sets the uniforms.
 */
#include "engine/render/passes/sky_pass.h"

#include "engine/render/gl/draw_state.h"
#include "engine/render/gl/texture_object.h"
#include "engine/render/noise.h"

namespace engine {

namespace {

constexpr int kCloudSize = 512;
constexpr uint32_t kDomeSides = 36;
/// Degrees above the horizon; close together low down, where the colour changes fast.
constexpr float kDomeRings[] = {0, 1.5f, 3, 5, 7.5f, 10.5f, 14, 18, 23, 29, 36, 45, 56, 70, 90};

Bitmap PaintClouds() {
    const auto density = [](Vec2 point, int layers) {
        // Stretches the noise about its middle: 0.5 becomes 0.45, and 0.7 becomes 0.75.
        return (FractalNoise(point, 5, layers, 40) - 0.5f) * 1.5f + 0.45f;
    };
    Bitmap clouds(kCloudSize, kCloudSize);
    for (int y = 0; y < kCloudSize; ++y) {
        for (int x = 0; x < kCloudSize; ++x) {
            const Vec2 point = Vec2(x, y) / static_cast<float>(kCloudSize);
            const float here = density(point, 6);
            // Compares the density with a smoother one a little way along the diagonal. Equal
            // densities give 0.8; being denser here by 0.1 gives 1.12, so one flank of a cloud is
            // brighter than the other.
            const float brightness = 0.8f + 3.2f * (here - density(point + 0.016f, 3));
            clouds.Set(x, y, {here, brightness, 0, 1});
        }
    }
    return clouds;
}

}  // namespace

SkyPass::SkyPass() : _clouds(kCloudSize, kCloudSize, PaintClouds, {.repeat = true}) {
    std::vector<Vec3> directions;
    std::vector<uint32_t> indices;
    for (const float elevation : kDomeRings) {
        const auto ring = static_cast<uint32_t>(directions.size());
        for (uint32_t side = 0; side < kDomeSides; ++side) {
            directions.push_back(Euler(-elevation, 360.0f * static_cast<float>(side) / kDomeSides, 0) * kForward);
            const uint32_t a = ring + side;
            // The remainder closes the ring: after side 35 comes side 0.
            const uint32_t b = ring + (side + 1) % kDomeSides;
            // Joins the ring to the one below, whose points lie `kDomeSides` earlier; the lowest
            // ring has none below it.
            if (ring > 0) indices.insert(indices.end(), {a, b, b - kDomeSides, a, b - kDomeSides, a - kDomeSides});
        }
    }
    _dome.Send(directions, indices);
}

void SkyPass::Draw(const View& view) {
    if (!view.ShowsSky()) return;
    const SkyDome& sky = view.environment.sky;
    gl::Program& program = _shader.Use((sky.cloudCover > 0 ? 1 : 0) | (sky.stars > 0 ? 2 : 0));
    // The view is built from the rotation without the eye's position, so the sky never comes
    // nearer as the eye moves.
    program.Set("uDirectionToClip", view.projection * ViewFrom({}, view.rotation));
    const float turn = sky.rotation * kDegToRad;
    program.Set("uSky", Vec4(std::cos(turn), std::sin(turn), sky.cloudCover, sky.stars));
    program.Set("uCloudColor", sky.cloud.Rgba());
    if (sky.cloudCover > 0) gl::TextureObject::Bind(_clouds);
    gl::DrawState{}.Apply();
    _dome.Draw();
}

}  // namespace engine
