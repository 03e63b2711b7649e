#include "platform/device/calendar.h"

#include <ctime>

#include "platform/storage/settings.h"

namespace platform {

using namespace std::chrono;

sys_seconds Calendar::UtcNow() {
    const duration<double, hours::period> offset(Settings::GetFloat("device.clock_offset_hours"));
    return floor<seconds>(system_clock::now()) + round<seconds>(offset);
}

local_seconds Calendar::ToLocal(sys_seconds time) {
    const std::time_t moment = time.time_since_epoch().count();
    std::tm fields{};
    localtime_r(&moment, &fields);
    return local_seconds(seconds(moment + fields.tm_gmtoff));
}

}  // namespace platform
