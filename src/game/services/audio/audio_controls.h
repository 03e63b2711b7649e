#pragma once

#include "game/framework/views/click_handlers.h"

namespace game {

/// A toggle that is on while its sound is off.
class AudioToggle final : public ToggleButton {
public:
    enum class Toggles { MusicDeprecated = 0, Sounds = 1, Vibro = 2, FX = 3, Music = 4, Voice = 5 };

    // Set by the template.
    Toggles ToggleType = Toggles::Sounds;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnValueChanged(bool val) override;
    bool IsSilenced() const;

    bool active = false;
};

/// Answers a tap with the click and a short buzz.
class ButtonClickSound final : public PointerClickBase {
    void Click(const engine::ui::Pointer&) override;
};

}  // namespace game
