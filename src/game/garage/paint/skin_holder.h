#pragma once

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/color.h"
#include "engine/ui/sprite.h"

namespace engine {
class Texture;
}

namespace game {

inline constexpr int kNoSkin = -1;
/// A skin is known in the player's purchases by its number, so each kind of car keeps a block of numbers to itself.
inline constexpr int kSkinsPerCar = 100;

/// Whether `index` can be the number of a skin of some car.
bool IsSkinNumber(int index);

/// One skin.
struct TexturePriceHolder {
    int _textureGlobalIndex = 0;  ///< Its identity among the skins of all cars.
    bool _hide = false;           ///< It has no button, and counts as owned.
    std::shared_ptr<engine::Texture> _skinTxtr;
    engine::ui::SpritePtr _skinIcon;
    engine::Color _defaultColor = engine::kWhite;  ///< The paint that goes with it.
    int _price = 500;                              ///< Dollars.

    void SetGlobalIndex(int index) { _textureGlobalIndex = index; }
};

void to_json(nlohmann::ordered_json& record, const TexturePriceHolder& skin);
void from_json(const nlohmann::ordered_json& record, TexturePriceHolder& skin);

/// The skins of one car.
struct SkinHolder {
    std::string _carName;  ///< An asset name.
    int _defautSkin = kNoSkin;
    std::vector<TexturePriceHolder> _skinsHolder;

    /// Null for an index that names no skin.
    const TexturePriceHolder* Skin(int index) const {
        return index >= 0 && index < std::ssize(_skinsHolder) ? &_skinsHolder[index] : nullptr;
    }
};

struct SkinHolderSO {
    std::vector<SkinHolder> _skinHolders;

    /// Null for a car without skins.
    const SkinHolder* Find(const std::string& carName) const {
        const auto found = std::ranges::find(_skinHolders, carName, &SkinHolder::_carName);
        return found == _skinHolders.end() ? nullptr : &*found;
    }
};

}  // namespace game
