#pragma once

#include <string>
#include <vector>

#include "engine/core/event.h"
#include "game/framework/core/enum_names.h"
#include "platform/storage/preferences.h"

namespace game {

/// A value's name is the preference key of its balance.
enum class Currency { None, Dollars, Pumpkins };

std::span<const EnumName<Currency>> NamesOf(Currency);

/// The player's balances, from 0 to the largest that an int holds.
class Bank {
public:
    /// After Add and SetAmound.
    static inline engine::Event<Currency> OnAdd;
    static inline engine::Event<Currency> OnRemove;

    /// A stored balance out of range reads as the nearest in range, with a warning.
    static int GetCountCurrency(Currency currency);
    static int GetDefaultAmound(Currency currency) { return currency == Currency::Dollars ? 1000 : 0; }

    /// The balance stops at the limits.
    static void Add(Currency currency, int count);
    /// Spends. False, and nothing changes, for a negative count or more than the balance.
    static bool Remove(Currency currency, int count);
    static bool CanAfford(Currency currency, int count) { return count >= 0 && count <= GetCountCurrency(currency); }
    /// Spends, and has `deliver` store the goods, in one transaction: a kill or a full disk leaves both or neither.
    /// `deliver` answers whether it stored them; a record that it writes commits the payment with it, and what it
    /// sets in the preferences is committed with the payment after it. A purchase that cannot be stored tells the
    /// player so, and so does one whose copy could not be kept.
    template <typename Deliver>
    static bool Buy(Currency currency, int price, Deliver deliver) {
        if (!CanAfford(currency, price)) return false;
        {
            platform::Preferences::Transaction purchase;
            Store(currency, GetCountCurrency(currency) - price);
            if (deliver() && purchase.Commit()) {
                OnRemove.Raise(currency);
                if (platform::Preferences::CopyFailureToTell()) TellCopyBehind();
                return true;
            }
        }
        TellNotSaved();
        return false;
    }
    static void SetAmound(Currency currency, int count);

    /// At start, before the copy of the preferences is taken again: a balance that does not read, or is out of
    /// range, takes the copy's value, or else the nearest in range. Says what was done to each, for the player.
    static std::vector<std::string> MendBalances();
    /// At start, for a purchase that a kill cut short and that is undone: each balance goes back to what the copy of
    /// the preferences holds, which was taken before the purchase. False when the copy holds no balance of Dollars.
    static bool PayBackFromCopy();

private:
    static void Store(Currency currency, int count);
    static void TellNotSaved();
    static void TellCopyBehind();
};

}  // namespace game
