#pragma once

#include <chrono>

namespace platform {

/// The device's date and time of day. The setting `device.clock_offset_hours` moves it, as a player can a phone's.
class Calendar {
public:
    static std::chrono::sys_seconds UtcNow();
    /// In the device's time zone.
    static std::chrono::local_seconds LocalNow() { return ToLocal(UtcNow()); }
    static std::chrono::local_seconds ToLocal(std::chrono::sys_seconds time);
};

}  // namespace platform
