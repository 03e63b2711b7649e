#pragma once

#include <algorithm>
#include <limits>
#include <vector>

#include "engine/physics/contact.h"
#include "engine/scene/scene_object.h"

namespace game {

/// Which contacts an effect is for: by the other side's layer, and by a strength in m/s.
struct ImpactRule {
    engine::LayerMask CollisionMask = engine::LayerMask::All();
    float MinMagnitudeCollision = 0;
    float MaxMagnitudeCollision = std::numeric_limits<float>::infinity();  ///< Not included.
};

/// The first of the rules that suits, or null.
template <typename Rule>
const Rule* FindRule(const std::vector<Rule>& rules, const engine::Contact& contact, float strength) {
    const int layer = contact.otherObject ? contact.otherObject->Layer() : engine::kDefaultLayer;
    const auto found = std::ranges::find_if(rules, [&](const ImpactRule& rule) {
        return rule.CollisionMask.Has(layer) && strength >= rule.MinMagnitudeCollision &&
               strength < rule.MaxMagnitudeCollision;
    });
    return found == rules.end() ? nullptr : &*found;
}

}  // namespace game
