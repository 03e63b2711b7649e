#pragma once

#include <string>
#include <vector>

#include "engine/core/log.h"

namespace test {

/// Collects what is logged while it lives.
class LogCapture : public engine::Tracked {
public:
    std::vector<std::string> infos;
    std::vector<std::string> warnings;
    std::vector<std::string> errors;  ///< With the exceptions.

    LogCapture() {
        engine::Log::OnMessage.Add(this, [this](engine::LogLevel level, std::string_view message) {
            using enum engine::LogLevel;
            (level == Info ? infos : level == Warning ? warnings : errors).emplace_back(message);
        });
    }
};

}  // namespace test
