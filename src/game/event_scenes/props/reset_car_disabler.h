#pragma once

#include "engine/scene/component.h"

namespace game {

/// A zone in which the on-screen reset button cannot be pressed.
class ResetCarDisabler : public engine::Component {
private:
    void OnTriggerStay(engine::Collider& other) override;
    void OnTriggerEnd(engine::Collider& other) override;
};

}  // namespace game
