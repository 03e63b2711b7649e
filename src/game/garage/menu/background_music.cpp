#include "game/garage/menu/background_music.h"

#include "engine/core/random.h"
#include "game/services/audio/audio_controller_base.h"

namespace game {

void BackgroundMusic::PlayMusic() {
    if (!_music.empty()) AudioControllerBase::PlayMusic(_music.front(), 1, false);
}

void BackgroundMusic::OnStart() { engine::Random::Shuffle(_music); }

}  // namespace game
