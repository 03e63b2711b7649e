/*
 * Packs a room's mode, map, password and free spawn points into text properties and reads them
 * back. What comes from a room is checked before it becomes an enum or a number: an unknown map or
 * mode turns into None, and pieces that are not numbers are dropped.
 */
#include "game/multiplayer/room_extension.h"

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "platform/realtime/realtime.h"

namespace game {

using namespace engine;
using namespace platform;

RoomProperties RoomExtension::GenerateCustomProperties(Scenes map, CompetitionType competitionType,
                                                       std::string_view password, std::string_view spawnPoints) {
    return GenerateCustomProperties(ToString(map), ToString(competitionType), password, spawnPoints);
}

RoomProperties RoomExtension::GenerateCustomProperties(std::string_view map, std::string_view competitionType,
                                                       std::string_view password, std::string_view spawnPoints) {
    return {{COMPETITION_TYPE_KEY, std::string(competitionType)},
            {MAP_KEY, std::string(map)},
            {PASSWORD_KEY, std::string(password)},
            {FREE_SPAWN_POINTS, std::string(spawnPoints)}};
}

std::vector<std::string> RoomExtension::GetLobbyProperties() {
    return {COMPETITION_TYPE_KEY, MAP_KEY, PASSWORD_KEY, FREE_SPAWN_POINTS};
}

bool RoomExtension::IsLevel(std::string_view map) {
    return std::ranges::any_of(OnlineLevels, [&](Scenes level) { return ToString(level) == map; });
}

Scenes RoomExtension::GetLevel(const RoomInfo& room) {
    return IsLevel(GetMap(room)) ? Utils::ToEnum<Scenes>(GetMap(room)) : Scenes::None;
}

CompetitionType RoomExtension::GetMode(const RoomInfo& room) {
    const std::string name = GetCompetitionType(room);
    const auto mode = Utils::ToEnum<CompetitionType>(name);
    // The name must survive the conversion to the enum and back, and text that parses as a number
    // is refused even if it does.
    return ToString(mode) == name && !ParseNumber<int>(name) ? mode : CompetitionType::None;
}

std::vector<int> RoomExtension::GetFreeSpawnPoints(const RoomInfo& room) {
    std::vector<int> points;
    for (const std::string& piece : Split(GetPoint(room), '/')) {
        // "3/7/" gives 3 and 7; an empty piece does not parse and is skipped.
        if (const auto point = ParseNumber<int>(piece)) points.push_back(*point);
    }
    return points;
}

int RoomExtension::GetFreeSpawnPoint(const Room& room, int /*pointsCount*/) {
    if (const std::vector<int> points = GetFreeSpawnPoints(room); !points.empty()) return points.front();
    const RoomPlayer* local = room.FindPlayer(Realtime::Client().PlayerNumber());
    // The distance from the start of the array is the player's index in it: 2 for the third
    // player.
    const int place = local ? static_cast<int>(local - room.players.data()) : -1;
    Log::Info("{}", place);
    return place;
}

void RoomExtension::SetFreeSpawnPoints(const RoomInfo& room, const std::vector<int>& pointsIndexes) {
    std::string text;
    // {3, 7} becomes "3/7/". An empty list becomes empty text, after which GetFreeSpawnPoint falls
    // back to the player's place in the list.
    for (const int index : pointsIndexes) text += fmt::format("{}/", index);
    // The other three properties are sent along with the values read from the room, so the caller
    // changes only the points.
    Realtime::Client().SetRoomProperties(
        GenerateCustomProperties(GetMap(room), GetCompetitionType(room), GetPassword(room), text));
    Log::Info("{}", text);
}

}  // namespace game
