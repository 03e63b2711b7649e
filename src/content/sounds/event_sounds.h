#pragma once

#include <vector>

#include "engine/audio/audio_clip.h"

namespace content {

/// The sounds of the foundry, the mannequin run and the graveyard.
struct EventSounds {
    engine::Clip siren, slam, sizzle, foundry;
    engine::Clip clatter, crowd;
    engine::Clip grenade, soul, rattle, shield, warp, whistle, steam, night;

    static const EventSounds& Get();
    std::vector<engine::Clip> All() const;
};

}  // namespace content
