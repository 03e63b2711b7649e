/*
 * Turns touches and scrolling into notices for components on the canvases. Dispatch passes each
 * touch on: Begin finds the foremost object and opens a Press, Move updates hovering and dragging,
 * and End releases, perhaps clicks, and clears the Press. Targets are found by climbing from the
 * object hit to the nearest one with a live handler of the wanted kind. The open presses are
 * shared state that a handler may empty through CancelPresses in the middle of a notice, so the
 * order of erasing, clearing and sending matters.
 */
#include "engine/ui/event_system.h"

#include "engine/core/screen.h"
#include "engine/input/input.h"
#include "engine/scene/world.h"
#include "engine/ui/display.h"

namespace engine::ui {
namespace {

/// How far a finger moves before it drags, as a share of the screen's height.
constexpr float kDragThreshold = 0.014f;

bool IsLive(const Component& component) { return component.IsActiveAndEnabled(); }

template <typename Kind>
Ref<SceneObject> NearestWith(Ref<SceneObject> start) {
    // Starts with the object itself, so a label inside a button leads to the button, and a handler
    // nearer the hit wins over one further up.
    for (SceneObject* object = start.Get(); object; object = object->ParentOrNull()) {
        for (Component* component : object->Components()) {
            if (IsLive(*component) && dynamic_cast<Kind*>(component)) return object;
        }
    }
    return {};
}

template <typename Kind, typename Param, typename Argument>
void Send(Ref<SceneObject> target, void (Kind::*notice)(Param), const Argument& argument) {
    if (!target) return;
    for (const Ref<Component>& component : target->GetAll<Component>()) {
        const Ref<Kind> handler = component.As<Kind>();
        // Whether it is live is checked just before each call, so a component disabled by an
        // earlier handler gets no notice.
        if (handler && IsLive(*component)) component->Guarded([&] { (handler.Get()->*notice)(argument); });
    }
}

Ref<SceneObject> ForemostAt(Vec2 pixel) {
    const std::vector<Ref<SceneObject>> hits = Display::HitTest(pixel);
    return hits.empty() ? nullptr : hits.front();
}

}  // namespace

EventSystem& EventSystem::EnsureExists() {
    // One that already exists, entered by OnCreate, is used rather than a second one made.
    if (!_current) _current = World::Create("EventSystem").Add<EventSystem>();
    return *_current;
}

std::vector<Ref<SceneObject>> EventSystem::HitTest(Vec2 pixel) {
    return _current ? Display::HitTest(pixel) : std::vector<Ref<SceneObject>>{};
}

Ref<SceneObject> EventSystem::PressTarget(Ref<SceneObject> hit) { return NearestWith<PointerHandler>(hit); }

void EventSystem::CancelPresses() {
    // The list is emptied before the notices go out, so a handler that cancels again finds nothing
    // to end twice. Passing false means that nothing is clicked.
    for (const std::shared_ptr<Press>& press : std::exchange(_presses, {})) End(*press, false);
}

void EventSystem::Dispatch() {
    for (const Touch& touch : Input::Touches()) {
        if (touch.phase == TouchPhase::Began) {
            Begin(touch.id, touch.position);
            continue;
        }
        const auto found = std::ranges::find(_presses, touch.id, [](const auto& press) { return press->pointer.id; });
        // No press is kept for a finger that began on the world, or whose press was cancelled, so
        // the rest of its touch is ignored.
        if (found == _presses.end()) continue;
        // Shared, because any handler may cancel the presses.
        const std::shared_ptr<Press> press = *found;  // NOLINT(performance-unnecessary-copy-initialization)
        // Erased before any notice is sent: a handler may change the list, which would spoil the
        // iterator, and CancelPresses must not end this press as well.
        if (touch.IsOver()) _presses.erase(found);
        // The final movement is handled before the end, so the click test and the last drag use
        // the place where the finger lifted.
        if (touch.position != press->pointer.position) Move(*press, touch.position);
        // A touch that is over in any phase but Ended releases without a click.
        if (touch.IsOver()) End(*press, touch.phase == TouchPhase::Ended);
    }

    // Sideways scrolling counts with its sign reversed: x of 1 with y of 0 gives -1.
    if (const float notches = Input::Scroll().y - Input::Scroll().x; notches != 0) {
        Send(NearestWith<DragHandler>(ForemostAt(Input::PointerPosition())), &DragHandler::OnWheel, notches);
    }
}

void EventSystem::OnCreate() {
    if (!_current) _current = this;
}

void EventSystem::Begin(int id, Vec2 position) {
    const Ref<SceneObject> hit = ForemostAt(position);
    // Set even when nothing was hit, so touching the world clears the selection.
    selected = PressTarget(hit);
    const auto press = std::make_shared<Press>(Press{
        .pointer = {id, position, {}, position, hit}, .pressed = selected, .draggable = NearestWith<DragHandler>(hit)});
    // A finger that came down on the world stays the world's.
    if (!hit) return;
    // Stored before the notices, so that a handler which cancels the presses ends this one too.
    _presses.push_back(press);
    Hover(*press, press->pressed);
    Send(press->pressed, &PointerHandler::OnPointerDown, press->pointer);
    Send(press->draggable, &DragHandler::OnDragPossible, press->pointer);
}

void EventSystem::Move(Press& press, Vec2 position) {
    Pointer& pointer = press.pointer;
    // The exchange yields the old position while storing the new: from (100, 100) to (104, 98) the
    // delta is (4, -2).
    pointer.delta = position - std::exchange(pointer.position, position);
    Hover(press, PressTarget(ForemostAt(position)));

    const float threshold = kDragThreshold * static_cast<float>(Screen::Height());
    // Measured from where the finger came down, not from the last step, so a slow movement adds
    // up. On a screen 1080 high the threshold is 15.12 pixels: 15 is still a press, 16 a drag.
    if (press.draggable && !press.dragging && Distance(position, pointer.pressPosition) > threshold) {
        press.dragging = true;
        // When another object, such as a list round a button, takes the drag, the pressed one is
        // released now and gets no click later. An object that handles both keeps its press.
        if (press.pressed != press.draggable) {
            Send(std::exchange(press.pressed, nullptr), &PointerHandler::OnPointerUp, pointer);
        }
        Send(press.draggable, &DragHandler::OnBeginDrag, pointer);
    }
    if (press.dragging) Send(press.draggable, &DragHandler::OnDrag, pointer);
}

void EventSystem::Hover(Press& press, Ref<SceneObject> target) {
    if (target == press.hovered) return;
    // The new target is stored before either notice goes out, and the old one hears of its exit
    // before the new one hears of the entry.
    Send(std::exchange(press.hovered, target), &PointerHandler::OnPointerExit, press.pointer);
    Send(target, &PointerHandler::OnPointerEnter, press.pointer);
}

void EventSystem::End(Press& press, bool mayClick) {
    // Cleared first, so that ending the same press again from a handler sends no second release.
    const Ref<SceneObject> pressed = std::exchange(press.pressed, nullptr);
    // Decided before OnPointerUp, whose handler may change what lies under the finger. The finger
    // must lift over the same press target, though it may have left it meanwhile.
    const bool clicked = mayClick && pressed && PressTarget(ForemostAt(press.pointer.position)) == pressed;
    Send(pressed, &PointerHandler::OnPointerUp, press.pointer);
    if (clicked) Send(pressed, &PointerHandler::OnPointerClick, press.pointer);
    // A drag ends after the release and click, and only if it had begun. The draggable is let go
    // after that, so a Move still under way on this press sends no more drags.
    if (std::exchange(press.dragging, false)) Send(press.draggable, &DragHandler::OnEndDrag, press.pointer);
    press.draggable = nullptr;
    Hover(press, nullptr);
}

}  // namespace engine::ui
