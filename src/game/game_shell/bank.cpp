#include "game/game_shell/bank.h"

#include "engine/core/log.h"
#include "platform/storage/preferences.h"

namespace game {

using platform::Preferences;

std::span<const EnumName<Currency>> NamesOf(Currency) {
    using enum Currency;
    static constexpr EnumName<Currency> kNames[]{{None, "None"}, {Dollars, "Dollars"}, {Pumpkins, "Pumpkins"}};
    return kNames;
}

int Bank::GetCountCurrency(Currency currency) {
    return Preferences::GetInt(ToString(currency), GetDefaultAmound(currency));
}

void Bank::Add(Currency currency, int count) {
    const int64_t sum = int64_t{GetCountCurrency(currency)} + count;
    SetAmound(currency, static_cast<int>(std::clamp<int64_t>(sum, INT32_MIN, INT32_MAX)));
    engine::Log::Info("Bank{}  {}", ToString(currency), count);
}

bool Bank::Remove(Currency currency, int count) {
    if (!CanAfford(currency, count)) return false;
    Preferences::SetInt(ToString(currency), GetCountCurrency(currency) - count);
    OnRemove.Raise(currency);
    return true;
}

void Bank::SetAmound(Currency currency, int count) {
    Preferences::SetInt(ToString(currency), count);
    OnAdd.Raise(currency);
}

}  // namespace game
