/*
 * Looks up a room's properties and players, and turns refusals and disconnect causes into text. A
 * lookup that finds nothing gives an empty string or a null pointer, not an error. Both name
 * tables are indexed by the numeric value of their enum, so each must keep the order of the
 * enumerators.
 */
#include "platform/realtime/room.h"

#include <algorithm>
#include <array>

namespace platform {

std::string RoomInfo::Property(std::string_view key) const {
    // The map compares with `std::less<>`, so the view is looked up without building a string. A
    // property set to an empty text gives the same answer as a missing one.
    const auto found = properties.find(key);
    return found == properties.end() ? std::string() : found->second;
}

const RoomPlayer* Room::FindPlayer(int number) const {
    const auto found = std::ranges::find(players, number, &RoomPlayer::number);
    // The pointer leads into `players`, so it may dangle once that vector changes.
    return found == players.end() ? nullptr : &*found;
}

std::string_view NameOf(Refusal refusal) {
    // `RoomFull` has the value 4 and so takes the fifth name. A new refusal needs its name at the
    // same position here.
    static constexpr std::array kNames{"NotAllowed",
                                       "NameTaken",
                                       "TooManyRooms",
                                       "NoSuchRoom",
                                       "RoomFull",
                                       "RoomClosed",
                                       "WrongSecret",
                                       "NoMatch",
                                       "BadFilter",
                                       "NoSeatKept",
                                       "TooManyRoomsFromAddress"};
    return kNames.at(static_cast<std::size_t>(refusal));
}

std::string_view NameOf(DisconnectCause cause) {
    static constexpr std::array kNames{"None",
                                       "ExceptionOnConnect",
                                       "DnsExceptionOnConnect",
                                       "ServerAddressInvalid",
                                       "Exception",
                                       "SendException",
                                       "ReceiveException",
                                       "ServerTimeout",
                                       "ClientTimeout",
                                       "DisconnectByServerLogic",
                                       "DisconnectByServerReasonUnknown",
                                       "InvalidAuthentication",
                                       "CustomAuthenticationFailed",
                                       "AuthenticationTicketExpired",
                                       "MaxCcuReached",
                                       "InvalidRegion",
                                       "OperationNotAllowedInCurrentState",
                                       "DisconnectByClientLogic",
                                       "DisconnectByOperationLimit",
                                       "DisconnectByDisconnectMessage",
                                       "ApplicationQuit"};
    // `at` throws `std::out_of_range` for a value past `ApplicationQuit`, which is 20.
    return kNames.at(static_cast<std::size_t>(cause));
}

}  // namespace platform
