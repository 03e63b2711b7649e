#pragma once

#include "engine/core/color.h"
#include "engine/core/math.h"

namespace engine {

struct Sun {
    float elevation = 48;  ///< Degrees above the horizon.
    float azimuth = 215;   ///< Where it stands, as a yaw: 0 is toward +z, 90 toward +x.
    Color color{0.62f, 0.56f, 0.44f, 1};
    /// Metres. Where all there is to see stands nearer than the quality level lets shadows reach, this sharpens them.
    float shadowReach = 1000;

    /// The unit vector toward it.
    Vec3 Direction() const;
};

struct SkyDome {
    bool visible = true;  ///< Otherwise the background is the horizon's colour.
    Color zenith{0.2f, 0.46f, 0.9f, 1};
    Color horizon{0.76f, 0.87f, 0.97f, 1};
    Color ground{0.3f, 0.29f, 0.28f, 1};  ///< What glossy things mirror below the horizon.
    Color cloud{1, 1, 1, 1};
    float cloudCover = 0.45f;  ///< From 0, clear, to 1, overcast.
    float stars = 0;           ///< Their brightness.
    bool canRotate = true;     ///< Whether a level may let it drift.
    float rotation = 0;        ///< Degrees about the vertical.
};

/// Grows evenly with the distance ahead of the camera, and is always whole at the far clip plane while it is on.
struct Fog {
    bool enabled = true;
    Color color{0.76f, 0.87f, 0.97f, 1};  ///< The sky takes this colour at the horizon, which hides the world's edge.
    float start = 60;
    float end = 600;
    bool hidesSky = false;  ///< As under water.
};

/// The light and the air of a scene. A surface shows its colour times (ambient + sun), so about 1.1 in all is daylight.
struct Environment {
    Sun sun;
    Color skyLight{0.62f, 0.67f, 0.78f, 1};     ///< Ambient light on what faces up.
    Color groundLight{0.54f, 0.51f, 0.49f, 1};  ///< Ambient light on what faces down.
    SkyDome sky;
    Fog fog;

    /// The one in force. Each scene's builder sets it.
    static Environment& Current();
};

}  // namespace engine
