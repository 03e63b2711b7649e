#pragma once

#include <stdexcept>
#include <string_view>

namespace game {

/// An exception that the framework caught, as it is reported: prefix, type and message.
class CatchedException : public std::runtime_error {
public:
    CatchedException(std::string_view prefix, const std::exception& e);

    static void Log(std::string_view prefix, const std::exception& e);
};

namespace Utils {

inline void LogException(const std::exception& exception, std::string_view prefix) {
    CatchedException::Log(prefix, exception);
}

/// Runs `call`. False, after logging it under `prefix`, when that throws.
template <typename Call>
bool Try(std::string_view prefix, Call&& call) {
    try {
        call();
        return true;
    } catch (const std::exception& exception) {
        LogException(exception, prefix);
        return false;
    }
}

}  // namespace Utils
}  // namespace game
