#include "game/multiplayer/room_nickname.h"

#include <fmt/format.h>

#include "engine/core/text.h"
#include "game/multiplayer/network_manager.h"
#include "game/multiplayer/player_name_saver.h"
#include "platform/realtime/realtime.h"

namespace game::RoomNickname {

using platform::Realtime;
using platform::RoomPlayer;

namespace {

/// Characters that move the cursor, end the text early, or turn the direction of what follows.
bool IsHidden(char32_t code) {
    return code < 0x20 || (code >= 0x7F && code <= 0x9F) || code == 0x061C || (code >= 0x200B && code <= 0x200F) ||
           (code >= 0x202A && code <= 0x202E) || (code >= 0x2060 && code <= 0x2069) || code == 0xFEFF;
}

/// The length of the UTF-8 sequence that starts the text, and the character it stands for; 0 when it is broken.
std::pair<std::size_t, char32_t> NextCharacter(std::string_view text) {
    const auto lead = static_cast<unsigned char>(text[0]);
    const std::size_t length = lead < 0x80           ? 1
                               : (lead >> 5) == 0x6  ? 2
                               : (lead >> 4) == 0xE  ? 3
                               : (lead >> 3) == 0x1E ? 4
                                                     : 0;
    if (length == 0 || length > text.size()) return {0, 0};
    char32_t code = length == 1 ? lead : lead & (0x3F >> (length - 1));
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[i]);
        if ((next & 0xC0) != 0x80) return {0, 0};
        code = (code << 6) | (next & 0x3F);
    }
    return {length, code};
}

const RoomPlayer* Owner(int number) { return Realtime::Client().CurrentRoom().FindPlayer(number); }

}  // namespace

std::string Cleaned(std::string_view name) {
    std::string kept;
    while (!name.empty()) {
        const auto [length, code] = NextCharacter(name);
        if (length > 0 && !IsHidden(code)) kept += name.substr(0, length);
        name.remove_prefix(std::max<std::size_t>(length, 1));
    }
    return std::string{engine::Trim(kept)};
}

bool IsSameName(std::string_view a, std::string_view b) { return engine::EqualsIgnoringCase(Cleaned(a), Cleaned(b)); }

bool IsNameExistInRoom(const std::string& name) {
    return std::ranges::any_of(Realtime::Client().CurrentRoom().players, [&](const RoomPlayer& player) {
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
    if (!name.empty() && std::ranges::none_of(players, hasHadItLonger)) return name;

    std::string shown = fmt::format("{}#{}", name, number);
    const auto isAnothers = [&](const RoomPlayer& other) {
        return other.number != number && IsSameName(other.nickname, shown);
    };
    while (std::ranges::any_of(players, isAnothers)) shown += fmt::format("#{}", number);
    return shown;
}

std::string ShownName(int number) {
    const RoomPlayer* owner = Owner(number);
    return ShownName(number, owner ? owner->nickname : "");
}

}  // namespace game::RoomNickname
