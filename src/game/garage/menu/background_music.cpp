#include "game/garage/menu/background_music.h"

#include "engine/core/random.h"
#include "game/services/audio/audio_controller_base.h"

namespace game {

void BackgroundMusic::PlayMusic() {
    if (_music.empty()) return;
    if (const engine::Clip track = AudioControllerBase::GetSound(_music.front())) {
        AudioControllerBase::PlayMusic(track, 1, false);
    } else {
        _music.erase(_music.begin());  // It has been reported, and would be again in every frame.
    }
}

void BackgroundMusic::OnStart() { engine::Random::Shuffle(_music); }

}  // namespace game
