/*
 * Draws a draggable overlay in immediate mode and collects errors from the log. Late frames move
 * the button and refresh the figures about once a second, while OnGUI only draws what they left.
 * Opening the error log copies the text, replaces the whole overlay and suspends the UI event
 * system until CloseErrorsLog restores it.
 */
#include "game/framework/hidden_menu/test_helper.h"

#include "engine/core/clock.h"
#include "engine/core/screen.h"
#include "engine/input/input.h"
#include "engine/scene/world.h"
#include "engine/ui/event_system.h"
#include "game/framework/core/ads_interop.h"
#include "game/services/audio/audio_controller_base.h"
#include "platform/device/device.h"

namespace game {

using namespace engine;
using ui::Immediate;
using TestHelper = HiddenInformation::TestHelper;

namespace {

// Below 15 is red, 15 to 49 orange, and 50 or more keeps the plain colour.
std::string DescribeFrameRate(int fps) {
    const std::string text = fmt::format(" FPS: {}", fps);
    return fps >= 50 ? text : fmt::format("<color={}>{}</color>", fps < 15 ? "red" : "orange", text);
}

}  // namespace

void TestHelper::OnEnable() {
    const Vec2 screen{Screen::Size()};
    maxLogLineCount = screen.x < screen.y ? 55 : 110;
    // On a 1080 by 2400 screen the button is 156 wide and 64.8 high, which makes the font size 32.
    mainBtnRect = {0.01f * screen.x, 0.5f * screen.y, 0.065f * std::max(screen.x, screen.y),
                   0.06f * std::min(screen.x, screen.y)};
    systemInfoRect = {5, 0, 0.5f * screen.x, 0.5f * screen.y};
    Listen(Log::OnMessage, &TestHelper::HandleLog);
    // The flag adds 1 when an ad appears and 0 when it goes, so each showing counts once.
    Listen(AdsInterop::OnFullscreenAdVisibilityChanged, [this](bool visible) { interShownCount += visible; });
    Listen(Immediate::OnPass, &TestHelper::OnGUI);
}

void TestHelper::HandleLog(LogLevel type, std::string_view condition) {
    if (type < LogLevel::Error) return;
    ++errorsCount;
    errorsList += fmt::format("-- {}\n\n", condition);
    // The division estimates wrapped lines: 120 characters at 55 a line add 2.
    additionalLine += static_cast<int>(condition.size()) / maxLogLineCount;
}

void TestHelper::OnLateFrame() {
    FollowDrag();
    // Unscaled time keeps the samples coming when the slider has set the time scale to 0.
    if (Clock::UnscaledTime() > nextUpdateTime) TakeSample();
}

void TestHelper::FollowDrag() {
    if (Input::Touches().empty()) return startTouch.reset();
    const Touch& touch = Input::Touches().front();
    // Touches measure y from the opposite edge to the overlay's rectangles, so it is flipped
    // before the two are compared.
    const Vec2 pointer{touch.position.x, static_cast<float>(Screen::Height()) - touch.position.y};
    if (touch.phase == TouchPhase::Began && mainBtnRect.Contains(pointer)) {
        // Keeping the offset stops the button from jumping to the finger: corner (10, 1200) and
        // pointer (50, 1230) give (-40, -30), so a pointer at (200, 900) puts the corner at (160,
        // 870).
        startTouch = Vec2{mainBtnRect.x, mainBtnRect.y} - pointer;
    }
    if (!startTouch) return;
    mainBtnRect.x = pointer.x + startTouch->x;
    mainBtnRect.y = pointer.y + startTouch->y;
}

void TestHelper::TakeSample() {
    nextUpdateTime = Clock::UnscaledTime() + 1;
    // The floor on the frame time prevents a division by zero and caps the figure at about 10000.
    // It is taken even when the overlay is closed, as the button then shows it.
    lastFPS = static_cast<int>(1 / std::max(Clock::UnscaledDelta(), 1e-4f));
    if (!open) return;
    const int seconds = static_cast<int>(Clock::UnscaledTime());
    totalSystemInfo = fmt::format("Scene: <b>{}</b> : {} sec\nInter count {}\nTime: {:02}:{:02}{}",
                                  World::ActiveScene().Name(), static_cast<int>(World::TimeSinceSceneLoad()),
                                  interShownCount, seconds / 60, seconds % 60, DescribeFrameRate(lastFPS));
}

void TestHelper::OnGUI() {
    if (errorContent) return ShowErrorsLog();
    open = Immediate::Toggle(mainBtnRect, open, open ? "Hide" : std::to_string(lastFPS), FontSize());
    if (open) {
        Immediate::Text(systemInfoRect, totalSystemInfo, FontSize());
        ShowTimeScale();
    }
    if (errorsCount > 0) ShowErrorButtons();
}

void TestHelper::ShowTimeScale() {
    constexpr float kStep = 0.5f;
    const auto [x, y, width, height] = mainBtnRect;
    const float shown = Clock::TimeScale() / kStep;
    const float chosen = Immediate::Slider({x + 1.1f * width, y, 3 * width, height}, shown, 0, 6);
    if (chosen != shown) {
        // Slider steps are halves: 3.7 is floored to 3 and sets 1.5. Writing only on a change
        // leaves a scale set elsewhere alone.
        Clock::SetTimeScale(std::floor(chosen) * kStep);
        // The exchange yields false just once, so this helper switches the audio groups over at
        // its first change only.
        if (!std::exchange(firstChange, true)) AudioCoreBridge::ChangeHandleTimeScaleForAudio(true);
    }
    Immediate::Text({x + 1.1f * width, y - height, 3 * width, height},
                    fmt::format("<b>Scale x{:g}</b>", Clock::TimeScale()), FontSize());
}

void TestHelper::ShowErrorButtons() {
    const auto [x, y, width, height] = mainBtnRect;
    if (Immediate::Button({x, y + height + 3, 2 * width, height}, fmt::format("ERRORS: {}", errorsCount), FontSize())) {
        // A copy, so errors that arrive while the log is open do not outgrow the height measured
        // here.
        errorContent = errorsList;
        const auto lines = static_cast<float>(std::ranges::count(errorsList, '\n') + additionalLine);
        scrollPosition = _logHeight = Immediate::LineHeight(FontSize()) * lines;
        eventSystem = ui::EventSystem::Current();
        if (eventSystem) eventSystem->SetEnabled(false);
    }
    if (Immediate::Button({x, y + 2 * height + 6, 2 * width, height}, "Click to copy", FontSize())) {
        platform::Device::SetClipboard(errorsList);
    }
}

void TestHelper::ShowErrorsLog() {
    const Vec2 screen{Screen::Size()};
    const Area content{0, 0, 0.95f * screen.x, _logHeight};
    scrollPosition = Immediate::BeginScroll({5, 0, screen.x - 15, screen.y}, scrollPosition, _logHeight);
    const bool close = Immediate::Button({0, 0, content.width - 20, content.height}, "", FontSize());
    Immediate::Text(content, *errorContent, FontSize());
    Immediate::EndScroll();
    // Closing waits until the text is drawn and the scroll ended, because it empties errorContent.
    if (close) CloseErrorsLog();
}

void TestHelper::CloseErrorsLog() {
    errorContent.reset();
    // The exchange makes a repeated call harmless; OnDisable also comes here, so removing the
    // helper with the log open still gives the UI its input back.
    if (const auto suspended = std::exchange(eventSystem, nullptr)) suspended->SetEnabled(true);
}

void AudioCoreBridge::ChangeHandleTimeScaleForAudio(bool handle) {
    for (AudioStreamContainer* group : AudioControllerBase::GetGroups()) group->SetHandleTimeScale(handle);
}

}  // namespace game
