/*
 * Keeps each balance as a whole number in the preferences and holds it between 0 and the largest
 * int. Reads correct a negative value on the way, and changes pass through Store, which also asks
 * for a fresh copy of the preferences. That copy is what the two start-up repairs draw on.
 * Listeners are told after the new balance is stored, so they can read it; the repairs tell none.
 */
#include "game/game_shell/bank.h"

#include "engine/core/log.h"
#include "game/framework/localization/localization_manager.h"
#include "game/framework/views/warning_panel.h"

namespace game {

using platform::Preferences;

std::span<const EnumName<Currency>> NamesOf(Currency) {
    using enum Currency;
    // Static, because the returned span only points at the array. The strings serve as storage
    // keys, so changing one would leave saved balances behind under the old key.
    static constexpr EnumName<Currency> kNames[]{{None, "None"}, {Dollars, "Dollars"}, {Pumpkins, "Pumpkins"}};
    return kNames;
}

int Bank::GetCountCurrency(Currency currency) {
    const int stored = Preferences::GetInt(ToString(currency), GetDefaultAmound(currency));
    if (stored >= 0) return stored;
    engine::Log::Warning("The balance of {} was {}, and is taken as 0", ToString(currency), stored);
    // Writing the correction back means that a mere read can change the preferences, but the
    // warning is not repeated with each read.
    Store(currency, 0);
    return 0;
}

void Bank::Add(Currency currency, int count) {
    // The sum is taken in 64 bits, so a full balance plus 1 stays at the limit and does not wrap.
    // A negative count lowers the balance: 100 and -300 give 0.
    const int64_t sum = int64_t{GetCountCurrency(currency)} + count;
    SetAmound(currency, static_cast<int>(std::clamp<int64_t>(sum, 0, INT32_MAX)));
    engine::Log::Info("Bank{}  {}", ToString(currency), count);
}

bool Bank::Remove(Currency currency, int count) {
    if (!CanAfford(currency, count)) return false;
    Store(currency, GetCountCurrency(currency) - count);
    OnRemove.Raise(currency);
    return true;
}

void Bank::SetAmound(Currency currency, int count) {
    Store(currency, std::max(count, 0));
    OnAdd.Raise(currency);
}

std::vector<std::string> Bank::MendBalances() {
    std::vector<std::string> mended;
    for (const Currency currency : {Currency::Dollars, Currency::Pumpkins}) {
        const std::string key = ToString(currency);
        // A balance that was never stored is not damaged; it keeps reading as the default.
        if (!Preferences::Has(key) || Preferences::HoldsWholeNumber(key, 0, INT32_MAX)) continue;
        const std::optional<int> copied = Preferences::CopiedWholeNumber(key, 0, INT32_MAX);
        // The copy comes first. Without a usable one, whatever GetInt makes of the entry is taken,
        // raised to 0 if negative.
        const int balance = copied.value_or(std::max(Preferences::GetInt(key, GetDefaultAmound(currency)), 0));
        Store(currency, balance);
        engine::Log::Warning("The balance of {} did not read, and is {} {}", key,
                             copied ? "back from the copy at" : "taken as", balance);
        mended.push_back(
            fmt::format("{} {}",
                        LocalizationManager::GetString(
                            copied ? "save_balance_from_copy" : "save_balance_taken_as",
                            copied ? "the balance came back from the copy:" : "the balance did not read, and is now"),
                        balance));
    }
    return mended;
}

bool Bank::PayBackFromCopy() {
    bool paidBack = false;
    for (const Currency currency : {Currency::Dollars, Currency::Pumpkins}) {
        const std::string key = ToString(currency);
        const std::optional<int> copied = Preferences::CopiedWholeNumber(key, 0, INT32_MAX);
        if (!copied) continue;
        engine::Log::Warning("The balance of {} goes back from {} to {}, as it was before the purchase", key,
                             GetCountCurrency(currency), *copied);
        Store(currency, *copied);
        // Only Dollars count towards the answer: with just Pumpkins in the copy, their balance is
        // restored and the result is still false.
        paidBack = paidBack || currency == Currency::Dollars;
    }
    return paidBack;
}

void Bank::TellNotSaved() {
    WarningPanel::Show(
        LocalizationManager::GetString("purchase_not_saved",
                                       "The purchase could not be saved, so nothing was paid. Try again later."))
        .OnAccept({});
}

void Bank::TellCopyBehind() {
    WarningPanel::Show(LocalizationManager::GetString(
                           "save_copy_behind",
                           "The purchase is saved, but the copy that would bring it back from a damaged save could "
                           "not be written. Is the disk full? It is tried again with every save."))
        .OnAccept({});
}

// Raises no event, so the callers decide whether listeners hear of the change.
void Bank::Store(Currency currency, int count) {
    Preferences::SetInt(ToString(currency), count);
    Preferences::CopyWithTheNextSave();
}

}  // namespace game
