#include "game/garage/menu/background_music.h"

#include "engine/core/random.h"
#include "game/services/audio/audio_controller_base.h"

namespace game {

using namespace engine;

void BackgroundMusic::PlayMusic() {
    // Called from the end of the running routine too, which then ends on its own.
    _playing.Stop();
    _playing = StartRoutine(Play());
}

Routine BackgroundMusic::Play() {
    if (_music.empty()) co_return;
    if (const Clip track = AudioControllerBase::GetSound(_music.front())) {
        AudioControllerBase::PlayMusic(track, 1, false);
    } else {
        _music.erase(_music.begin());  // It has been reported, and would be again in every frame.
    }
    co_await NextFrame();
    OnTrackComplete.Raise();
}

void BackgroundMusic::OnEnable() {
    Listen(OnTrackComplete, &BackgroundMusic::PlayMusic);
    // Coming back after being switched off: the routine that was waiting then found no one to answer it.
    if (_shuffled && !_playing.IsRunning()) PlayMusic();
}

void BackgroundMusic::OnStart() {
    Random::Shuffle(_music);
    _shuffled = true;
    PlayMusic();
}

}  // namespace game
