#pragma once

#include "engine/ui/label.h"
#include "game/game_shell/bank.h"

namespace game {

/// Shows a price, in a warning colour while the balance does not cover it.
class PriceTag final : public engine::Component {
public:
    // Set by the template.
    engine::Ref<engine::ui::Label> amount;
    engine::Ref<engine::SceneObject> dollarIcon;
    engine::Ref<engine::SceneObject> pumpkinIcon;
    engine::Color tooDearColor;

    void Show(int price, Currency currency = Currency::Dollars);

private:
    void OnEnable() override;
    void Refresh();

    int _price = 0;
    Currency _currency = Currency::Dollars;
};

}  // namespace game
