#pragma once

#include "engine/scene/template.h"

namespace content {

/// A flat trailer on its parking leg. Its origin is on the ground, and its hitch 3 m ahead along +z.
engine::Template TrailerTemplate();

}  // namespace content
