#pragma once

#include "engine/ui/label.h"
#include "game/game_shell/bank.h"

namespace game {

/// Shows one balance.
class Coins : public engine::Component {
public:
    // Set by the template.
    Currency _currency = Currency::Dollars;
    engine::Ref<engine::ui::Label> textCoin;

    void GetTextCoin() { textCoin->SetText(std::to_string(Bank::GetCountCurrency(_currency))); }
    /// Any change of any balance refreshes the label, since the change may be of its own currency.
    void CurrencyChanged(Currency /*changed*/) { GetTextCoin(); }

private:
    void OnEnable() override {
        Listen(Bank::OnAdd, &Coins::CurrencyChanged);
        Listen(Bank::OnRemove, &Coins::CurrencyChanged);
        GetTextCoin();
    }
};

}  // namespace game
