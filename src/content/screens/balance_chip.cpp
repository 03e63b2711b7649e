/*
 * Makes a chip with the currency's icon and hands its label to a Coins component, which shows the
 * balance; currencies other than Pumpkins get the dollar icon.
 */
#include "content/screens/balance_chip.h"

#include "game/garage/money/coins.h"

namespace content {

Widget<ui::Image> AddBalanceChip(Node parent, game::Currency currency) {
    const auto chip =
        AddChip(parent, ToString(currency), currency == game::Currency::Pumpkins ? Icon::Pumpkin : Icon::Dollar);
    auto& coins = chip.Add<game::Coins>();
    coins._currency = currency;
    coins.textCoin = LabelOf(chip);
    return chip;
}

}  // namespace content
