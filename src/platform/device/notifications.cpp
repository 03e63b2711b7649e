/*
 * Keeps notifications and channels in two JSON files, which are read anew for each call and
 * written back whole after a change. `Send` is an `Update` of the first free place in the list,
 * and `Status` works out from the stored time and the local clock whether a notification has
 * fired. The permission alone lives in memory, so each run starts with it not requested.
 */
#include "platform/device/notifications.h"

#include <nlohmann/json.hpp>

#include "engine/core/assets.h"
#include "platform/device/calendar.h"
#include "platform/device/device.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/settings.h"

namespace platform {
namespace {

using Json = nlohmann::json;

NotificationPermission permission = NotificationPermission::NotRequested;

std::filesystem::path File() { return DataFolder::Path() / "notifications.json"; }
/// A phone keeps an app's channels from one run to the next.
std::filesystem::path ChannelsFile() { return DataFolder::Path() / "notification_channels.json"; }

Json Channels() {
    // With exceptions turned off, a missing or broken file parses to a discarded value, which is
    // no object and so gives an empty set.
    const Json channels = Json::parse(engine::ReadFile(ChannelsFile()).value_or(""), nullptr, false);
    return channels.is_object() ? channels : Json::object();
}

/// A notification's id is its place in this list.
Json Scheduled() {
    const Json list = Json::parse(engine::ReadFile(File()).value_or(""), nullptr, false);
    return list.is_array() ? list : Json::array();
}

}  // namespace

void Notifications::RequestPermission() {
    const bool allowed = Device::IsPhone() && Settings::GetBool("device.allow_notifications");
    // The answer is there when the call returns, so `Pending` does not occur here.
    permission = allowed ? NotificationPermission::Allowed : NotificationPermission::Denied;
}

NotificationPermission Notifications::Permission() { return permission; }

std::optional<NotificationChannel> Notifications::FindChannel(const std::string& id) {
    const Json channels = Channels();
    const auto found = channels.find(id);
    // An entry of the wrong kind counts as no channel; a field left out gets the same default as
    // in the struct.
    if (found == channels.end() || !found->is_object()) return std::nullopt;
    return NotificationChannel{id, found->value("name", ""), found->value("description", ""),
                               found->value("importance", 3)};
}

void Notifications::RegisterChannel(const NotificationChannel& channel) {
    Json channels = Channels();
    // An id that is already registered has its entry replaced.
    channels[channel.id] = {
        {"name", channel.name}, {"description", channel.description}, {"importance", channel.importance}};
    WriteFileAtomically(ChannelsFile(), channels.dump(2));
}

int Notifications::Send(const Notification& notification, const std::string& channelId) {
    if (!Device::IsPhone()) return -1;
    // With three entries the ids are 0 to 2, and the new one gets 3. No method here removes an
    // entry, so ids stay valid.
    const int id = static_cast<int>(Scheduled().size());
    Update(id, notification, channelId);
    return id;
}

void Notifications::Update(int id, const Notification& notification, const std::string& channelId) {
    Json list = Scheduled();
    // An id equal to the size is allowed because `Send` appends that way; a larger one would leave
    // a gap.
    if (!Device::IsPhone() || id < 0 || id > std::ssize(list)) return;
    list[id] = {{"channel", channelId},
                {"title", notification.title},
                {"text", notification.text},
                {"local_time", notification.fireTime.time_since_epoch().count()},
                {"repeat_seconds", notification.repeatInterval.value_or(std::chrono::seconds(0)).count()}};
    WriteFileAtomically(File(), list.dump(2));
    Device::Record(fmt::format("notification {} {}", id, notification.title));
}

NotificationStatus Notifications::Status(int id) {
    Json list = Scheduled();
    if (id < 0 || id >= std::ssize(list) || !list[id].is_object()) return NotificationStatus::Unknown;
    const bool isPast = list[id]["local_time"] <= Calendar::LocalNow().time_since_epoch().count();
    // A time equal to now counts as past. A repeat of 0 means none; with 86400 the notification
    // stays scheduled however old its first time is.
    return isPast && list[id]["repeat_seconds"] == 0 ? NotificationStatus::Delivered : NotificationStatus::Scheduled;
}

}  // namespace platform
