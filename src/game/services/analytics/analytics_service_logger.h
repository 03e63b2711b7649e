#pragma once

#include "game/services/analytics/analytics_manager.h"
#include "platform/analytics/analytics_service.h"

namespace game {

/// The back end that hands events to the analytics service. Screen views are many, so only one run in several sends
/// them.
class AnalyticsServiceLogger {
public:
    /// One run in this many, unless a remote value says otherwise.
    static inline int screenViewReduceFactor = 10;
    static inline bool collectScreenView = true;

    /// Start-up entry.
    static void Subscribe();
    static void RefreshCollectScreenViewEvent();
    static void Log(const std::string& event, const AnalyticsFields& fields);
    /// Throws for a whole number beyond 32 bits.
    static platform::AnalyticsParameters::value_type GetParameter(const std::string& item_key,
                                                                  const AnalyticsField& item_value);
};

}  // namespace game
