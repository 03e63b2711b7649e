#pragma once

#include <string_view>

#include "engine/scene/component.h"

namespace game {

// The old economy: `SaveManager::money`, which is never turned into a currency of the bank.

/// A spinning pickup that pays the car that touches it, and shows an advert.
class MoneyPickable final : public engine::Component {
public:
    // Set by the template.
    int rotationSpeed = 0;  ///< Degrees a second.

    void ShowInterstitial();

private:
    void OnFrame() override;
    void OnContactBegin(const engine::Contact& contact) override;

    bool _taken = false;
};

class MoneyAdd final : public engine::Component {
public:
    /// Pays for an advert of the placement "coin".
    void VideoAdMoney(std::string_view placement);
};

/// Keeps the label on its object at the amount.
class MoneyCounter final : public engine::Component {
    void OnPhysicsStep() override;
};

}  // namespace game
