#pragma once

#include "engine/ui/label.h"
#include "game/event_scenes/mannequins/maneken_calculator.h"

namespace game {

/// The clock of the mannequin run. It stops when the player's car dies.
class SceneTimer : public engine::Component {
public:
    static inline engine::Event<> OnSceneTimerComplete;

    // Set by the template.
    float _sceneTimeSec = 15;
    bool _isTimerEnabled = false;
    engine::Ref<engine::ui::Label> _textTimer;

private:
    void OnEnable() override;
    void OnStart() override;
    void OnFrame() override;

    float _timer = 0;  ///< Seconds left.
};

/// A trigger across the end of the run.
class FinishLine : public engine::Component {
public:
    static inline engine::Event<> OnCrossFinishLine;

private:
    void OnTriggerBegin(engine::Collider& other) override;
};

/// Ends the mannequin run, once. Only the finish pays.
class DummySceneController : public engine::Component {
public:
    enum class DummySceneResult { None, FinishLine, Died, TimeOver };
    static constexpr int kDollarsPerManeken = 2;

    static inline engine::Event<DummySceneResult> OnCompleteScene;

    // Set by the template.
    std::vector<engine::Ref<engine::SceneObject>> _controlPanels;  ///< Hidden at the end.
    engine::Ref<engine::SceneObject> _resultPanel;
    engine::Ref<ManekenCalculator> _manekenCalculator;

private:
    void OnEnable() override;
    void Complete(DummySceneResult result);

    DummySceneResult _result = DummySceneResult::None;
};

class DummyResultPanel : public engine::Component {
public:
    // Set by the template.
    engine::Ref<engine::ui::Label> _textHeader;
    engine::Ref<engine::ui::Label> _textMoney;
    engine::Ref<engine::SceneObject> _manekenIco;
    engine::Ref<ManekenCalculator> _manekenCalculator;

private:
    void OnEnable() override { Listen(DummySceneController::OnCompleteScene, &DummyResultPanel::Show); }
    void Show(DummySceneController::DummySceneResult result);
};

}  // namespace game
