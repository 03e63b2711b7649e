#pragma once

#include <functional>

#include "game/framework/scenes/transition_handler.h"

namespace engine {
struct SceneOperation;
}

namespace game {

/// The usual transition: offers, loadables, and then the target in place of every loaded scene.
class TransitionHandlerMain : public TransitionHandler {
public:
    TransitionHandlerMain(std::string scene, float duration) : TransitionHandler(std::move(scene), duration) {}

    TransitionHandler& AllowSceneActivation(bool allow = true) override;

protected:
    /// The scene's own progress shows as `offset + share * progress`.
    engine::Routine LoadTarget(float offset, float share);

private:
    void PrepareTransition() override;
    engine::Routine LoadAction() override;
    void ChangeScene();
    /// Falls back to the project's first scene. False when that is missing too.
    bool StartLoad();

    std::shared_ptr<engine::SceneOperation> operation;
};

/// Frees the old scene first, so that two are never in memory together.
class TransitionViaEmpty : public TransitionHandlerMain {
public:
    using TransitionHandlerMain::TransitionHandlerMain;

private:
    void PrepareTransition() override;
    engine::Routine LoadAction() override;
    void SceneFaded();
    engine::Routine LoadEmptyScene(std::string current_scene);
};

/// Covers and uncovers the screen without a change of scene, perhaps with an advert between.
class SimulationTransitionHandler : public TransitionHandler {
public:
    using Action = std::function<void()>;

    SimulationTransitionHandler(Action screen_changed, Action show_ads, float duration);

protected:
    virtual void ScreenGotObscured();
    /// The loadables, then what is left of the shortest time on screen, counted from `startTime`.
    engine::Routine WaitUntilReady(float startTime);
    void CompleteAndCallBack();

private:
    void PrepareTransition() override;
    engine::Routine LoadAction() override;

    Action screen_changed;
    Action show_ads;
};

/// The same, asking the offers. An offer's scene is shown on top of the present one until the offer completes.
class SimulationTransitionOffersHandler : public SimulationTransitionHandler {
public:
    SimulationTransitionOffersHandler(std::string transition_name, Action screen_changed, float duration);

    void CompleteOffer(ISceneOffer& sceneOffer) override;

private:
    void ScreenGotObscured() override;
    engine::Routine LoadAction() override;
    engine::Routine LoadOfferScene(std::shared_ptr<engine::SceneOperation> operation);

    std::string transition_name;
};

}  // namespace game
