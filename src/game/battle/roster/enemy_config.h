#pragma once

#include <string>

#include "engine/core/ref.h"

namespace engine::ui {
class Box;
class InputField;
}  // namespace engine::ui

namespace game {

/// A developer's say on the number of bots, for the rest of the run.
class EnemyConfig {
public:
    static constexpr int kFewest = 3;
    static constexpr int kMost = 7;

    static inline bool IsEnemyCountConfig = false;
    static inline int EnemyCount = kFewest;

    static void SetEnemyCount(int count);
    /// Its row of the hidden menu. Building it puts the override in force.
    static void HideSettingsButton(engine::ui::Box& parent);

private:
    static void OnToggleChange(bool on);
    static void OnValueChange(const std::string& text);
    static void OnInputEndEdit(const std::string& text);
    static void ShowCount();

    static inline engine::Ref<engine::ui::InputField> _inputField;
};

}  // namespace game
