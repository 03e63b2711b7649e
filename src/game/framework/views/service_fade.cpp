#include "game/framework/views/service_fade.h"

#include "engine/core/clock.h"
#include "engine/ui/image.h"
#include "game/framework/core/coroutine_handler.h"
#include "game/framework/core/exceptions.h"
#include "game/framework/core/qel_debug.h"

namespace game {

using namespace engine;

void ServiceFade::OnAgentCreate() {
    children = Object().Children();
    fade_group = Object().Get<ui::Group>();
    background = Object().Get<ui::Image>();
    default_color = background->color;
    Object().SetActive(false);
}

RoutineHandle ServiceFade::FadeScreen(float target_alpha, float duration, Callback callback, Color background_color) {
    if (!CheckOverlay()) {
        if (target_alpha > 0.99f) Tell(&IFadeCallbackReceiver::OnScreenBeganToGetDark);
        if (target_alpha < 0.1f) Tell(&IFadeCallbackReceiver::OnScreenBecameFullyVisible);
        if (callback) callback();
        return {};
    }

    ServiceFade& fade = *Instance();
    fade.Interrupt();
    fade.background->color = background_color == kClear ? fade.default_color : background_color;
    if (target_alpha > 0.9f) {
        Tell(&IFadeCallbackReceiver::OnScreenBeganToGetDark);
        fade.Object().SetActive(true);
    }
    fade._callback = std::move(callback);
    const RoutineHandle job = CoroutineHandler::Start(fade.FadeJob(Clamp01(target_alpha), duration));
    // One that was over at once may have begun the next from its callback.
    if (job.IsRunning()) fade.fadeJob = job;
    return job;
}

Routine ServiceFade::FadeJob(float alpha, float duration) {
    const float speed = duration > 0 ? std::abs(alpha - fade_group->alpha) / duration : 0;
    while (speed > 0 && fade_group->alpha != alpha) {
        fade_group->alpha = MoveTowards(fade_group->alpha, alpha, Clock::UnscaledDelta() * speed);
        co_await NextFrame();
    }
    Finish(alpha);
}

void ServiceFade::Finish(float alpha) {
    fadeJob = {};
    fade_group->alpha = alpha;
    if (alpha < 0.01f) {
        Object().SetActive(false);
        Tell(&IFadeCallbackReceiver::OnScreenBecameFullyVisible);
    }
    if (const Callback callback = std::exchange(_callback, {})) callback();
}

void ServiceFade::Interrupt() {
    if (!fadeJob.IsRunning()) return;
    QelDebugExtensions::Warning(QelDebug::SceneLoader,
                                "ServieFade ► The current dimming operation is interrupted to start a new one.");
    fadeJob.Stop();
    if (const Callback callback = std::exchange(_callback, {})) Utils::Try("Service Fade Callback", callback);
}

void ServiceFade::SetAlpha(float target_alpha) {
    if (!CheckOverlay()) return;
    Instance()->Interrupt();
    Instance()->fade_group->alpha = Clamp01(target_alpha);
}

void ServiceFade::SetLoadingUI(bool visible) {
    if (!Instance()) return;
    for (const Ref<SceneObject>& child : Instance()->children) child->SetActive(visible);
}

void ServiceFade::AddReceiver(IFadeCallbackReceiver& receiver) {
    if (std::ranges::count(fade_receivers, &receiver) == 0) fade_receivers.push_back(&receiver);
}

void ServiceFade::Tell(void (IFadeCallbackReceiver::*notice)()) {
    for (size_t i = 0; i < fade_receivers.size(); ++i)
        Utils::Try("ServiceFade", [&] { (fade_receivers[i]->*notice)(); });
}

}  // namespace game
