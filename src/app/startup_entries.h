#pragma once

#include <span>

#include "engine/scene/frame_loop.h"

namespace app {

/// Everything that runs once at launch.
std::span<const engine::StartupEntry> StartupEntries();

}  // namespace app
