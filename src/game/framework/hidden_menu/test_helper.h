#pragma once

#include <optional>

#include "engine/core/log.h"
#include "engine/ui/immediate.h"
#include "game/framework/hidden_menu/hidden_information.h"

namespace engine::ui {
class EventSystem;
}

namespace game {

/// A tester's overlay: the frame rate, the scene and its time, a slider for the time scale, and the errors so far.
class HiddenInformation::TestHelper final : public engine::Component {
    using Area = engine::ui::Immediate::Area;

    void OnEnable() override;
    void OnDisable() override { CloseErrorsLog(); }
    void OnLateFrame() override;

    void HandleLog(engine::LogLevel type, std::string_view condition);
    void FollowDrag();
    void TakeSample();
    void OnGUI();
    void ShowTimeScale();
    void ShowErrorButtons();
    void ShowErrorsLog();
    void CloseErrorsLog();
    float FontSize() const { return std::floor(mainBtnRect.height * 0.5f); }

    Area mainBtnRect;
    Area systemInfoRect;
    std::optional<engine::Vec2> startTouch;  ///< From the pointer to the button's corner, while it is dragged.
    bool open = true;
    bool firstChange = false;

    int interShownCount = 0;
    int lastFPS = 0;
    float nextUpdateTime = 0;
    std::string totalSystemInfo;

    int errorsCount = 0;
    std::string errorsList;
    int additionalLine = 0;  ///< An estimate of the lines that wrapping adds.
    int maxLogLineCount = 55;
    std::optional<std::string> errorContent;  ///< The log as it was opened, while it is.
    float _logHeight = 0;
    float scrollPosition = 0;
    engine::Ref<engine::ui::EventSystem> eventSystem;  ///< Switched off while the log is open.
};

/// The framework's one way to the audio service.
class AudioCoreBridge {
public:
    static void ChangeHandleTimeScaleForAudio(bool handle);
};

}  // namespace game
