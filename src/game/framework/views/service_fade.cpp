/*
 * Moves the alpha of one screen overlay towards a target, with at most one current job. FadeScreen
 * ends the previous job, starts Run as a routine, and Finish settles the final state. Receivers
 * hear when darkening begins and when the screen is clear again.
 */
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
    // Kept because FadeScreen overwrites the image's colour.
    default_color = background->color;
    Object().SetActive(false);
}

namespace {

/// What a caller gives when it leaves the colour to the overlay; a colour that nearly is counts as such.
bool IsTransparentBlack(Color color) {
    return color.r * color.r + color.g * color.g + color.b * color.b + color.a * color.a < 1e-10f;
}

}  // namespace

RoutineHandle ServiceFade::FadeScreen(float target_alpha, float duration, Callback callback, Color background_color) {
    if (!CheckOverlay()) {
        // With no overlay the fade counts as done at once, so the notices and the callback still
        // go out and callers waiting for them are not stuck.
        if (target_alpha > 0.99f) Tell(&IFadeCallbackReceiver::OnScreenBeganToGetDark);
        if (target_alpha < 0.1f) Tell(&IFadeCallbackReceiver::OnScreenBecameFullyVisible);
        if (callback) callback();
        return {};
    }

    // Comes before the colour and the new job are set, since an interrupted callback may start a
    // fade that sets its own.
    EndFadeInProgress();
    ServiceFade& fade = *Instance();
    fade.background->color = IsTransparentBlack(background_color) ? fade.default_color : background_color;
    if (target_alpha > 0.9f) {
        Tell(&IFadeCallbackReceiver::OnScreenBeganToGetDark);
        fade.Object().SetActive(true);
    }
    // Going from 0.25 to 1 in 1.5 seconds gives a multiplier of 0.5. With no duration it stays 0,
    // and Run goes straight to Finish.
    const auto job =
        std::make_shared<FadeJob>(FadeJob{.alpha = Clamp01(target_alpha), .callback = std::move(callback)});
    // Linear in alpha: it takes `duration` however far the overlay has to go.
    if (duration > 0) job->multiplier = std::abs(job->alpha - fade.fade_group->alpha) / duration;
    fadeJob = job;
    job->job = CoroutineHandler::Start(fade.Run(job));
    return job->job;
}

Routine ServiceFade::Run(std::shared_ptr<FadeJob> job) {
    while (job->multiplier > 0 && fade_group->alpha != job->alpha) {
        fade_group->alpha = MoveTowards(fade_group->alpha, job->alpha, Clock::UnscaledDelta() * job->multiplier);
        co_await NextFrame();
    }
    Finish(*job);
}

void ServiceFade::Finish(FadeJob& job) {
    // A newer job may have taken the slot, and must not be cleared by an older one.
    if (fadeJob.get() == &job) fadeJob.reset();
    fade_group->alpha = job.alpha;
    if (job.alpha < 0.01f) {
        Object().SetActive(false);
        Tell(&IFadeCallbackReceiver::OnScreenBecameFullyVisible);
    }
    // Called last, so that a fade begun by the callback is not undone by the steps above. The
    // exchange empties it first, which keeps it from being called twice.
    if (const Callback callback = std::exchange(job.callback, {})) callback();
}

void ServiceFade::EndFadeInProgress() {
    // The callback of the fade that ends may begin another: that one ends too, so that one fade at a time moves the
    // overlay.
    while (const std::shared_ptr<FadeJob> job = std::exchange(fadeJob, {})) {
        if (!job->job.IsRunning()) continue;
        QelDebugExtensions::Warning(QelDebug::SceneLoader,
                                    "ServieFade ► The current dimming operation is interrupted to start a new one.");
        // The alpha stays where it is, so the next fade continues from there without a jump.
        job->multiplier = 0;
        job->job.Stop();
        if (const Callback callback = std::exchange(job->callback, {})) Utils::Try("Service Fade Callback", callback);
    }
}

void ServiceFade::SetAlpha(float target_alpha) {
    if (!CheckOverlay()) return;
    EndFadeInProgress();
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
    // Goes by index and rereads the size, because a receiver may add another during its notice and
    // reallocate the list. One that throws does not keep the rest from being told.
    for (size_t i = 0; i < fade_receivers.size(); ++i)
        Utils::Try("ServiceFade", [&] { (fade_receivers[i]->*notice)(); });
}

}  // namespace game
