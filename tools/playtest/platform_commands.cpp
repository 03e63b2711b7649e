/*
 * Plays the part of the device towards the game, changes stored settings, and reports the room and
 * the device's journal.
 */
#include "platform/device/device.h"
#include "platform/realtime/realtime.h"
#include "platform/storage/settings.h"
#include "tools/playtest/commands.h"

namespace playtest {

using namespace platform;

namespace {

// Takes "focus" or "reachable", then a switch. Reachable stands for the local network when on and
// for no network when off.
void ReportToDevice(const Arguments& args, Json&) {
    const bool on = args.Switch(1);
    if (args.Text(0) == "focus") {
        Device::ReportFocus(on);
    } else if (args.Text(0) == "reachable") {
        Device::ReportReachability(on ? Reachability::LocalNetwork : Reachability::None);
    } else {
        throw std::invalid_argument{"device takes focus or reachable, not " + args.Text(0)};
    }
}

void ObservePlatform(Json& answer) {
    const RealtimeClient& client = Realtime::Client();
    const Room& room = client.CurrentRoom();
    // The room's fields are read only while the client is in it; otherwise "room" is null, not an
    // object with stale values.
    answer["room"] = client.InRoom()
                         ? Json{{"name", room.name}, {"players", room.playerCount}, {"master", client.IsMaster()}}
                         : Json{};
    answer["device"] = Device::Journal();
}

}  // namespace

void AddPlatformCommands(Session& session) {
    session.AddCommand("device", ReportToDevice);
    session.AddCommand("set", [](const Arguments& args, Json&) { Settings::Set(args.Text(0), args.Text(1)); });
    session.AddObserver(ObservePlatform);
}

}  // namespace playtest
