#include "game/multiplayer/room_nickname.h"

#include "game/multiplayer/network_manager.h"
#include "game/multiplayer/player_name_saver.h"
#include "platform/realtime/realtime.h"

namespace game::RoomNickname {

using platform::Realtime;

bool IsNameExistInRoom(const std::string& name) {
    return std::ranges::any_of(Realtime::Client().CurrentRoom().players, [&](const platform::RoomPlayer& player) {
        return player.number != Realtime::Client().PlayerNumber() && player.nickname == name;
    });
}

void Adopt(const std::string& name) {
    PlayerNameSaver::SetName(name);
    Realtime::Client().SetNickname(name);
}

std::optional<std::string> ResolveClash() {
    const std::string name = PlayerNameSaver::GetPlayerName();
    if (!IsNameExistInRoom(name)) return std::nullopt;
    Adopt(name + NetworkManager::GenerateCode());
    return name;
}

}  // namespace game::RoomNickname
