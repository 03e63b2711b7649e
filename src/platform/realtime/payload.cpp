#include "platform/realtime/payload.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"

namespace platform {
namespace {

/// Far beyond any position, speed or score, yet small enough that its square is still finite.
constexpr float kLargestNumber = 1e7f;

bool IsSaneNumber(float number) { return std::abs(number) <= kLargestNumber; }  // False for NaN too.

template <class T>
bool IsSaneValue(const T& value) {
    if constexpr (std::same_as<T, float>) {
        return IsSaneNumber(value);
    } else if constexpr (requires { value.x; }) {
        for (int i = 0; i < T::length(); ++i) {
            if (!IsSaneNumber(value[i])) return false;
        }
    }
    return true;
}

}  // namespace

bool Payload::IsSane() const {
    return std::ranges::all_of(values, [](const NetValue& value) {
        return std::visit([](const auto& held) { return IsSaneValue(held); }, value);
    });
}

std::optional<int> Payload::IndexInto(std::size_t index, std::size_t count) const {
    const int position = Get<int>(index);
    if (position >= 0 && static_cast<std::size_t>(position) < count) return position;
    engine::Log::Warning("Dropped a message: index {} is outside a list of {}", position, count);
    return std::nullopt;
}

}  // namespace platform
