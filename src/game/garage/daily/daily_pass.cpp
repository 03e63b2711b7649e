/*
 * Runs the daily reward panel and a calendar of opened days. Both take their progress from
 * `Storage`, while the current day comes from the time server, so the buttons are drawn at the
 * start and again when a date arrives. A claim stores the day, raises the count of opened days and
 * starts a timer that closes the panel.
 */
#include "game/garage/daily/daily_pass.h"

#include "engine/scene/scene_object.h"
#include "game/game_shell/connectivity/web_date.h"
#include "game/game_shell/storage.h"
#include "game/services/analytics/analytics_manager.h"

namespace game {

using namespace engine;

namespace {

constexpr float kSecondsOpenAfterClaim = 5;

int WebDay() { return DayOfYear(GetRealTimeFromNTPServer::instance->date); }

void LogScreen(const std::string& message) { AnalyticsManager::Log(AnalyticsEvents::LogScreen, message); }

}  // namespace

bool ButtlePassPanel::IsNewDay() {
    // Any difference counts, not just a later day, so the turn of the year from 365 to 1 is a new
    // day.
    return GetRealTimeFromNTPServer::instance->IsCurrenDay() && Storage::DayofYear() != WebDay();
}

bool ButtlePassPanel::CanClaim() const { return IsNewDay() && Storage::CanOpenCar() < std::ssize(buttons); }

void ButtlePassPanel::InitDailyButtons() {
    const int claimed = Storage::CanOpenCar();
    for (int day = 0; day < std::ssize(buttons); ++day) {
        DailyRewardButton& button = *buttons[day];
        // With 2 claimed, days 0 and 1 are opened, day 2 can be opened if the day is new, and the
        // rest stay shut.
        if (day < claimed) {
            button.SetOpenedState();
        } else if (day == claimed && IsNewDay()) {
            button.SetCanOpenState();
        } else {
            button.SetNoOpenedState();
        }
        // Indices start at 0, the days shown at 1.
        button.SetDay(day + 1);
    }
    reminder->SetActive(CanClaim());
    _leavesUnclaimed = Storage::DayofYear() != WebDay();
}

void ButtlePassPanel::SubmitDay() {
    // `ShowClosePanel` acts only at 1, so this lets the timer close the panel.
    _startMaenuSceneCounter = 1;
    _leavesUnclaimed = false;
    // From here `IsNewDay` is false until the server's day changes.
    Storage::SetDayofYear(WebDay());
    Storage::SetCanOpenCar(Storage::CanOpenCar() + 1);
    reminder->SetActive(false);
    StartCloseTimer();
}

void ButtlePassPanel::StartCloseTimer() {
    // Stops an earlier countdown, so the panel gets its full five seconds.
    closeTimer.Stop();
    closeTimer = StartRoutine(CloseTimer(kSecondsOpenAfterClaim));
}

Routine ButtlePassPanel::CloseTimer(float seconds) {
    co_await Seconds(seconds);
    ShowClosePanel(false);
}

void ButtlePassPanel::ShowPanel() {
    // A countdown still running would shut the panel that is being opened.
    closeTimer.Stop();
    panel->SetActive(true);
    InitDailyButtons();
}

void ButtlePassPanel::ShowClosePanel(bool show) {
    if (_startMaenuSceneCounter == 1) panel->SetActive(show);
}

void ButtlePassPanel::OnEnable() {
    Listen(GetRealTimeFromNTPServer::OnParseDate, [this] {
        if (CanClaim()) ShowClosePanel(true);
        InitDailyButtons();
    });
}

void ButtlePassPanel::OnStart() {
    instance = this;
    InitDailyButtons();
}

// The flag adds 1 or 0. From 1 it goes to 2, where `ShowClosePanel` no longer acts.
void ButtlePassPanel::OnDisable() { _startMaenuSceneCounter += _leavesUnclaimed; }

void DailyPanelAnalytics::OnEnable() {
    LogScreen("daily_panel_opened");
    Listen(DailyRewardButton::OnClickReward, [] { LogScreen("daily_panel_clicked_x2"); });
}

void DailyPanelAnalytics::OnDisable() { LogScreen("daily_panel_closed"); }

void CalendarItem::OpenCarOnDay() {
    for (const Ref<SceneObject>& object : objectsOpens) object->SetActive(true);
    for (const Ref<SceneObject>& object : objectsOpensOff) object->SetActive(false);
    isOpen = true;
}

void CalendarItem::OnCreate() {
    if (cointText) cointText->SetText(fmt::format("{}$", coinsForDay));
}

void CalendarController::CheckCarCanBeOpen() {
    // The bound is inclusive: a count of 2 opens items 0, 1 and 2, or fewer if the list ends
    // first.
    for (int day = 0; day <= Storage::CanOpenCar() && day < std::ssize(calendarItemList); ++day) {
        calendarItemList[day]->OpenCarOnDay();
    }
}

void CalendarController::OnStart() {
    After(Seconds(0.1f), [this] { CheckCarCanBeOpen(); });
}

}  // namespace game
