#pragma once

#include <optional>
#include <string>
#include <string_view>

/// Keeps the player's nickname their own within a room: the standings tell players apart by it. Two names are the same
/// when they differ only in case and in the blanks around them. Whoever has had a name the longest keeps it: the
/// others are shown with their number after it, and the player who took it last gets a code added to their own.
namespace game::RoomNickname {

/// Without control characters, nor those that turn the direction of the text, nor the blanks around it.
std::string Cleaned(std::string_view name);
bool IsSameName(std::string_view a, std::string_view b);

/// Whether another player of the room has this name.
bool IsNameExistInRoom(const std::string& name);
/// Saves it, and tells the room.
void Adopt(const std::string& name);
/// Adds a code to the saved nickname when somebody in the room has had it for longer. Returns the old name then.
std::optional<std::string> ResolveClash();

/// What to show for the player of that number who calls themselves `nickname`: cleaned, and told apart from the name
/// of anybody who has had it longer.
std::string ShownName(int number, std::string_view nickname);
/// The same, for the name under which the room knows them.
std::string ShownName(int number);

}  // namespace game::RoomNickname
