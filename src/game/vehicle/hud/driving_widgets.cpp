/*
 * Handles the driving screen's sliding button panel, frame rate and quality switches, and menu.
 * Clicks and keys change the engine's settings or show and hide objects. Quality and the chosen
 * gamepads go through stored preferences, while the frame rate cap is not stored and is chosen
 * anew at each start.
 */
#include "game/vehicle/hud/driving_widgets.h"

#include "engine/core/clock.h"
#include "engine/input/input.h"
#include "engine/render/quality.h"
#include "engine/scene/frame_loop.h"
#include "engine/scene/world.h"
#include "engine/ui/box.h"
#include "engine/ui/control.h"
#include "engine/ui/label.h"
#include "platform/device/device.h"
#include "platform/storage/preferences.h"

namespace game {

using namespace engine;
using platform::Device;
using platform::Preferences;

void MobileButtonsPanel::OnStart() {
    ui::Box& box = ui::Box::Of(Object());
    // The panel is put in its closed place first, so the slide started by `SetOpen` has no
    // distance to cover.
    box.SetAnchoredPosition({box.AnchoredPosition().x, CloseY});
    SetOpen(false);
    OpenButton->OnClick.Add(this, [this] { SetOpen(true); });
    CloseButton->OnClick.Add(this, [this] { SetOpen(false); });
}

void MobileButtonsPanel::SetOpen(bool open) {
    OpenButton->Object().SetActive(!open);
    CloseButton->Object().SetActive(open);
    // Two slides with different targets would pull the panel both ways, so the old one ends first.
    // The new one starts from wherever the panel stands.
    _slide.Stop();
    _slide = StartRoutine(SlideTo(open ? OpenY : CloseY));
}

Routine MobileButtonsPanel::SlideTo(float y) {
    ui::Box& box = ui::Box::Of(Object());
    // The exact comparison can end the loop because `MoveTowards` lands on the target instead of
    // passing it.
    for (Vec2 position = box.AnchoredPosition(); position.y != y;) {
        position.y = MoveTowards(position.y, y, OpenCloseSpeed * Clock::Delta());
        box.SetAnchoredPosition(position);
        co_await NextFrame();
    }
}

void TargetFrameSwitch::OnStart() { Apply(Device::IsPhone() ? 30 : 60); }

// Any cap other than 60 turns into 60, so the switch settles on its two values after one click.
void TargetFrameSwitch::OnPointerClick(const ui::Pointer&) { Apply(FrameLoop::FrameRateCap() == 60 ? 30 : 60); }

void TargetFrameSwitch::Apply(int cap) {
    FrameLoop::SetFrameRateCap(cap);
    CurrentFpsText->SetText(fmt::format("Max FPS: {}", cap));
}

// The default of -1 marks a choice never made. That, or a stored number outside the known levels,
// gives the engine's current level, so the result can be used as a level.
int QualitySwitch::QualityIndex() {
    const int stored = Preferences::GetInt("Quality", -1);
    return stored >= 0 && stored < Quality::kLevelCount ? stored : Quality::Level();
}

void QualitySwitch::SetQualityIndex(int index) { Preferences::SetInt("Quality", index); }

void QualitySwitch::OnPointerClick(const ui::Pointer&) {
    // The remainder wraps the highest level round to the lowest: with five levels, 4 leads to 0.
    // The choice is stored before `Apply`, which reads it back.
    SetQualityIndex((QualityIndex() + 1) % Quality::kLevelCount);
    Apply();
}

void QualitySwitch::Apply() {
    static constexpr const char* kNames[Quality::kLevelCount] = {"Lowest", "Low", "Medium", "High", "Highest"};
    Quality::SetLevel(QualityIndex());
    CurrentFpsText->SetText(fmt::format("Quality: {}", kNames[Quality::Level()]));
}

int Menu::LastSelectedGamepadP1() { return Preferences::GetInt("GamePadP1"); }

void Menu::SetLastSelectedGamepadP1(int gamepad) { Preferences::SetInt("GamePadP1", gamepad); }

int Menu::LastSelectedGamepadP2() { return Preferences::GetInt("GamePadP2"); }

void Menu::SetLastSelectedGamepadP2(int gamepad) { Preferences::SetInt("GamePadP2", gamepad); }

void Menu::OnCreate() {
    if (CanHideMainMenu) MainParent->SetActive(false);
    if (HelpUIParent && Device::IsPhone()) HelpUIParent->SetActive(false);
    for (const ButtonScene& entry : ButtonScenes) {
        // The scene is captured by value because `entry` is gone by the time of the click.
        entry.Btn->OnClick.Add(this, [scene = entry.Scene] { World::LoadScene(scene); });
    }
}

void Menu::OnFrame() {
    if (HelpUIParent && Input::WasPressed(Key::F1)) HelpUIParent->SetActive(!HelpUIParent->IsActive());
    if (CanHideMainMenu && Input::WasPressed(Key::Escape)) {
        // Escape always closes an open menu, but opens a closed one only if there is more than one
        // scene.
        MainParent->SetActive(!MainParent->IsActive() && World::SceneNames().size() > 1);
    }
}

}  // namespace game
