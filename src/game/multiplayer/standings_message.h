#pragma once

#include <cstddef>
#include <string>
#include <tuple>

#include "platform/realtime/payload.h"

namespace game {

/// How one car is doing in a battle: what its owner sends to the others as UPDATE_BATTLE_STATS, and what the record
/// "BattleStatistics" keeps.
struct BattleFigures {
    int _index = 0;      ///< Its rank, from 1.
    int _raceIndex = 0;  ///< Its place at the finish, 0 before that; or the gifts it has collected.
    std::string _name;
    std::string _assetName;
    int _kills = 0;
    int _dealtDamage = 0;  ///< Percent of a car's health.
    int _receivedDamage = 0;
    int _score = 0;
    float _distance = 0;  ///< Kilometres.
    bool _dead = false;
    int _deaths = 0;
};

/// The layout of UPDATE_BATTLE_STATS: the figures in this order, then the view id of the car. The sender, the rules
/// that check what arrives and the receiver all read it from here, so a figure added to the list is added to all three.
class StandingsMessage {
    template <class T>
    struct Figure {
        using Type = T;
        const char* name;
        T BattleFigures::* member;
    };

    static constexpr std::tuple kFigures{
        Figure<int>{"_index", &BattleFigures::_index},
        Figure<int>{"_raceIndex", &BattleFigures::_raceIndex},
        Figure<std::string>{"_name", &BattleFigures::_name},
        Figure<std::string>{"_assetName", &BattleFigures::_assetName},
        Figure<int>{"_kills", &BattleFigures::_kills},
        Figure<int>{"_dealtDamage", &BattleFigures::_dealtDamage},
        Figure<int>{"_receivedDamage", &BattleFigures::_receivedDamage},
        Figure<int>{"_score", &BattleFigures::_score},
        Figure<float>{"_distance", &BattleFigures::_distance},
        Figure<bool>{"_dead", &BattleFigures::_dead},
        Figure<int>{"_deaths", &BattleFigures::_deaths},
    };

public:
    /// Where the car's view id stands, after the figures.
    static constexpr std::size_t kViewIdItem = std::tuple_size_v<decltype(kFigures)>;

    /// Visits each figure as (name, value), in the order of the message.
    template <class Figures, class Visit>
    static void ForEachFigure(Figures& figures, Visit visit) {
        std::apply([&](const auto&... figure) { (visit(figure.name, figures.*figure.member), ...); }, kFigures);
    }

    static platform::Payload Write(const BattleFigures& figures, int viewId) {
        platform::Payload data;
        ForEachFigure(figures, [&](const char*, const auto& figure) { data.values.emplace_back(figure); });
        data.values.emplace_back(viewId);
        return data;
    }

    /// Whether it holds every figure, and a view id, of the right types.
    static bool IsWellFormed(const platform::Payload& data) {
        return std::apply(
            [&](const auto&... figure) { return data.Is<typename std::decay_t<decltype(figure)>::Type..., int>(); },
            kFigures);
    }

    /// Only for a message that is well formed.
    static int ViewIdOf(const platform::Payload& data) { return data.Get<int>(kViewIdItem); }
    static void Read(const platform::Payload& data, BattleFigures& figures) {
        std::size_t next = 0;
        ForEachFigure(figures, [&]<class T>(const char*, T& figure) { figure = data.Get<T>(next++); });
    }
};

}  // namespace game
