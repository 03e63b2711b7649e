#pragma once

#include "engine/scene/component.h"

namespace game {

/// Opens the game's communities. One whose address is not set is left alone.
class MoreGames final : public engine::Component {
public:
    /// The channel in the device's language.
    void URL_Open();
    void Opendiskord();
};

}  // namespace game
