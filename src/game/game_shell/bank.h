#pragma once

#include "engine/core/event.h"
#include "game/framework/core/enum_names.h"

namespace game {

/// A value's name is the preference key of its balance.
enum class Currency { None, Dollars, Pumpkins };

std::span<const EnumName<Currency>> NamesOf(Currency);

/// The player's balances.
class Bank {
public:
    /// After Add and SetAmound.
    static inline engine::Event<Currency> OnAdd;
    static inline engine::Event<Currency> OnRemove;

    static int GetCountCurrency(Currency currency);
    static int GetDefaultAmound(Currency currency) { return currency == Currency::Dollars ? 1000 : 0; }

    /// The balance stops at the limits of its type.
    static void Add(Currency currency, int count);
    /// Spends. False, and nothing changes, for a negative count or more than the balance.
    static bool Remove(Currency currency, int count);
    static bool CanAfford(Currency currency, int count) { return count >= 0 && count <= GetCountCurrency(currency); }
    /// Spends only once `deliver` has stored the goods and answered true, so that neither a full disk nor a kill can
    /// take the money without them.
    template <typename Deliver>
    static bool Buy(Currency currency, int price, Deliver deliver) {
        return CanAfford(currency, price) && deliver() && Remove(currency, price);
    }
    static void SetAmound(Currency currency, int count);
};

}  // namespace game
