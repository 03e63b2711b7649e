#pragma once

#include <string>

#include "engine/scene/scene_object.h"

namespace game {

/// Marks a template that should no longer be used: its object is reported, and switched off.
class ObsoletedPrefabComponent final : public engine::Component {
public:
    // Set by the template.
    std::string comment;

private:
    void OnStart() override;
};

class DestroyWithDelay final : public engine::Component {
public:
    // Set by the template.
    float seconds = 3;

    /// For an event to call: destroys its object after the delay.
    void StartCountdown() { engine::Destroy(Object(), seconds); }
};

}  // namespace game
