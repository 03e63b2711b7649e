#pragma once

#include "engine/ui/label.h"
#include "game/framework/views/click_handlers.h"

namespace game {

/// Steps through the quality levels. The choice is stored at once, and takes effect when the menu is closed.
class QualitySettingsMenu : public engine::Component {
public:
    static constexpr const char* settingLevelPref = "QualitySettingsLevel";

    // Set by the template.
    engine::Ref<engine::ui::Label> levelName;
    engine::Ref<engine::ui::Box> fillProgress;
    engine::Ref<PointerClickHandler> increaseLevel;
    engine::Ref<PointerClickHandler> decreaseLevel;

    int targetLevel() const { return _targetLevel; }
    /// Kept within the levels that exist.
    void SetLevel(int level);
    void IncreaseLevel() { SetLevel(_targetLevel + 1); }
    void DecreseLevel() { SetLevel(_targetLevel - 1); }
    virtual std::string GetLevelName(int level) const;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    int _targetLevel = 0;
};

}  // namespace game
