#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

/// The progress record of the old economy, "playerInfo.dat".
///
/// The file is the class's name and then its members, each as a name, a type letter and a value. A text or an array
/// is its length followed by its bytes; numbers have four bytes, the lowest first. Members that a reader does not
/// know are passed over.
struct PlayerData_Storage {
    int32_t currentCar = 0;
    int32_t money = 0;
    int32_t TotalScore = 0;
    std::vector<bool> carsUnlocked{true, false, false, false, false, false};
    bool roundFlag = false;
    int32_t round = 0;
    int32_t level = 0;

    std::string Serialize() const;
    /// Nothing for bytes that are no whole record. One without `carsUnlocked` has it empty.
    static std::optional<PlayerData_Storage> Deserialize(std::string_view bytes);
};

}  // namespace game
