#include "engine/render/quality.h"

#include <algorithm>

namespace engine {

namespace {

// clang-format off
constexpr QualitySettings kLevels[Quality::kLevelCount] = {
    // shadow map, reach, mesh error, lamps, particles, blended mipmaps, smooth edges, samples
    {0,    0,   2.0f, 1, 0.6f, false, false, 0},
    {1024, 35,  1.5f, 2, 1.0f, false, false, 0},
    {1024, 50,  1.0f, 2, 1.5f, false, false, 2},
    {2048, 75,  0.8f, 4, 2.0f, false, true,  4},
    {2048, 100, 0.6f, 4, 3.0f, true,  true,  4},
};
// clang-format on

}  // namespace

void Quality::SetLevel(int level) { _level = std::clamp(level, 0, kLevelCount - 1); }

const QualitySettings& Quality::Settings() { return SettingsOf(_level); }

const QualitySettings& Quality::SettingsOf(int level) { return kLevels[std::clamp(level, 0, kLevelCount - 1)]; }

}  // namespace engine
