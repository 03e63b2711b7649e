#pragma once

#include "engine/scene/component.h"

namespace game {

/// Looks every few seconds whether the device has a network, and reports each change.
class NetworkChecker : public engine::Component {
public:
    static inline engine::Event<bool> OnConnectionChanged;

    // Set by the template.
    float _timeout = 5;  ///< Seconds of game time between two looks.

private:
    void OnStart() override;
    void OnFrame() override;

    float _timer = 0;
    bool _connected = false;
};

}  // namespace game
