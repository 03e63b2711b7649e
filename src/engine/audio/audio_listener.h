#pragma once

#include "engine/audio/sound_place.h"
#include "engine/scene/component.h"

namespace engine {

/// The player's ears. Of several, the one enabled last hears.
class AudioListener : public Component {
private:
    friend class Audio;

    static void PlaceEars();
    void OnEnable() override;
    void OnDisable() override;

    SoundPlace _place;
};

}  // namespace engine
