#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/game_shell/competition_type.h"
#include "game/game_shell/scenes/scenes.h"
#include "platform/realtime/room.h"

namespace game {

/// The four properties of the game's rooms.
class RoomExtension {
public:
    static inline const std::string COMPETITION_TYPE_KEY = "C0";
    static inline const std::string MAP_KEY = "C1";
    /// The room's secret: the relay keeps it, and players see only whether it is empty.
    static inline const std::string PASSWORD_KEY = "C2";
    /// Indices of the free spawn points, each followed by "/".
    static inline const std::string FREE_SPAWN_POINTS = "C3";

    static platform::RoomProperties GenerateCustomProperties(Scenes map, CompetitionType competitionType,
                                                             std::string_view password, std::string_view spawnPoints);
    static platform::RoomProperties GenerateCustomProperties(std::string_view map, std::string_view competitionType,
                                                             std::string_view password, std::string_view spawnPoints);
    static std::vector<std::string> GetLobbyProperties();

    static std::string GetCompetitionType(const platform::RoomInfo& room) {
        return room.Property(COMPETITION_TYPE_KEY);
    }
    static std::string GetMap(const platform::RoomInfo& room) { return room.Property(MAP_KEY); }
    /// Empty for a room without a password, and a mask for any other.
    static std::string GetPassword(const platform::RoomInfo& room) { return room.Property(PASSWORD_KEY); }
    static std::string GetPoint(const platform::RoomInfo& room) { return room.Property(FREE_SPAWN_POINTS); }

    /// The maps that rooms offer, filled from the level table at start-up.
    static inline std::vector<Scenes> OnlineLevels;

    /// Whether a room may be played in the scene of this name. A master may load only these for its members.
    static bool IsLevel(std::string_view map);
    /// Its map, which another player chose; None unless rooms offer it.
    static Scenes GetLevel(const platform::RoomInfo& room);
    /// Its mode, which another player chose; None unless that is a mode's name.
    static CompetitionType GetMode(const platform::RoomInfo& room);

    static std::vector<int> GetFreeSpawnPoints(const platform::RoomInfo& room);
    /// The first free point, or else the local player's place in the room's list (-1 when absent). It comes from
    /// another player, so it may lie outside the level's points.
    static int GetFreeSpawnPoint(const platform::Room& room, int pointsCount);
    /// For the master.
    static void SetFreeSpawnPoints(const platform::RoomInfo& room, const std::vector<int>& pointsIndexes);
};

}  // namespace game
