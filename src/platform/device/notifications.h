#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace platform {

struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    int importance = 3;
};

struct Notification {
    std::string title;
    std::string text;
    std::chrono::local_seconds fireTime;
    std::optional<std::chrono::seconds> repeatInterval;
};

enum class NotificationPermission { NotRequested = 0, Allowed = 1, Denied = 2, Pending = 4 };
enum class NotificationStatus { Unknown = 0, Scheduled = 1, Delivered = 2 };

/// The phone's local notifications. The stand-in shows none: it keeps them in "notifications.json" in the data folder.
class Notifications {
public:
    /// Poll `Permission` for the answer. It is yes on a phone, unless the setting `device.allow_notifications` is off.
    static void RequestPermission();
    static NotificationPermission Permission();

    static std::optional<NotificationChannel> FindChannel(const std::string& id);
    static void RegisterChannel(const NotificationChannel& channel);

    /// Its id; -1 off a phone, where nothing is scheduled.
    static int Send(const Notification& notification, const std::string& channelId);
    static void Update(int id, const Notification& notification, const std::string& channelId);
    static NotificationStatus Status(int id);
};

}  // namespace platform
