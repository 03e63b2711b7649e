#pragma once

#include "engine/scene/template.h"

/// Each has its origin on the ground.
namespace content {

/// A first-aid case that turns over a green glow.
engine::Template RepairKitTemplate();
/// A wrapped box, with a marker over it that can be seen from afar.
engine::Template GiftTemplate();

}  // namespace content
