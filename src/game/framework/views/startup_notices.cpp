/*
 * Collects notices until ShowPending joins them into one panel, in the order they were added.
 */
#include "game/framework/views/startup_notices.h"

#include <vector>

#include "game/framework/localization/localization_manager.h"
#include "game/framework/views/warning_panel.h"

namespace game {

namespace {

struct Notice {
    std::string textKey;
    std::string english;
    std::function<std::string()> details;
};

std::vector<Notice> pending;

}  // namespace

void StartupNotices::Add(std::string textKey, std::string english, std::string details) {
    // Wraps the fixed text in a function, so both overloads fill the same list.
    Add(std::move(textKey), std::move(english), [details = std::move(details)] { return details; });
}

void StartupNotices::Add(std::string textKey, std::string english, std::function<std::string()> details) {
    pending.push_back({std::move(textKey), std::move(english), std::move(details)});
}

void StartupNotices::ShowPending() {
    if (pending.empty()) return;
    std::string message;
    for (const Notice& notice : pending) {
        // A blank line separates notices, while details follow their own notice on the next line.
        if (!message.empty()) message += "\n\n";
        message += LocalizationManager::GetString(notice.textKey, notice.english);
        if (const std::string details = notice.details(); !details.empty()) message += "\n" + details;
    }
    // Emptied before the panel opens, so a second call returns early unless something was added
    // since.
    pending.clear();
    WarningPanel::Show(std::move(message)).OnAccept({});
}

}  // namespace game
