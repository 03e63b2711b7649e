/*
 * Sets the level's light, sky and fog from a table with one row for each Sky. SetSky looks up the
 * row and overwrites the current environment with it.
 */
#include "content/props/skies.h"

namespace content {

using namespace engine;

namespace {

// Colours are 0xRRGGBB. The fields are filled by position in the table, so their order here must
// match its columns.
struct Preset {
    float elevation, azimuth;
    uint32_t sun, skyLight, groundLight, zenith, horizon, cloud;
    float cloudCover;
};

// In the order of Sky. The sun mostly stands behind a car that has just spawned, so that what it faces is lit.
constexpr Preset kPresets[]{
    {56, 215, 0x9A8C70, 0x9EABC7, 0x8A827D, 0x2F74E8, 0xC2DEF7, 0xFFFFFF, 0.42f},
    {36, 130, 0xA8966F, 0xA6B2CC, 0x8C8A80, 0x4A9BEF, 0xDDF1F5, 0xFFFBF0, 0.48f},
    {33, 228, 0xB8925E, 0x9EA4C4, 0x8C7F7C, 0x2C66D4, 0xF6DDC0, 0xFFF3E2, 0.44f},
    {42, 140, 0x9C8660, 0xB0B0C0, 0xB09C88, 0x3F8FCB, 0xF2DAB4, 0xFFF6E6, 0.26f},
    {24, 250, 0xC2824E, 0xA79CC8, 0x8A7088, 0x4440A6, 0xFFB796, 0xFFD4C2, 0.46f},
    {30, 205, 0x8C7E66, 0xAAB8D8, 0x9AA2B8, 0x4F8EE0, 0xE2EEFA, 0xFFFFFF, 0.5f},
    {38, 25, 0x46568A, 0x60669A, 0x403E62, 0x080A26, 0x2E2C5C, 0x4A4A7C, 0.36f},
};

}  // namespace

Environment& SetSky(Sky sky, float sight) {
    // The enum's value is the row, with no check of the range, so a new Sky needs its row at the
    // same position.
    const Preset& preset = kPresets[static_cast<int>(sky)];
    // Replaces the whole environment, so changes of one's own must come after this call. The fog
    // takes the horizon's colour, so that distant things fade into the sky; at a sight of 700 m it
    // starts at about 78 m.
    return Environment::Current() = {
               .sun = {.elevation = preset.elevation, .azimuth = preset.azimuth, .color = Color::Hex(preset.sun)},
               .skyLight = Color::Hex(preset.skyLight),
               .groundLight = Color::Hex(preset.groundLight),
               .sky = {.zenith = Color::Hex(preset.zenith),
                       .horizon = Color::Hex(preset.horizon),
                       .cloud = Color::Hex(preset.cloud),
                       .cloudCover = preset.cloudCover,
                       .stars = sky == Sky::Night ? 1.f : 0.f},
               .fog = {.color = Color::Hex(preset.horizon), .start = sight / 9, .end = sight},
           };
}

}  // namespace content
