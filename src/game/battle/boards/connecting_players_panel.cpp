/*
 * Fills the table from the standings, one line at a time, and then closes it. Offline, or as the
 * master, Fill waits a reading time and sends BATTLE_COUNTDOWN itself; another client waits for
 * that event. The routine, the event and a tap all end in ClosePanel, where the root's active
 * state keeps OnCloseRatingPanel from being raised again for a closed table.
 */
#include "game/battle/boards/connecting_players_panel.h"

#include "engine/tween/tween.h"
#include "game/battle/competitions/start_battle_countdown.h"
#include "game/battle/statistics/battle_statistics.h"
#include "game/game_shell/save_manager.h"
#include "game/game_shell/var_static.h"
#include "game/multiplayer/raise_event_sender.h"
#include "platform/realtime/realtime.h"

namespace game {

using namespace engine;
using platform::Realtime;

void ConnectingPlayersPanel::OnEnable() {
    _okButton->SetActive(!VarStatic::Multyplayer);
    Listen(BattleStatistics::OnFillButtleStatistics, [this](const Standings& standings) {
        // Once the table has lines, further standings do not start another fill.
        if (_lines.empty() && !StartsWithoutCountdown()) StartRoutine(Fill(standings));
    });
    Listen(BattleStatistics::OnUpdateButtleStatistics, &ConnectingPlayersPanel::Sort);
    Listen(Realtime::Client().OnEvent, &ConnectingPlayersPanel::OnEvent);
}

void ConnectingPlayersPanel::OnEvent(const platform::RoomEvent& event) {
    if (event.code != EventType::BATTLE_COUNTDOWN) return;
    // Remembered because the event may come while the table fills, when ClosePanel refuses. Fill
    // then finds the flag, skips the pause and closes.
    _masterHasStarted = true;
    ClosePanel();
}

void ConnectingPlayersPanel::OnStart() {
    if (StartsWithoutCountdown()) return ClosePanel();
    // A drive alone has no table, and no start to wait for.
    if (!VarStatic::SpawnBot && !VarStatic::Multyplayer) _root->SetActive(false);
}

Routine ConnectingPlayersPanel::Fill(Standings standings) {
    constexpr float kReadingTime = 2;
    for (const auto& car : standings) co_await SlideIn(car);
    // Set before the calls below, as Sort does nothing without it and ClosePanel refuses a table
    // with lines.
    _isAllColumsShowed = true;
    Sort();

    // The master's role may come to this client while it waits.
    co_await Until([this] { return _masterHasStarted || !VarStatic::Multyplayer || Realtime::Client().IsMaster(); });
    if (!_masterHasStarted) {
        co_await Seconds(kReadingTime);
        SendRequest();
    }
    ClosePanel();
}

Routine ConnectingPlayersPanel::SlideIn(std::shared_ptr<const ButtleCarContainer> car) {
    constexpr float kSlideTime = 0.3f;
    constexpr Vec2 kSlide{0, 150};
    // The size is read before the line is added: the third line finds 2 and rests at -180 - 50 * 2
    // = -280, having started from -430.
    const Vec2 place{0, kFirstLineY - kLinePitch * static_cast<float>(_lines.size())};
    PanelLine& line = *_lines.emplace_back(PanelLine::Create(_horizontalPanel, *_imageRoot, car, _playerLineColor));
    line.CustomizeColumn(SaveManager::CompetitionType);

    const Tween slide =
        ui::Box::Of(line.Object()).SetAnchoredPosition(place - kSlide).SlideTo(place, kSlideTime).SetEase(Ease::Linear);
    co_await Seconds(kSlideTime);
    // The slide ends before the line changes parents, so that it no longer moves a line that
    // _verticalPanel holds.
    slide.Kill();
    line.Object().SetParent(_verticalPanel);
}

void ConnectingPlayersPanel::Sort() {
    if (_isAllColumsShowed && _root->IsActive()) Reorder(_lines, &PanelLine::UpdateUI);
}

void ConnectingPlayersPanel::ClosePanel() {
    if (!_root->IsActive() || (!_lines.empty() && !_isAllColumsShowed)) return;
    _root->SetActive(false);
    OnCloseRatingPanel.Raise();
}

void ConnectingPlayersPanel::OnClickFade() {
    if (!VarStatic::Multyplayer) ClosePanel();
}

void ConnectingPlayersPanel::SendRequest() { RaiseEventSender::SendRequest(EventType::BATTLE_COUNTDOWN); }

}  // namespace game
