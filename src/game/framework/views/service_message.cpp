/*
 * Shows a single text on a shared object and hides it on request or after a delay. The setters
 * return the object for chaining, and do nothing when it has no label.
 */
#include "game/framework/views/service_message.h"

namespace game {

using namespace engine;

namespace {

Vec2 PointOf(TextAnchor anchor) {
    // Relies on the enum's row by row order: MiddleRight is 5, which gives column 2 and row 1 from
    // the bottom, so the point is (1, 0.5).
    const int index = static_cast<int>(anchor);
    return Vec2{index % 3, 2 - index / 3} / 2.f;
}

}  // namespace

ServiceMessage& ServiceMessage::Show(std::string message, float duration) {
    ServiceMessage& shown = CheckUIAgent(kTemplate) ? *Instance() : CheckAgent();
    shown.Object().SetActive(true);
    // Drops the hide timer of an earlier message, which would otherwise cut this one short.
    shown.StopAllRoutines();
    if (duration > 0) Hide(duration);
    return shown.SetMessage(std::move(message));
}

void ServiceMessage::Hide(float delay) {
    const Ref<ServiceMessage> shown = Instance();
    if (!shown || !shown->message || !shown->Object().IsActive()) return;
    const auto hide = [shown] { shown->Object().SetActive(false); };
    if (delay <= 0) return hide();
    shown->After(Seconds(delay), hide);
}

ServiceMessage& ServiceMessage::SetPosition(TextAnchor anchor) {
    if (message) ui::Box::Of(Object()).SetAnchors(PointOf(anchor), PointOf(anchor)).SetPivot(PointOf(anchor));
    return *this;
}

ServiceMessage& ServiceMessage::SetAlligment(TextAnchor anchor) {
    if (message) message->alignment = PointOf(anchor);
    return *this;
}

ServiceMessage& ServiceMessage::SetMessage(std::string text) {
    if (message) message->SetText(std::move(text));
    return *this;
}

}  // namespace game
