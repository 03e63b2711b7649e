/*
 * Keeps a price label, its colour and its currency icon in step with the bank's balance.
 */
#include "game/garage/money/price_tag.h"

#include "engine/scene/scene_object.h"

namespace game {

void PriceTag::Show(int price, Currency currency) {
    _price = price;
    _currency = currency;
    Refresh();
}

void PriceTag::OnEnable() {
    Listen(Bank::OnAdd, &PriceTag::Refresh);
    // A balance change can make the price affordable or too dear without Show being called again.
    Listen(Bank::OnRemove, &PriceTag::Refresh);
    Refresh();
}

void PriceTag::Refresh() {
    amount->SetText(std::to_string(_price));
    amount->color = Bank::CanAfford(_currency, _price) ? engine::kWhite : tooDearColor;
    dollarIcon->SetActive(_currency != Currency::Pumpkins);
    pumpkinIcon->SetActive(_currency == Currency::Pumpkins);
}

}  // namespace game
