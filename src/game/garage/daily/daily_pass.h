#pragma once

#include <vector>

#include "game/garage/daily/daily_rewards.h"

namespace game {

/// The daily pass: a row of days, of which the next can be claimed on each new day. It stands outside its panel.
class ButtlePassPanel final : public engine::Component {
public:
    static inline engine::Ref<ButtlePassPanel> instance;

    // Set by the template.
    engine::Ref<engine::SceneObject> panel;
    std::vector<engine::Ref<DailyRewardButton>> buttons;
    engine::Ref<engine::SceneObject> reminder;  ///< Shown while a day can be claimed.

    /// Whether the web's date is the device's too, and no day was claimed on it.
    static bool IsNewDay();
    void InitDailyButtons();
    /// Records the day as claimed. The panel closes a little later.
    void SubmitDay();
    void ShowPanel();
    /// Closes the panel a few seconds from now, unless the player opens it again first.
    void StartCloseTimer();
    /// Opens or closes the panel unasked. That is done only on the visit after the player first left the menu without
    /// claiming, and after a claim.
    void ShowClosePanel(bool show);

private:
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;
    bool CanClaim() const;
    /// Waits `seconds` of game time, then closes the panel.
    engine::Routine CloseTimer(float seconds);

    static inline int _startMaenuSceneCounter = 0;
    engine::RoutineHandle closeTimer;
    bool _leavesUnclaimed = true;
};

/// On the panel: logs its opening and closing, and taps on the offer to double.
class DailyPanelAnalytics final : public engine::Component {
    void OnEnable() override;
    void OnDisable() override;
};

enum class BattlePassTypes { empty, Supra, VolvoTruck, Lexus, Eclipse, Hillux };

/// One day of the calendar, which is veiled until the pass reaches it.
class CalendarItem final : public engine::Component {
public:
    // Set by the template.
    BattlePassTypes passTypes = BattlePassTypes::empty;
    int coinsForDay = 0;
    engine::Ref<engine::ui::Label> cointText;  ///< Optional.
    std::vector<engine::Ref<engine::SceneObject>> objectsOpens;
    std::vector<engine::Ref<engine::SceneObject>> objectsOpensOff;

    bool isOpen = false;

    void OpenCarOnDay();
    BattlePassTypes GetBattlePassTypesOpen() const { return isOpen ? passTypes : BattlePassTypes::empty; }

private:
    void OnCreate() override;
};

/// Unveils the days that have been claimed, and the next.
class CalendarController final : public engine::Component {
public:
    // Set by the template.
    std::vector<engine::Ref<CalendarItem>> calendarItemList;

    void CheckCarCanBeOpen();

private:
    void OnStart() override;
};

}  // namespace game
