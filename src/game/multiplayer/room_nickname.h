#pragma once

#include <optional>
#include <string>

/// Keeps the player's nickname their own within a room: the standings tell players apart by it.
namespace game::RoomNickname {

/// Whether another player of the room has this name.
bool IsNameExistInRoom(const std::string& name);
/// Saves it, and tells the room.
void Adopt(const std::string& name);
/// Adds a code to the saved nickname when it is taken. Returns the old name then.
std::optional<std::string> ResolveClash();

}  // namespace game::RoomNickname
