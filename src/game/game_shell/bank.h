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
    static void SetAmound(Currency currency, int count);
};

}  // namespace game
