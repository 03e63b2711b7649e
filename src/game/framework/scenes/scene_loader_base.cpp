/*
 * Starts, tracks and ends scene transitions, one at a time. The switching and simulating methods
 * each build a handler and pass it to `ApplyTransition`, which keeps it in `transition_handler`,
 * the state that the target scene queries share. The slot stays taken until `CompleteTransition`
 * empties it, so a transition that never gets there blocks the ones after it. Progress and the
 * obscured screen are passed on to listeners as events.
 */
#include "game/framework/scenes/scene_loader_base.h"

#include "engine/core/assets.h"
#include "engine/scene/world.h"
#include "game/framework/core/coroutine_handler.h"
#include "game/framework/scenes/loader_log.h"
#include "game/framework/scenes/transitions.h"
#include "platform/device/movie_player.h"

namespace game {

using namespace engine;

namespace {

std::string Describe(const TransitionHandler& handler) {
    return ShortTypeName(typeid(handler)) + ": " + handler.target_scene;
}

}  // namespace

void SceneLoaderBase::StaticAwake() {
    AwakeStatic::Done();
    // At the end of the frame, so that the other entries have registered their loadables.
    if (GetCurrentSceneName() == zero_scene) CoroutineHandler::Start(EndOfFrame(), SwithToFirstScene);
}

SceneLoaderBase::Transition SceneLoaderBase::SwitchToScene(const std::string& target_scene, float fade_duration,
                                                           LoadMode /*scene_load_mode*/) {
    return ApplyTransition(std::make_shared<TransitionHandlerMain>(target_scene, fade_duration));
}

SceneLoaderBase::Transition SceneLoaderBase::SwitchToScene(const std::string& target_scene,
                                                           TransitionMethod transition_type, float fade_duration,
                                                           LoadMode /*scene_load_mode*/) {
    // Default is resolved first, because the project's setting may itself be None, which then
    // means a fade of 0.
    if (transition_type == TransitionMethod::Default) transition_type = QelSettings::settings().transition_method;
    return SwitchToScene(target_scene, transition_type == TransitionMethod::None ? 0 : fade_duration);
}

SceneLoaderBase::Transition SceneLoaderBase::SwitchViaEmpty(const std::string& target_scene) {
    return ApplyTransition(std::make_shared<TransitionViaEmpty>(target_scene, -1));
}

SceneLoaderBase::Transition SceneLoaderBase::SimulateTransition(Action on_screen_obscured, Action show_ads,
                                                                float override_duration) {
    return ApplyTransition(std::make_shared<SimulationTransitionHandler>(std::move(on_screen_obscured),
                                                                         std::move(show_ads), override_duration));
}

SceneLoaderBase::Transition SceneLoaderBase::SimulateTransition(const std::string& name, Action on_screen_obscured,
                                                                float override_duration) {
    return ApplyTransition(
        std::make_shared<SimulationTransitionOffersHandler>(name, std::move(on_screen_obscured), override_duration));
}

// Returns whatever holds the slot afterwards. A refused call therefore gets the running
// transition, not its own, and an invalid handler with nothing running gives null; a caller that
// must know compares the result with what it asked for.
SceneLoaderBase::Transition SceneLoaderBase::ApplyTransition(Transition handler) {
    if (transition_handler) {
        LoaderError("There is still a transition to the scene, so the next transition is impossible!");
    } else if (handler->IsValid()) {
        transition_handler = std::move(handler);
        LoaderLog("Apply {}", Describe(*transition_handler));
    }
    return transition_handler;
}

std::string SceneLoaderBase::GetCurrentSceneName() { return World::ActiveScene().Name(); }

std::string SceneLoaderBase::GetTargetSceneName() {
    // Outside a transition the target equals the current scene, so comparing the two shows no
    // move.
    return transition_handler ? transition_handler->target_scene : GetCurrentSceneName();
}

void SceneLoaderBase::SetTargetScene(const std::string& scene) {
    if (!transition_handler)
        return LoaderError("You can set the target scene only when switching the scene transition.");
    // Redirects the running transition in place; the handler itself is not replaced.
    transition_handler->target_scene = scene;
}

bool SceneLoaderBase::IsSceneActive(std::string_view scene_name) {
    const Scene& active = World::ActiveScene();
    // Case is ignored, and the scene with build index 0 also answers to `none_scene`.
    return EqualsIgnoringCase(active.Name(), scene_name) ||
           (active.BuildIndex() == 0 && EqualsIgnoringCase(scene_name, none_scene));
}

void SceneLoaderBase::CompleteTransition() {
    // Logged before the reset, which may destroy the handler. Calling this with nothing running
    // does no harm.
    if (transition_handler) LoaderLog("Complete {}", Describe(*transition_handler));
    transition_handler = nullptr;
}

void SceneLoaderBase::ScreenObscured() {
    LoaderLog("Call Screen Obscured event");
    OnScreenObscured.Invoke();
}

void SceneLoaderBase::ChangeLoadProgress(float percent) {
    // Despite its name the value is a fraction: 0.5 shows as "50.0%" in the label. An exception
    // out of the event is logged here and does not reach the code that reports the progress.
    LoaderTry("OnLoadProgressChange", [=] { OnLoadProgressChange.Raise(percent); });
}

void SplashMovie::Play() {
    const std::string& path = QelSettings::settings().splash_video_path;
    // An empty path in the settings means that no movie is played.
    if (!path.empty()) platform::MoviePlayer::Play(Assets::Folder() / path, kWhite);
}

}  // namespace game
