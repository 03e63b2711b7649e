#pragma once

#include <vector>

#include "engine/audio/audio_clip.h"

namespace content {

/// The sounds of levels and screens.
struct GameSounds {
    engine::Clip click, coin, pickup, repair, countdownTick, countdownGo, fanfare;
    engine::Clip explosion, horn, splash, whoosh;
    engine::Clip hydraulics, propellers;
    std::vector<engine::Clip> menuTracks;  ///< Each loops without a seam.

    static const GameSounds& Get();
    std::vector<engine::Clip> All() const;
};

/// Makes the sounds known by name, as those that belong to no language.
void RegisterSounds();

}  // namespace content
