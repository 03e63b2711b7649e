#pragma once

namespace engine {

/// What one quality level draws.
struct QualitySettings {
    int shadowMapSize;     ///< Texels a side; 0 for blobs in place of shadows.
    float shadowDistance;  ///< Metres ahead of the camera that shadows reach.
    float meshError;       ///< Pixels by which a far mesh may be simplified.
    int lights;            ///< Lamps that may shine on one mesh.
    float particleCover;   ///< How many times over particles may cover the screen.
    bool blendMipmaps;
    bool smoothEdges;  ///< The post-process softens jagged edges.
    int samples;       ///< Multisampling, on a graphics card only.
};

/// The graphics quality, from 0 to 4.
class Quality {
public:
    static constexpr int kLevelCount = 5;

    static int Level() { return _level; }
    /// Levels out of range are clamped.
    static void SetLevel(int level);
    static const QualitySettings& Settings();
    static const QualitySettings& SettingsOf(int level);

private:
    static inline int _level = 2;
};

}  // namespace engine
