#pragma once

#include "engine/core/color.h"
#include "engine/render/listed.h"

namespace engine {

/// A lamp that shines all round or, with a cone, along its object's +z. It casts no shadow. Each mesh is lit by the
/// few that matter most to it, so cut large floors into tiles where there are many.
class Light : public Listed<Light> {
public:
    // Set by the template.
    Color color{1, 1, 1, 1};
    float intensity = 1;
    float range = 10;     ///< Metres at which it has faded to nothing.
    float coneAngle = 0;  ///< Full width of the beam in degrees; 0 shines all round.
};

/// A soft dark patch under a car: all the shadow it has at quality level 0, and what seats it on the ground above that.
/// It lies in the plane y = 0 of its object and fades as that tips over.
class BlobShadow : public Listed<BlobShadow> {
public:
    // Set by the template.
    Vec2 size{2, 4};    ///< Metres along x and z.
    float opacity = 1;  ///< Lower it as the car leaves the ground.
};

}  // namespace engine
