/*
 * Keeps one reminder scheduled on the device, in the player's language. At the start it asks for
 * permission and schedules once that is granted; a change of language schedules again. The
 * notification's ID is kept in the preferences, so a later run updates the pending reminder
 * instead of adding another.
 */
#include "game/game_shell/notification_builder.h"

#include <fmt/chrono.h>

#include "game/framework/localization/languages.h"
#include "game/game_shell/helpers/logger.h"
#include "platform/device/calendar.h"
#include "platform/device/notifications.h"
#include "platform/storage/preferences.h"

namespace game {

using namespace platform;

namespace {

void Report(std::string_view line) { Logger::Log(line, LogType::NOTIFICATIONS); }

void EnsureChannel() {
    if (Notifications::FindChannel(NotificationBuilder::ANDROID_CHANEL_ID)) return;
    Notifications::RegisterChannel(
        {NotificationBuilder::ANDROID_CHANEL_ID, "Vantor notifications", "Vantor notifications"});
    Report("Chanel was created!");
}

bool IsScheduled(int id) {
    Logger::Log(fmt::format(" CHECK FOR SCHEDULE I GOT THIS ID: {}", id));
    // -1 is what Schedule reads when no ID has been stored.
    if (id == -1) return false;
    const NotificationStatus status = Notifications::Status(id);
    Logger::Log(fmt::format("STATUS IS {}", static_cast<int>(status)));
    return status != NotificationStatus::Unknown;
}

}  // namespace

void NotificationBuilder::OnStart() {
    Report("Initing...");
    StartRoutine(AskPermission());
    // Scheduling again replaces the text of a pending reminder with that of the new language.
    Languages::OnLangChange.Add(this, &NotificationBuilder::Schedule);
}

engine::Routine NotificationBuilder::AskPermission() {
    Report("Get permission...");
    Notifications::RequestPermission();
    // The answer comes later, so the routine waits here until the permission is no longer pending.
    co_await engine::Until([] { return Notifications::Permission() != NotificationPermission::Pending; });
    Report(fmt::format("Permission status updated: {}", static_cast<int>(Notifications::Permission())));
    if (Notifications::Permission() == NotificationPermission::Allowed) Schedule();
}

void NotificationBuilder::Schedule() const {
    Report("Start notification");
    EnsureChannel();
    // Serves as both the wait before the first reminder and the interval between repeats: 1 hour
    // and 30 minutes give 5400 seconds for each.
    const std::chrono::seconds delay = std::chrono::hours{hours} + std::chrono::minutes{minutes};
    const Notification reminder{CurrentText().title, CurrentText().body, Calendar::LocalNow() + delay,
                                repeating ? std::optional{delay} : std::nullopt};

    if (const int id = Preferences::GetInt(ANDROID_ID_KEY, -1); IsScheduled(id)) {
        Report(fmt::format("Notification was rescheduled! ID is {}", id));
        return Notifications::Update(id, reminder, ANDROID_CHANEL_ID);
    }
    const int id = Notifications::Send(reminder, ANDROID_CHANEL_ID);
    // Without the stored ID, the next call would send a second reminder beside this one.
    Preferences::SetInt(ANDROID_ID_KEY, id);
    // The fire time is already local, so gmtime prints it without shifting it by the time zone
    // again.
    Report(fmt::format("Notification was created! ID -> {} | Time -> {:%F %T} | Repeat time -> {} | Title -> {}", id,
                       fmt::gmtime(reminder.fireTime.time_since_epoch().count()),
                       repeating ? fmt::format("{}", delay) : "", reminder.title));
}

const MessageContent& NotificationBuilder::CurrentText() const {
    const auto own = std::ranges::find(localizationTexts, Languages::GetLanguage(), &MessageContent::language);
    // An entry with an empty title counts as untranslated, and the first entry stands in. The list
    // needs at least one entry, or at(0) throws.
    return own == localizationTexts.end() || own->title.empty() ? localizationTexts.at(0) : *own;
}

}  // namespace game
