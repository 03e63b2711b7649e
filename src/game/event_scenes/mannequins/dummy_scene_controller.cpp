#include "game/event_scenes/mannequins/dummy_scene_controller.h"

#include "engine/core/clock.h"
#include "engine/physics/collider.h"
#include "game/battle/game_controller.h"
#include "game/event_scenes/props/tagged_car.h"
#include "game/game_shell/bank.h"
#include "game/game_shell/extensions/set_active.h"
#include "game/game_shell/helpers/clock_text.h"
#include "game/game_shell/scenes/scene_loader.h"

namespace game {

using namespace engine;
using Result = DummySceneController::DummySceneResult;

void SceneTimer::OnEnable() {
    Listen(GameController::OnDiePlayer, [this] { _isTimerEnabled = false; });
}

void SceneTimer::OnStart() {
    _timer = _sceneTimeSec;
    _textTimer->SetText(ClockText(_timer));
}

void SceneTimer::OnFrame() {
    // The run is the player's only while they can drive: not behind the fade. An advert stops the game's time itself.
    if (!_isTimerEnabled || !SceneLoader::IsSceneShown()) return;
    _isTimerEnabled = _timer > 0;
    _textTimer->Object().SetActive(_isTimerEnabled);
    if (!_isTimerEnabled) return OnSceneTimerComplete.Raise();
    _timer -= Clock::Delta();
    _textTimer->SetText(ClockText(_timer));
}

/// A fallen mannequin's limbs are on the cars' layer too, and may slide over the line first.
void FinishLine::OnTriggerBegin(Collider& other) {
    if (other.Object().Layer() == kVehicleLayer && TaggedCar(other)) OnCrossFinishLine.Raise();
}

void DummySceneController::OnEnable() {
    Listen(SceneTimer::OnSceneTimerComplete, [this] { Complete(Result::TimeOver); });
    Listen(FinishLine::OnCrossFinishLine, [this] { Complete(Result::FinishLine); });
    Listen(GameController::OnDiePlayer, [this] { Complete(Result::Died); });
}

void DummySceneController::Complete(Result result) {
    if (_result != Result::None) return;
    _result = result;
    if (result == Result::FinishLine) {
        Bank::Add(Currency::Dollars, kDollarsPerManeken * _manekenCalculator->strikedMenekensCount());
    }
    SetAllActive(_controlPanels, false);
    _resultPanel->SetActive(true);  // First, so that the panel hears of the result.
    OnCompleteScene.Raise(result);
}

void DummyResultPanel::Show(Result result) {
    if (result == Result::None) return;
    if (result == Result::FinishLine) {
        const int count = _manekenCalculator->strikedMenekensCount();
        _textHeader->SetText(fmt::format("{} dummies shot down", count));
        return _textMoney->SetText(fmt::format("{} earned", DummySceneController::kDollarsPerManeken * count));
    }
    _textHeader->SetText(result == Result::Died ? "you died" : "time is up");
    _textMoney->SetText("0 earned");
    _manekenIco->SetActive(false);
}

}  // namespace game
