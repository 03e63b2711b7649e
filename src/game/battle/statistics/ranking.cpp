/*
 * Turns each car into three numbers that compare from left to right, then sorts by them and, on a
 * tie, by the lower-cased name.
 */
#include "game/battle/statistics/ranking.h"

namespace game {
namespace {

/// The lower the better, and each number counts before the next.
std::array<int64_t, 3> Standing(const ButtleCarContainer& car, CompetitionType mode) {
    constexpr int kUnfinished = 1000;
    // Negated so that the larger figure sorts first, and widened before that, so that no int
    // overflows.
    const auto most = [](int figure) { return -int64_t{figure}; };
    switch (mode) {
        case CompetitionType::DeathMatch: return {car._dead, most(car._kills)};
        case CompetitionType::FirstReachTarget:
            // Index 0 becomes 1000, which puts a car with index 3 ahead of it.
            return {car._raceIndex == 0 ? kUnfinished : car._raceIndex, car._dead, most(car._score)};
        case CompetitionType::TillNumberKills: return {most(car._kills), most(car._score)};
        case CompetitionType::CollectItems: return {most(car._raceIndex), most(car._score)};
        default: return {most(car._score)};
    }
}

}  // namespace

void Rank(Standings& standings, CompetitionType mode) {
    std::ranges::stable_sort(standings, {}, [mode](const auto& car) {
        return std::pair{Standing(*car, mode), engine::ToLower(car->_name)};
    });
}

}  // namespace game
