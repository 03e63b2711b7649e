#include "game/battle/roster/enemy_config.h"

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/ui/input_field.h"
#include "game/framework/views/canvas_constructor.h"

namespace game {

void EnemyConfig::SetEnemyCount(int count) {
    EnemyCount = std::clamp(count, kFewest, kMost);
    engine::Log::Info("{}", EnemyCount);
}

void EnemyConfig::HideSettingsButton(engine::ui::Box& parent) {
    _inputField = CanvasConstructor::AddInputField(parent);
    ShowCount();
    CanvasConstructor::AddToggle(parent, "ENEMY COUNT CONFIG", std::exchange(IsEnemyCountConfig, true),
                                 [](CanvasConstructor::ChangeToggle&, bool on) { OnToggleChange(on); });
    OnToggleChange(true);
}

void EnemyConfig::OnToggleChange(bool on) {
    const auto wire = [on](auto& event, void (*handler)(const std::string&)) {
        on ? event.Add(handler) : event.Remove(handler);
    };
    wire(_inputField->OnValueChanged, OnValueChange);
    wire(_inputField->OnEndEdit, OnInputEndEdit);
}

void EnemyConfig::OnValueChange(const std::string& text) {
    if (text.empty()) return;
    if (const auto digit = engine::ParseNumber<int>(text); digit && text.size() == 1) SetEnemyCount(*digit);
    ShowCount();
}

void EnemyConfig::OnInputEndEdit(const std::string& text) {
    const int count = engine::ParseNumber<int>(text).value_or(0);
    if (text.size() > 1 || (count >= kFewest && count <= kMost)) OnValueChange(text);
}

void EnemyConfig::ShowCount() { _inputField->SetTextSilently(std::to_string(EnemyCount)); }

}  // namespace game
