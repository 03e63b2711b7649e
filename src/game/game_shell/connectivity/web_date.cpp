/*
 * Finds the current date once at start, from a web answer or else the device's clock, and
 * announces it when it is set.
 */
#include "game/game_shell/connectivity/web_date.h"

#include "engine/core/log.h"
#include "game/game_shell/helpers/date_text.h"
#include "game/game_shell/storage.h"
#include "platform/device/calendar.h"
#include "platform/device/device.h"
#include "platform/storage/settings.h"
#include "platform/web/web_request.h"

namespace game {

using namespace engine;
using namespace platform;

namespace {

std::chrono::local_seconds DateOf(const WebRequest& answer) {
    if (const auto date = ParseDate(answer.Header("date").value_or(""), "%a, %d %b %Y %H:%M:%S GMT")) {
        return Calendar::ToLocal(*date);
    }
    // An answer that came but has no readable date gives kMinimumDate, not the device's time.
    Log::Warning("Не вдалося розпізнати дату.");
    return GetRealTimeFromNTPServer::kMinimumDate;
}

}  // namespace

bool GetRealTimeFromNTPServer::IsCurrenDay() const { return DayOfYear(date) == DayOfYear(Calendar::LocalNow()); }

Routine GetRealTimeFromNTPServer::Fetch() {
    std::optional<WebRequest> request;
    if (const std::string page = Settings::GetString("project.web_page"); !page.empty() && Device::IsReachable()) {
        request.emplace(page, WebRequestOptions{.timeout = 1});
        while (!request->IsDone()) co_await NextFrame();
    }
    // The request is empty when no page is set or the device is offline, and that case takes the
    // device's clock just as a failed request does.
    date = request && request->Succeeded() ? DateOf(*request) : Calendar::LocalNow();
    OnParseDate.Raise();
    // The local reading is only relabelled as system time for the formatter, with no shift between
    // zones.
    Log::Info("{}", FormatDate(std::chrono::sys_seconds{date.time_since_epoch()}, "%F %T"));
}

}  // namespace game
