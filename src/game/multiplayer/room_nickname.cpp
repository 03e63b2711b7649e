/*
 * Cleans nicknames and settles clashes between players of the current room who use the same one.
 * Comparisons go through Cleaned, so hidden characters cannot make two equal names count as
 * different. ResolveClash changes the local player's own name, while ShownName changes only the
 * text on display and leaves the room's data alone.
 */
#include "game/multiplayer/room_nickname.h"

#include <fmt/format.h>

#include "engine/core/text.h"
#include "engine/ui/text/utf8.h"
#include "game/multiplayer/network_manager.h"
#include "game/multiplayer/player_name_saver.h"
#include "platform/realtime/realtime.h"

namespace game::RoomNickname {

using platform::Realtime;
using platform::RoomPlayer;

namespace {

/// Characters that move the cursor, end the text early, or turn the direction of what follows.
bool IsHidden(char32_t code) {
    // Tabs and line breaks fall below 0x20 and are dropped. The ordinary space, 0x20 itself, stays
    // inside a name and is trimmed only at its ends.
    return code < 0x20 || (code >= 0x7F && code <= 0x9F) || code == 0x061C || (code >= 0x200B && code <= 0x200F) ||
           (code >= 0x202A && code <= 0x202E) || (code >= 0x2060 && code <= 0x2069) || code == 0xFEFF;
}

const RoomPlayer* Owner(int number) { return Realtime::Client().CurrentRoom().FindPlayer(number); }

}  // namespace

std::string Cleaned(std::string_view name) {
    std::string kept;
    for (size_t offset = 0; offset < name.size();) {
        const size_t start = offset;
        // Moves offset past the character, which is what ends the loop; start keeps where its
        // bytes begin.
        const char32_t code = engine::ui::ReadCharacter(name, offset);
        // A broken sequence is left out with the rest of what would not show as it was sent.
        if (code != engine::ui::kReplacementCharacter && !IsHidden(code)) kept += name.substr(start, offset - start);
    }
    return std::string{engine::Trim(kept)};
}

bool IsSameName(std::string_view a, std::string_view b) { return engine::EqualsIgnoringCase(Cleaned(a), Cleaned(b)); }

bool IsNameExistInRoom(const std::string& name) {
    return std::ranges::any_of(Realtime::Client().CurrentRoom().players, [&](const RoomPlayer& player) {
        // The local player is left out, or their own name would count as taken.
        return player.number != Realtime::Client().PlayerNumber() && IsSameName(player.nickname, name);
    });
}

void Adopt(const std::string& name) {
    PlayerNameSaver::SetName(name);
    Realtime::Client().SetNickname(name);
}

std::optional<std::string> ResolveClash() {
    const std::string name = PlayerNameSaver::GetPlayerName();
    const int own = Realtime::Client().PlayerNumber();
    const bool isTakenBefore =
        std::ranges::any_of(Realtime::Client().CurrentRoom().players, [&](const RoomPlayer& other) {
            return other.number != own && IsSameName(other.nickname, name) &&
                   Realtime::Client().HasHadNameLonger(other.number, own);
        });
    if (!isTakenBefore) return std::nullopt;
    // The longer name is both saved and sent to the room, so the two stay in step.
    Adopt(name + NetworkManager::GenerateCode());
    return name;
}

std::string ShownName(int number, std::string_view nickname) {
    const std::string name = Cleaned(nickname);
    const RoomPlayer* owner = Owner(number);
    // A name that is not the one under which the room knows its player is the newest of all.
    const bool isOwnersName = owner && IsSameName(owner->nickname, name);
    const auto& players = Realtime::Client().CurrentRoom().players;
    const auto hasHadItLonger = [&](const RoomPlayer& other) {
        return other.number != number && IsSameName(other.nickname, name) &&
               (!isOwnersName || Realtime::Client().HasHadNameLonger(other.number, number));
    };
    // An empty name also goes on to get a number, so no player is shown blank.
    if (!name.empty() && std::ranges::none_of(players, hasHadItLonger)) return name;

    // Player 3 with a clashing "Max" becomes "Max#3", and "Max#3#3" if somebody else is called
    // "Max#3". Each pass makes the text longer, so the loop ends once it has outgrown the names in
    // the room.
    std::string shown = fmt::format("{}#{}", name, number);
    const auto isAnothers = [&](const RoomPlayer& other) {
        return other.number != number && IsSameName(other.nickname, shown);
    };
    while (std::ranges::any_of(players, isAnothers)) shown += fmt::format("#{}", number);
    return shown;
}

std::string ShownName(int number) {
    const RoomPlayer* owner = Owner(number);
    // A number that nobody in the room has gives an empty name, and so "#" with the number.
    return ShownName(number, owner ? owner->nickname : "");
}

}  // namespace game::RoomNickname
