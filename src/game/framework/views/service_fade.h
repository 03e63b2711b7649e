#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/color.h"
#include "game/framework/core/service_container.h"

namespace engine::ui {
class Group;
class Image;
}  // namespace engine::ui

namespace game {

class IFadeCallbackReceiver {
public:
    virtual ~IFadeCallbackReceiver() = default;
    virtual void OnScreenBeganToGetDark() = 0;
    virtual void OnScreenBecameFullyVisible() = 0;
};

/// The overlay that covers the screen between scenes, made from the template "FadeScreen". Its object has a group and
/// an image; its children are the loading indicator. Fades run in unscaled time.
class ServiceFade : public AgentObject<ServiceFade> {
public:
    using Callback = std::function<void()>;

    /// A fade that is still running ends where it is, and calls back. A clear colour means the overlay's own.
    /// The handle is empty when the fade is over at once.
    static engine::RoutineHandle FadeScreen(float target_alpha, float duration, Callback callback = {},
                                            engine::Color background_color = engine::kClear);
    static engine::RoutineHandle SceneTransition(bool open, Callback callback, float fade_time) {
        return FadeScreen(open ? 0 : 1, fade_time, std::move(callback));
    }
    /// Fades nothing: only the overlay takes part in a transition.
    static engine::RoutineHandle SceneTransition(engine::ui::Group& /*group*/, bool /*open*/, Callback /*callback*/,
                                                 float /*fade_time*/) {
        return {};
    }
    /// Ends a running fade, and tells no receiver.
    static void SetAlpha(float target_alpha);
    /// Whether the overlay shows at all.
    static bool IsShown() { return Instance() && Instance()->Object().IsActive(); }

    static void ShowLoadingUI() { SetLoadingUI(true); }
    static void HideLoadingUI() { SetLoadingUI(false); }

    /// A receiver must be removed before it is destroyed.
    static void AddReceiver(IFadeCallbackReceiver& receiver);
    static void RemoveReceiver(IFadeCallbackReceiver& receiver) { std::erase(fade_receivers, &receiver); }
    template <typename T>
    static T* FindReceiver() {
        for (IFadeCallbackReceiver* receiver : fade_receivers) {
            if (T* found = dynamic_cast<T*>(receiver)) return found;
        }
        return nullptr;
    }
    template <typename T>
    static void RemoveReceiver() {
        std::erase_if(fade_receivers, [](IFadeCallbackReceiver* receiver) { return dynamic_cast<T*>(receiver); });
    }

private:
    /// One fade in progress. It keeps its own callback, so that a fade begun from another's callback cannot take it.
    struct FadeJob {
        float alpha = 0;       ///< The target, 0..1.
        float multiplier = 0;  ///< Alpha per second of unscaled time; 0 stops the job.
        Callback callback;     ///< Called once, when the job ends.
        engine::RoutineHandle job;
    };

    void OnAgentCreate() override;
    engine::Routine Run(std::shared_ptr<FadeJob> job);
    void Finish(FadeJob& job);
    static void EndFadeInProgress();

    static bool CheckOverlay() { return CheckUIAgent("FadeScreen", true) && Instance(); }
    static void SetLoadingUI(bool visible);
    static void Tell(void (IFadeCallbackReceiver::*notice)());

    static inline std::vector<IFadeCallbackReceiver*> fade_receivers;
    static inline std::shared_ptr<FadeJob> fadeJob;

    engine::Ref<engine::ui::Group> fade_group;
    engine::Ref<engine::ui::Image> background;
    engine::Color default_color;
    std::vector<engine::Ref<engine::SceneObject>> children;
};

}  // namespace game
